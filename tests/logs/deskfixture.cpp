/*
 * Extends the communications log's fixture to the desk journal: it fixes the program switches and
 * the clock, seeds rows and reads tables back as text. Seeding goes through a separate connection
 * that is closed again before the program reads, while the readers use the program's own.
 */
#include "deskfixture.h"

#include "core/app/frmMDIMain.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/ui/ListWindow.h"

#include <QAction>
#include <QMdiArea>
#include <QSqlRecord>

namespace {

// Null is written as "<null>", so it can be told from empty text: a row of "a", Null and ""
// becomes "a|<null>|".
QStringList Rows(const QString& sql) {
    QSqlQuery q = Query(sql);
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int c = 0; c < q.record().count(); ++c)
            values << (q.value(c).isNull() ? "<null>" : q.value(c).toString());
        rows << values.join('|');
    }
    return rows;
}

QVariant OrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// The base set-up comes first because it signs on and prepares the database; the switches and the
// clock are then set over whatever it left.
void DeskJournalTest::SetUp() {
    CommLogTest::SetUp();
    gDJCode = false;
    gUseBCN = false;
    gULDJ = false;
    gDowOnDJ = false;
    setClock();
}

void DeskJournalTest::setClock() {
    Clock::setNow(QDateTime(QDate(2024, 5, 1), QTime(9, 15, 30)));
}

void DeskJournalTest::TearDown() {
    gDJCode = gUseBCN = gULDJ = gDowOnDJ = false;
    CommLogTest::TearDown();
}

// The window is looked up after the action has run; the result is null if the menu item opened
// none.
ListWindow* DeskJournalTest::openDesk() {
    frmMDIMain* main = frmMDIMain::instance();
    main->findChild<QAction*>("mnuVornaDJ")->trigger();
    return main->MDIClient()->findChild<ListWindow*>("frmDesk");
}

void DeskJournalTest::seedJournal(const QList<JournalRow>& rows) {
    {
        // The inner block ends the life of this handle before CloseConnection, as Qt requires no
        // handle in use when a connection is removed. A time is stored on the zero day, so
        // "09:15:00" becomes "1899-12-30 09:15:00".
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        for (const JournalRow& r : rows)
            ExecuteSQL("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, BCN, SQN, INCIDENT, ACTION) VALUES (?, ?, ?, ?, ?, ?)",
                       {OrNull(r.date), r.time.isEmpty() ? QVariant() : QVariant("1899-12-30 " + r.time), OrNull(r.bcn),
                        OrNull(r.sqn), OrNull(r.incident), OrNull(r.action)},
                       db);
    }
    CloseConnection("seed");
}

void DeskJournalTest::seedDeskQuickText(const QList<std::pair<QString, QString>>& codes) {
    {
        // Type 1 is the journal's own library, and the codes given by the test go there.
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        for (const auto& [code, text] : codes)
            ExecuteSQL("INSERT INTO QUICKTXT (CODE, TEXT, TYPE) VALUES (?, ?, 1)", {code, text}, db);
        // Another library's code stays out of the journal's list.
        ExecuteSQL("INSERT INTO QUICKTXT (CODE, TEXT, TYPE) VALUES ('NARR', 'narrative', 2)", {}, db);
    }
    CloseConnection("seed");
}

QStringList DeskJournalTest::journal() {
    return Rows("SELECT JRN_DATE, JRN_TIME, BCN, SQN, INCIDENT, ACTION FROM JOURNAL ORDER BY vorna_rowid");
}

QStringList DeskJournalTest::reports() {
    return Rows("SELECT IncidNo, ReportType, ORI, ReceivedDate, ReceivedTime, StartDate FROM tblICR ORDER BY IncidID");
}
