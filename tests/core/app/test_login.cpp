/*
 * Drives the log-in window and the session routines against a prepared program folder, then checks
 * the globals, the shared connection and the lock files they leave behind. A test sets up accounts
 * through a separate administrator sign-on to the workgroup file, then signs on either through the
 * window with logIn or directly with OpenSession. Log-in state lives in globals that outlast a
 * test, so the fixture resets them before and after. A handler for a message box has to be queued
 * before the call that raises the box.
 */
#include "support/errorof.h"
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/app/frmPass.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/lockfiles.h"
#include "core/security/presencelock.h"
#include "core/security/session.h"
#include "core/security/workgroup.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A program folder as start-up leaves it: the database and the workgroup file copied from their
// templates.
class LoginTest : public ProgramTest {
protected:
    // The base set-up runs first because folder and gDbPath are used right after it. QFile::copy
    // does not overwrite, so the assertions also fail when a target file is already there.
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(QFile::copy(folder->file("stru2000.mdb"), gDbPath));
        ASSERT_TRUE(QFile::copy(folder->file("TRELKAN0.MDW"), folder->file("trelkano.mdw")));
        // Every user reads the program defaults at log-in, as the default rights allow.
        administrator()->SetPermissions("Users", "DEFAULTS", Rights::Read);
        // These globals carry over between tests in one process; clearing them means that a value
        // found later was set by this test's own log-in.
        gLoginName.clear();
        gUserName.clear();
        gIsAdmin = gIsAdminAccount = false;
    }
    void TearDown() override {
        // The connection closes and the rights hook is removed while the catalogue still exists. A
        // hook left in place would apply this test's table rights to the statements of the next
        // one.
        CloseSharedConnection();
        SetTableRightsHook(nullptr);
        gCatalog.reset();
        gPresence.leave();
        ProgramTest::TearDown();
    }
    // The workgroup signed on as the administrator, for setting up accounts.
    std::unique_ptr<Workgroup> administrator() {
        // Each call opens its own Workgroup on the file, apart from gCatalog, so rights can be
        // changed while another user is signed on. Used within a single statement, the object is
        // gone at the semicolon.
        auto workgroup = std::make_unique<Workgroup>(folder->file("trelkano.mdw"));
        workgroup->SignOn("admin", "");
        return workgroup;
    }
    // The account must exist before it can join a group. The default group, Users, is the one that
    // SetUp lets read DEFAULTS, which a log-in needs.
    void addUser(const QString& name, const QString& password, const QStringList& groups = {"Users"}) {
        auto workgroup = administrator();
        workgroup->AddUser(name, password);
        for (const QString& group : groups)
            workgroup->AddMember(name, group);
    }
    // Types into the log-in window and presses OK.
    void logIn(frmPass& pass, const QString& name, const QString& password) {
        pass.findChild<QLineEdit*>("txtName")->setText(name);
        pass.findChild<QLineEdit*>("txtPass")->setText(password);
        // click() runs the connected handlers before it returns, so a test can check the outcome
        // on the next line.
        pass.findChild<QPushButton*>("cmdOk")->click();
    }
    // Expects the next message box to show the text with the title, and closes it.
    void expectMessage(const QString& text, const QString& title) {
        // The text and title are captured by value because the handler runs after this helper has
        // returned.
        Modal::next([=](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), title);
            EXPECT_TRUE(Modal::labels(d).contains(text)) << Modal::labels(d).join('|').toStdString();
            Modal::click(d, "cmdOK");
        });
    }
};

} // namespace

TEST_F(LoginTest, AdminWithAnEmptyPasswordOpensTheSharedConnection) {
    frmPass pass;
    pass.show();
    EXPECT_EQ(pass.findChild<QLabel*>("lblVer")->text(), "Version 2.19");
    logIn(pass, "Admin", "");
    EXPECT_TRUE(Db().isOpen());
    EXPECT_FALSE(pass.isVisible());
    // One typed name ends up in three forms: "Admin" as typed in gLoginName, "ADMIN" in gUserName,
    // and "admin" as the catalogue gives it.
    EXPECT_EQ(gLoginName, "Admin");
    EXPECT_EQ(gUserName, "ADMIN");
    EXPECT_TRUE(gIsAdmin);
    EXPECT_TRUE(gIsAdminAccount);
    ASSERT_TRUE(gCatalog);
    EXPECT_EQ(gCatalog->signedOn(), "admin");
    // The main window's load leaves the one line of this log-in, in capitals.
    EXPECT_EQ(ReadTextLines(folder->file("qmxusers.txt")), QStringList({"ADMIN"}));
}

