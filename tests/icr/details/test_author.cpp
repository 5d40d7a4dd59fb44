/*
 * Drives the author and password dialog on the report's row and checks what is stored afterwards.
 * The tests cover the password's way from typed text to a stored hash, the rule that an untouched
 * password stays as it is, and what happens when a second connection changes or deletes the row
 * while the dialog is open. Dialog contents are copied into locals by the action and compared
 * after the dialog has closed.
 */
#include "detailfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/security/cript.h"
#include "icr/list/icrpassword.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

namespace {

class Author : public DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        // BROWNA has no first name, so the list must cope with a null: it shows "Brown, " with
        // nothing after the comma.
        ExecuteSQL("INSERT INTO OFFICER (USERID, LNAME, FNAME) VALUES ('SMITHJ', 'Smith', 'John'), "
                   "('BROWNA', 'Brown', NULL)");
    }
    // A null column and a missing row both give a null QVariant, so this cannot tell the two
    // apart.
    QVariant storedColumn(const QString& column) {
        QSqlQuery q = Query("SELECT " + column + " FROM tblICR WHERE IncidID = ?", {incidId});
        const QVariant value = q.next() ? q.value(0) : QVariant();
        q.finish();
        return value;
    }
    void setPassword(const QVariant& value) {
        ExecuteSQL("UPDATE tblICR SET Password = ? WHERE IncidID = ?", {value, incidId});
    }
    // Opens the dialog on the editor's report row and runs `action` on it.
    void openAuthor(std::function<void(QWidget*)> action) {
        // A local is enough here, because open returns only after the dialog is done with the
        // recordset.
        Recordset report("SELECT * FROM tblICR WHERE IncidID = ?", {incidId});
        open("frmDetailAuthor", report, std::move(action));
    }
    static void choose(QWidget* d, const QString& code) {
        auto* combo = d->findChild<QComboBox*>("cmbAuthor");
        const int row = combo->findText(code);
        ASSERT_GE(row, 0) << code.toStdString();
        combo->setCurrentIndex(row);
        // Setting the index in code does not send activated, which Qt reserves for a choice by the
        // user, so the signal is sent by hand.
        emit combo->activated(row);
    }
    static void typePassword(QWidget* d, const QString& text) {
        auto* box = d->findChild<QLineEdit*>("txtPassword");
        box->setFocus();
        box->selectAll();
        // Empties the box even when the text is "", where keyClicks sends nothing; the password
        // removal case depends on it.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
};

