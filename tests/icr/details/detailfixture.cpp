/*
 * Puts one editable incident report into the database with the administrator signed on, and gives
 * the dialog tests helpers to add people, read rows back and drive a modal dialog. The report's
 * id, read back in SetUp, ties the helpers together: people are added under it, selected by it and
 * handed to the dialog with it. Reactions to dialogs must be queued before the call that shows
 * them.
 */
#include "detailfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/security/rights.h"
#include "core/ui/ProgramDialog.h"
#include "icr/details/detailwindows.h"
#include "icr/list/icrdetails.h"
#include "icr/list/icrstate.h"

#include <QLabel>
#include <QMessageBox>
#include <QSqlQuery>
#include <QSqlRecord>

// The keys are used as column names in addPerson's INSERT, so each must be a real column of
// tblPeople.
QVariantMap FullPerson() {
    return {{"SequenceNo", "1"},
            {"Type", "C"},
            {"LastName", "Doe"},
            {"FirstName", "Jane"},
            {"MiddleName", "Q"},
            {"SSN", "123-45-6789"},
            {"Grade", "E-5"},
            {"Branch", 2},
            {"BranchOther", "xx"},
            {"Status", 1},
            {"DutyStation", "Old Post"},
            {"UIC", "11111"},
            {"WorkPhone", "555-1"},
            {"Address", "1 Main St"},
            {"City", "Norfolk"},
            {"State", "VA"},
            {"Zip", "23511"},
            {"DD2701", 0}};
}

void DetailTest::SetUp() {
    SignedOnTest::SetUp();
    logIn("admin", "");
    RegisterIcrDetailWindows();
    gICREditable = true;
    ExecuteSQL("INSERT INTO tblICR (IncidNo) VALUES (?)", {kIncidNo});
    // There is no WHERE clause, so this relies on the report just added being the only row of
    // tblICR.
    QSqlQuery q = Query("SELECT IncidID FROM tblICR");
    q.next();
    incidId = q.value(0).toLongLong();
    // Releases the SELECT before the next write; an unfinished one can keep an SQLite table
    // locked.
    q.finish();
    ExecuteSQL("INSERT INTO COMMAND (DUTYSTN, UIC) VALUES ('Alpha Station', 'A0001'), ('Bravo Station', 'B0002')");
}

void DetailTest::TearDown() {
    // The queue and the two globals below outlive a test, so they are reset even if the test never
    // used them.
    Modal::reset();
    gICREditable = false;
    gPermEnclosure = "tttt";
    SignedOnTest::TearDown();
}

qint64 DetailTest::addPerson(const QVariantMap& values) {
    QVariantMap row = FullPerson();
    row.insert(values);
    // Set after the caller's values, so a person always belongs to this report.
    row.insert("IncidID", incidId);
    QStringList marks;
    for (int i = 0; i < row.size(); ++i)
        marks << "?";
    // A QMap gives keys and values in the same key order, so the marks match their columns.
    ExecuteSQL("INSERT INTO tblPeople (" + row.keys().join(',') + ") VALUES (" + marks.join(',') + ")", row.values());
    QSqlQuery q = Query("SELECT max(PersonID) FROM tblPeople");
    q.next();
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    return id;
}

std::unique_ptr<Recordset> DetailTest::people(const QString& type) {
    return std::make_unique<Recordset>("SELECT * FROM tblPeople WHERE IncidID = ? AND Type = ? ORDER BY SequenceNo",
                                       QVariantList{incidId, type});
}

QVariantMap DetailTest::stored(qint64 personId) {
    QVariantMap values;
    QSqlQuery q = Query("SELECT * FROM tblPeople WHERE PersonID = ?", {personId});
    if (q.next()) {
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i)
            values.insert(record.fieldName(i), record.value(i));
    }
    q.finish();
    return values;
}

// Gives -1 when the query has no row, which keeps that apart from a real count of 0.
int DetailTest::count(const QString& sql, const QVariantList& binds) {
    QSqlQuery q = Query(sql, binds);
    const int n = q.next() ? q.value(0).toInt() : -1;
    q.finish();
    return n;
}

void DetailTest::open(const QString& formName, Recordset& rs, std::function<void(QWidget*)> action,
                      const QString& reportDate) {
    // Queued first, because the opener returns only after the dialog has closed.
    Modal::next(std::move(action));
    ASSERT_TRUE(OpenIcrDetail(formName, IcrDetailCall{rs, kIncidNo, incidId, nullptr, nullptr, reportDate}));
    ASSERT_TRUE(Modal::allDone());
}

void DetailTest::answer() {
    Modal::next([this](QWidget* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            messages.append({box->windowTitle(), box->text(), 0});
            Modal::click(d, "OK");
            return;
        }
        // Anything that is not a QMessageBox is taken to be a ProgramDialog, without a check; only
        // that kind has a help id to note.
        messages.append({d->windowTitle(), Modal::text(d, "lblmsg"), static_cast<ProgramDialog*>(d)->helpId()});
        Modal::click(d, "cmdOK");
    });
}
