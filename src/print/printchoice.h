#pragma once
#include <QHash>
#include <QString>
#include <functional>

// The print-choice dialogs in front of the lists and cards of the roster and its registers. Each
// asks for one of two reports and, for the second, the filters of its list.
struct PrintChoice {
    // 0 after Print with the first option (the card or detail of the current row), 1 after Print
    // with the second (the list), 3 after Cancel or Esc.
    int ChoiceNo = 3;
    // The filters of the list by their property names ("Rank", "StartDate"), set only when
    // ChoiceNo is 1.
    QHash<QString, QString> filters;

    // The filter's text; the empty text when the dialog set none.
    QString filter(const QString& name) const { return filters.value(name); }
};

// Shows the dialog modally, with the help topic of the window that asks, and returns its answer
// once it has closed.
using PrintChoiceShow = std::function<PrintChoice(int helpId)>;

// The reports area registers its dialogs at program start under their form names ("frmPersonnelList").
void RegisterPrintChoice(const QString& formName, PrintChoiceShow dialog);
// The answer of the dialog of that form name; ChoiceNo 3 (nothing to print) when none is registered.
PrintChoice ShowPrintChoice(const QString& formName, int helpId);
