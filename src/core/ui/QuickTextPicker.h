#pragma once
#include "core/ui/quicktextlibrary.h"

#include <QComboBox>
#include <QList>
#include <QPair>

// The QuickText pick list of an entry dialog (cmbAdd): the codes of one library of canned texts,
// read in CODE order when the dialog loads. Typing completes a code (QuickText); leaving the list
// with a text that is no code is refused (NotInList). A code is chosen by a click on its row, or by Enter
// after the arrow keys stepped to it: stepping alone chooses nothing. Enter always moves the focus
// on and is never typed. The dialog inserts a chosen code's text by its own rule.
class QuickTextPicker : public QComboBox {
    Q_OBJECT
public:
    // The libraries: the communications log's QTCL, or the rows of QUICKTXT of one TYPE (1 desk
    // journal, 2 narrative, 3 statements and waivers).
    static constexpr int kCommLog = kQuickTextCommLog;

    explicit QuickTextPicker(QWidget* parent = nullptr);

    // Reads the library's codes and texts.
    void Load(int library);
    // The text of the code (compared without regard to case) with its trailing line breaks
    // removed; "" for an empty or unknown code.
    QString GetDescription(const QString& code) const;

signals:
    // A code was chosen: its text, as GetDescription gives it.
    void chosen(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmbAdd_Click();

    QList<QPair<QString, QString>> m_rows; // code, text
    bool m_arrowBrowse = false;
};