TEST_F(LoginTest, AWrongPasswordWarnsClearsTheBoxesAndAllowsARetry) {
    addUser("bob", "secret");
    frmPass pass;
    pass.show();
    QString caption;
    QStringList notice;
    // Capturing by reference works here because the handler runs inside logIn, while caption and
    // notice still exist.
    Modal::next([&](QWidget* d) {
        caption = d->windowTitle();
        notice = Modal::labels(d);
        Modal::click(d, "cmdOK");
    });
    logIn(pass, "bob", "wrong");
    EXPECT_EQ(caption, "ERROR IN USER NAME OR PASSWORD");
    // The support block names the maker whom the notice tells the user to contact.
    EXPECT_EQ(notice.mid(notice.indexOf("Programming and support:") + 1, 1), QStringList{"YEV Consulting"});
    EXPECT_TRUE(pass.isVisible());
    EXPECT_EQ(pass.findChild<QLineEdit*>("txtName")->text(), "");
    EXPECT_EQ(pass.findChild<QLineEdit*>("txtPass")->text(), "");
    EXPECT_EQ(pass.focusWidget(), pass.findChild<QLineEdit*>("txtName"));
    // A refused log-in must stop before the connection opens and before the user's name is written
    // to the list of users.
    EXPECT_FALSE(Db().isOpen());
    EXPECT_FALSE(QFile::exists(folder->file("qmxusers.txt")));

    // Capitals typed for a password kept in small letters log in.
    logIn(pass, "bob", "SECRET");
    EXPECT_TRUE(Db().isOpen());
    EXPECT_EQ(gUserName, "BOB");
    EXPECT_FALSE(gIsAdmin);
    // The typed password was "SECRET", yet the catalogue answers to "secret", so later comparisons
    // go by the stored spelling.
    EXPECT_TRUE(gCatalog->SignOnPasswordIs("secret"));
}

TEST_F(LoginTest, EnterMovesOnFromTheNameAndLogsInFromThePassword) {
    frmPass pass;
    pass.show();
    auto* name = pass.findChild<QLineEdit*>("txtName");
    auto* password = pass.findChild<QLineEdit*>("txtPass");
    name->setFocus();
    QTest::keyClicks(name, "admin");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(pass.focusWidget(), password);
    EXPECT_EQ(name->text(), "admin");
    // Nothing was typed into the password box: the administrator's password is empty, so Return
    // alone completes the log-in.
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_TRUE(Db().isOpen());
}

TEST_F(LoginTest, AMemberOfAdminsIsAnAdministratorButNotTheAccount) {
    addUser("ann", "1234", {"Users", "ADMINS"});
    frmPass pass;
    pass.show();
    logIn(pass, "ann", "1234");
    EXPECT_TRUE(gIsAdmin);
    EXPECT_FALSE(gIsAdminAccount);
}

TEST_F(LoginTest, ADatabaseHeldExclusivelyElsewhereEndsTheProgram) {
    // The short wait makes the attempt on the locked database give up quickly. It is put back at
    // the end, or later tests would run with it too.
    SetBusyTimeout(100);
    PresenceLock other;
    ASSERT_TRUE(other.tryExclusive(gAppPath));
    OpenConnection("other", gDbPath, OpenMode::Exclusive);
    frmPass pass;
    pass.show();
    expectMessage("The database is in use by another user.  Please wait.", "Data Alert");
    logIn(pass, "admin", "");
    EXPECT_FALSE(pass.isVisible());
    EXPECT_FALSE(Db().isOpen());
    CloseConnection("other");
    SetBusyTimeout(kBusyTimeoutMs);
}