TEST_F(Author, ATypedPasswordIsStoredAsAHashThatTheCaseBlindCheckAccepts) {
    QStringList codes;
    QString caption, shownAfter;
    openAuthor([&](QWidget* d) {
        caption = d->windowTitle();
        auto* combo = d->findChild<QComboBox*>("cmbAuthor");
        // The second model column holds the name shown beside the code, so each entry is compared
        // as "code;name".
        for (int i = 0; i < combo->count(); ++i)
            codes << combo->itemText(i) + ";" + combo->model()->index(i, 1).data().toString();
        choose(d, "SMITHJ");
        // Ten letters are typed to reach the length limit, and "abcdefg" is what remains; the box
        // is then refilled with "abc", the password that gets stored.
        typePassword(d, "abcdefghij");
        shownAfter = d->findChild<QLineEdit*>("txtPassword")->text();
        typePassword(d, "abc");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(caption, "SECURITY AND ACCESS CONTROL - " + kIncidNo);
    EXPECT_EQ(codes, QStringList({"ADMIN;", "BROWNA;Brown, ", "SMITHJ;Smith, John"}));
    EXPECT_EQ(shownAfter, "abcdefg") << "at most 7 characters";
    EXPECT_EQ(storedColumn("Author").toString(), "SMITHJ");
    const QString hash = storedColumn("Password").toString();
    EXPECT_FALSE(hash.contains("abc", Qt::CaseInsensitive));
    // The check that opens a report for everyone but the administrator account.
    EXPECT_TRUE(IcrPasswordMatches(hash, "ABC"));
    // Shows that the check really compares: a password differing in its last letter alone is
    // refused.
    EXPECT_FALSE(IcrPasswordMatches(hash, "abd"));
}

TEST_F(Author, AStoredPasswordIsShownAsAStandInAndChangesOnlyWhenTyped) {
    const int key = 4711;
    struct Case {
        const char* name;
        QVariant before;
        std::function<void(QWidget*)> edit;
        QString author;   // stored afterwards
        QString password; // stored afterwards: "<same>", "<null>" or "<new>"
    };
    // One hash serves several cases, and CRIPT gives the scrambled form for the others, so both
    // stored forms are covered.
    const QVariant hashed = IcrPasswordValue("secret");
    const Case cases[] = {
        {"author alone changed keeps the hash", hashed, [](QWidget* d) { choose(d, "BROWNA"); }, "BROWNA", "<same>"},
        {"author alone changed keeps a scrambled password", CRIPT("OLDPW", key, 1),
         [](QWidget* d) { choose(d, "ADMIN"); }, "ADMIN", "<same>"},
        {"cleared box removes the password", hashed, [](QWidget* d) { typePassword(d, ""); }, "<null>", "<null>"},
        {"a new password replaces a scrambled one", CRIPT("OLDPW", key, 1), [](QWidget* d) { typePassword(d, "new"); },
         "<null>", "<new>"},
        {"a code typed without choosing it saves nothing", hashed,
         [](QWidget* d) { d->findChild<QComboBox*>("cmbAuthor")->setEditText("SMITHJ"); }, "<null>", "<same>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with no author, so an expected "<null>" means that the dialog left the
        // author alone.
        ExecuteSQL("UPDATE tblICR SET Author = NULL, Password = ? WHERE IncidID = ?", {c.before, incidId});
        QString shown;
        openAuthor([&](QWidget* d) {
            shown = d->findChild<QLineEdit*>("txtPassword")->text();
            c.edit(d);
            Modal::click(d, "cmdOK");
        });
        EXPECT_FALSE(shown.isEmpty());
        // Together with the check above: a stored password is indicated by some text in the box,
        // but that text is not the stored value.
        EXPECT_NE(shown, c.before.toString()) << "the box never shows the stored value";
        const QVariant author = storedColumn("Author");
        EXPECT_EQ(author.isNull() ? "<null>" : author.toString(), c.author);
        const QVariant password = storedColumn("Password");
        // "<same>" compares the stored bytes, so even hashing the password again would fail. For
        // "<new>" the typed "new" is checked as "NEW", because the comparison ignores case.
        if (c.password == "<same>")
            EXPECT_EQ(password.toString().toUtf8(), c.before.toString().toUtf8());
        else if (c.password == "<null>")
            EXPECT_TRUE(password.isNull());
        else
            EXPECT_TRUE(IcrPasswordMatches(password.toString(), "NEW"));
    }
}

TEST_F(Author, AnotherUsersChangeIsAskedAboutAndADeletedRowIsReportedWithoutMovingTheEditor) {
    // With a short wait, a lock between the two connections shows up as an error after 200 ms and
    // does not stall the test.
    SetBusyTimeout(200);
    // A second connection to the same database plays the other user; its writes do not pass
    // through the dialog's recordset.
    QSqlDatabase other = OpenConnection("other", Db().databaseName());
    // Changed meanwhile, Cancel: the stored values are shown again and nothing is written.
    QStringList shown;
    QString authorShown;
    bool openAfter = false;
    openAuthor([&](QWidget* d) {
        choose(d, "SMITHJ");
        typePassword(d, "mine");
        // Has to happen after the dialog has read the row and before OK, or there would be no
        // conflict to detect.
        ExecuteSQL("UPDATE tblICR SET Author = 'BROWNA' WHERE IncidID = ?", {incidId}, other);
        // Queued inside the running action, because the question appears during the click on OK
        // below.
        Modal::next([&](QWidget* box) {
            shown << box->windowTitle() + ": " + Modal::text(box, "lblmsg");
            Modal::click(box, "cmdCancel");
        });
        Modal::click(d, "cmdOK");
        // Taken between the two clicks: Cancel in the question must leave the dialog open, now
        // showing the other user's author. The second OK then closes it.
        openAfter = d->isVisible();
        authorShown = d->findChild<QComboBox*>("cmbAuthor")->currentText();
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(shown, QStringList{"Update Warning: Another user has changed this record during your edit.\r\nDo you "
                                 "want to overwrite with your changes?"});
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(authorShown, "BROWNA");
    EXPECT_EQ(storedColumn("Author").toString(), "BROWNA");
    // The typed "mine" was dropped along with the chosen author, so the second OK has not stored
    // it either.
    EXPECT_TRUE(storedColumn("Password").isNull());

    // Deleted meanwhile: reported under the dialog's tag; the editor's recordset stays as it was.
    Recordset report("SELECT * FROM tblICR WHERE IncidID = ?", {incidId});
    open("frmDetailAuthor", report, [&](QWidget* d) {
        choose(d, "SMITHJ");
        ExecuteSQL("DELETE FROM tblICR WHERE IncidID = ?", {incidId}, other);
        // Must be queued before the click, since the error report comes up inside it.
        answer();
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains("DetailAuthor - WriteBackData")) << messages[0].text.toStdString();
    // The row is gone from the table, yet the recordset still counts 1, so the dialog did not
    // reload it.
    EXPECT_EQ(report.RecordCount(), 1) << "not requeried";
    // Lets go of the handle first, as Qt regards the connection as in use while a copy exists.
    other = QSqlDatabase();
    CloseConnection("other");
    // The timeout reaches beyond this test, so the normal value is put back.
    SetBusyTimeout(kBusyTimeoutMs);
}

} // namespace
