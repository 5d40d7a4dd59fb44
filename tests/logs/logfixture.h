#pragma once
#include "support/signedon.h"

#include <QStringList>
#include <QVariantList>
#include <functional>

class ListWindow;
class QWidget;

// What a message box showed.
struct Notice {
    QString title, text;
    int helpId = 0;
    bool operator==(const Notice&) const = default;
};

// A COMMLOG row to seed: date "yyyy-mm-dd" and time "hh:mm:ss" as stored ("" for Null).
struct Entry {
    QString date, time, unitTo, unitFrom, message;
};

// Inserts COMMLOG rows into the program's database, on a connection of its own.
void SeedEntries(const QList<Entry>& rows);

// The administrator signed on with the communications log registered, no lock moment, the
// printer writing to a PDF file of the program folder.
class CommLogTest : public SignedOnTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens (or brings forward) the communications log from its menu item.
    ListWindow* openLog();
    void seed(const QList<Entry>& rows) { SeedEntries(rows); }
    void seedQuickText(const QList<std::pair<QString, QString>>& codes);
    // Every COMMLOG row by key, each column as stored ("<null>" for Null), joined by "|".
    QStringList stored();

    // Answers the next message box with OK and notes what it showed.
    void answer();
    // Acts on the next dialog.
    void expectDialog(std::function<void(QWidget*)> act);
    // The texts of a grid column, from the top; the text of the current row's column.
    static QStringList column(ListWindow* window, int column);
    static QString current(ListWindow* window, int column);
    static bool enabled(ListWindow* window, const QString& button);
    static void click(ListWindow* window, const QString& button);

    QString pdfPath() const;
    QList<Notice> notices;
};

// The lock moment of the program defaults.
void SetLock(const QString& date, const QString& time);