TEST_F(LoginTest, NoReadRightOnATableRefusesEveryPathThatSelectsFromIt) {
    addUser("clerk", "1234");
    administrator()->SetPermissions("clerk", "JOURNAL", Rights::Read | Rights::Insert);

    OpenSession("clerk", "1234");
    // The same forbidden table is reached in lower case, through a join, in brackets, in a
    // subquery, as the source of an insert and through a Recordset. A check on the leading table
    // name alone would miss several of these.
    const std::function<void()> reads[] = {
        [] { Query("SELECT * FROM COMMLOG"); },
        [] { Query("select MESSAGE from commlog where vorna_rowid = ?", {1}); },
        [] { Query("SELECT j.ENTRY FROM JOURNAL j JOIN Commlog c ON c.vorna_rowid = j.vorna_rowid"); },
        [] { Query("SELECT count(*) FROM JOURNAL, [COMMLOG]"); },
        [] { Query("SELECT * FROM JOURNAL WHERE vorna_rowid IN (SELECT vorna_rowid FROM COMMLOG)"); },
        [] { ExecuteSQL("INSERT INTO JOURNAL (ENTRY) SELECT MESSAGE FROM COMMLOG"); },
        [] { Recordset("SELECT * FROM COMMLOG ORDER BY LOG_DATE"); },
    };
    for (const auto& read : reads)
        EXPECT_EQ(ErrorOf(read), kErrNoReadPermission);
    // Reading and inserting on JOURNAL still work, which shows that the refusals above came from
    // COMMLOG and not from the session as a whole.
    Query("SELECT * FROM JOURNAL");
    ExecuteSQL("INSERT INTO JOURNAL (Entry) VALUES ('x')");
    EXPECT_EQ(ErrorOf([] { ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES ('x')"); }), kErrNoInsertPermission);

    // A group's rights count for its members from their next sign-on.
    administrator()->SetPermissions("Users", "COMMLOG", Rights::Read | Rights::Insert);
    administrator()->SetPermissions("Dispatch", "COMMLOG", Rights::Delete); // clerk is no dispatcher
    // The group's new rights are already in the file, but the running session still refuses; the
    // next OpenSession picks them up.
    EXPECT_EQ(ErrorOf([] { Query("SELECT * FROM COMMLOG"); }), kErrNoReadPermission);
    OpenSession("clerk", "1234");
    Query("SELECT * FROM COMMLOG");
    ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES ('x')");
    EXPECT_EQ(ErrorOf([] { ExecuteSQL("DELETE FROM COMMLOG"); }), kErrNoDeletePermission);
    EXPECT_EQ(ErrorOf([] { ExecuteSQL("UPDATE COMMLOG SET MESSAGE = 'y'"); }), kErrNoUpdatePermission);
}

// A workstation signing on alone also removes what an ended compaction left behind.
TEST_F(LoginTest, ClearingAtALogInAloneEmptiesTheLockFiles) {
    WriteTextLines(folder->file("icrlock.txt"), {"1  from ANN"});
    WriteTextLines(folder->file("perlock.txt"), {"2  from ANN"});
    WriteTextLines(folder->file("qmxusers.txt"), {"ann", "admin"});
    // What a program ended during Compact (or a backup copy) leaves; the backup itself stays.
    const QStringList leftovers = {"tmp0y1zx.mdb", "tmp0y1zx.mdb.new", "tmp0y1zx.mdb.new-journal",
                                   "VORNABAK.MDB.new"};
    for (const QString& name : leftovers + QStringList{"VORNABAK.MDB"})
        WriteTextLines(folder->file(name), {name});
    // Collects the names in the order of the list it walks, so the result can be compared directly
    // with leftovers plus the backup.
    const auto present = [&] {
        QStringList found;
        for (const QString& name : leftovers + QStringList{"VORNABAK.MDB"})
            if (QFile::exists(folder->file(name)))
                found << name;
        return found;
    };
    OpenSession("admin", "");
    gUserName = "ADMIN";

    // Another workstation present: everything stays.
    {
        // The inner block limits the life of the other workstation's lock. Once it ends, the
        // second ClearLockFile finds this workstation alone.
        PresenceLock other;
        ASSERT_TRUE(other.join(gAppPath));
        ClearLockFile();
        EXPECT_TRUE(Db().isOpen());
        EXPECT_EQ(ReadTextLines(folder->file("icrlock.txt")), QStringList({"1  from ANN"}));
        EXPECT_EQ(ReadTextLines(folder->file("qmxusers.txt")), QStringList({"ann", "admin"}));
        EXPECT_EQ(present(), leftovers + QStringList{"VORNABAK.MDB"});
    }

    ClearLockFile();
    EXPECT_EQ(present(), QStringList{"VORNABAK.MDB"});
    EXPECT_TRUE(Db().isOpen());
    EXPECT_EQ(ReadTextLines(folder->file("icrlock.txt")), QStringList());
    EXPECT_EQ(ReadTextLines(folder->file("perlock.txt")), QStringList());
    EXPECT_EQ(ReadTextLines(folder->file("qmxusers.txt")), QStringList({"ADMIN"}));
    // This workstation is present again in the shared way.
    PresenceLock other;
    // The two results together pin down the lock: an exclusive hold would refuse join, and no hold
    // at all would let tryExclusive through.
    EXPECT_TRUE(other.join(gAppPath));
    EXPECT_FALSE(other.tryExclusive(gAppPath));
}

TEST_F(LoginTest, AFailedClearingStillReopensTheSharedConnection) {
    OpenSession("admin", "");
    gUserName = "ADMIN";
    // A folder in place of a lock file makes its rewrite fail.
    QDir(folder->path()).mkdir("perlock.txt");
    Modal::next([](QWidget* d) {
        EXPECT_TRUE(qobject_cast<QMessageBox*>(d)->text().contains("Start - ClearLockFile"));
        Modal::click(d, "OK");
    });
    ClearLockFile();
    EXPECT_TRUE(Db().isOpen());
    // A real query shows that the reopened connection works and is not merely marked open;
    // sqlite_master exists in every SQLite database.
    Query("SELECT count(*) FROM sqlite_master");
}
