/*
 * Seeds ICRs with their offenses and persons and operates the boxes of the summary windows. The
 * rows go straight into the tables by SQL, tied together by the IncidID the test passes. The
 * widget helpers look boxes up by name and index, and answer records each message it confirms in
 * messages. A test queues answer before the step that brings up the message.
 */
#include "summaryfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ProgramDialog.h"
#include "core/ui/inputbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The site name is set after the base class has signed on, so that it holds whatever the sign-on
// does.
void SummaryTest::SetUp() {
    ReportsTest::SetUp();
    gSiteName = "NAS KEY WEST";
}

void SummaryTest::Icr(qint64 id, const QString& incidNo, const QString& received, int reportType,
                      const QVariant& narrative, const QVariant& location) {
    // A length over 10 means that a time follows the date. "2024-01-05 10:30" is stored as
    // 2024-01-05 10:30:00 with the time 1899-12-30 10:30:00; a bare date is stored unchanged with
    // the time 00:00:00. The day 1899-12-30 is the zero day of OLE dates and marks a value that is
    // a time alone.
    const QString stored = received.size() > 10 ? received + ":00" : received;
    ExecuteSQL("INSERT INTO tblICR (IncidID, IncidNo, ReportType, ReceivedDate, ReceivedTime, Narrative, ICRlocation) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               {id, incidNo, reportType, stored,
                "1899-12-30 " + (received.size() > 10 ? received.mid(11) : QString("00:00")) + ":00", narrative,
                location});
}

// An empty description is stored as null; the code is a QVariant so that a test can store null
// there too.
void SummaryTest::Offense(qint64 id, int offenseNo, const QVariant& code, const QString& description) {
    ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode, OffenseDescription) VALUES (?, ?, ?, ?)",
               {id, offenseNo, code, description.isEmpty() ? QVariant() : description});
}

void SummaryTest::Person(qint64 id, const QString& type, const QVariant& firstName) {
    ExecuteSQL("INSERT INTO tblPeople (IncidID, Type, LastName, FirstName) VALUES (?, ?, 'DOE', ?)",
               {id, type, firstName});
}

QLineEdit* SummaryTest::dateBox(QWidget* w, int i) {
    return w->findChild<QLineEdit*>(QString("txtICR1_%1").arg(i));
}

// The label must exist, as its text is read without a check; dateBox and routing give null for an
// unknown index.
QString SummaryTest::label(QWidget* w, int i) {
    return w->findChild<QLabel*>(QString("lblICR_%1").arg(i))->text();
}

QLineEdit* SummaryTest::routing(QWidget* w, int i) {
    return w->findChild<QLineEdit*>(QString("txtMar_%1").arg(i));
}

// Box 5 keeps its content.
void SummaryTest::clearRouting(QWidget* w, const QString& preparedBy) {
    for (int i = 0; i < 5; ++i)
        routing(w, i)->clear();
    routing(w, 6)->setText(preparedBy);
}

// Types key by key and leaves with Tab, so that the box gets the same focus and key events as from
// a user. The waits of 0 ms let pending events run before the text is typed and before the caller
// looks at the result.
void SummaryTest::typeAndLeave(QWidget* w, int i, const QString& text) {
    QLineEdit* b = dateBox(w, i);
    b->setFocus();
    QTest::qWait(0);
    b->clear();
    QTest::keyClicks(b, text);
    QTest::keyClick(b, Qt::Key_Tab);
    QTest::qWait(0);
}

// Notes one message as "title: text (help id)". The next dialog must be a ProgramDialog, since the
// cast is not checked.
void SummaryTest::answer() {
    Modal::next([this](QWidget* d) {
        messages << QString("%1: %2 (%3)")
                        .arg(d->windowTitle(), Modal::text(d, "lblmsg"))
                        .arg(static_cast<ProgramDialog*>(d)->helpId());
        Modal::click(d, "cmdOK");
    });
}

// A text that ends in a break gives an empty last entry, so two lines with a break after each make
// three entries.
QStringList Lines(const QString& text) {
    return text.split(gCrLf);
}
