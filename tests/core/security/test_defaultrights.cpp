/*
 * These tests check which table rights the workgroup holds after the first administrator log-in
 * that follows a new or upgraded database. rebuilt() writes a marker into version.mem and
 * CheckVer() turns it into gNewDatabase or gNewUsers; the log-in then writes the defaults and
 * takes the marker out again. DefaultOf() states the expected rights, and expectRights() compares
 * them with the workgroup's on every defined table. The marker has to be read before the log-in,
 * or no defaults are written.
 */
#include "support/errorof.h"
#include "support/modal.h"
#include "support/rightletters.h"
#include "support/signedon.h"

#include "core/app/startup.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/definedtables.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/data/versionfile.h"
#include "core/security/adminsgroup.h"
#include "core/security/defaultrights.h"
#include "core/security/rights.h"

#include "core/security/workgroup.h"
#include <QMessageBox>

namespace {

// The rights that a standard group holds on a table after the defaults of a new database.
quint32 DefaultOf(const QString& group, const QString& table) {
    // Lower case makes the comparison independent of how the caller spells the table:
    // "tblPERSONNEL" matches "tblpersonnel".
    const QString t = table.toLower();
    const QStringList roster = {"tblpersonnel", "tblvehicle", "weapons", "traffic", "intervw"};
    if (group == "Users") {
        const QStringList read = {"defaults", "qtcl", "quicktxt", "command", "location", "officer", "status"};
        // The condition of the choice is the whole "or": a listed table or any table whose name
        // starts with tbltype can be read, and the rest give 0.
        return read.contains(t) || t.startsWith("tbltype") ? R : 0;
    }
    if (group == "Dispatch") {
        if (t == "commlog" || t == "journal")
            return R | U | I | D;
        // Dispatch only reads the roster tables, on which Pass&ID holds all four rights.
        return roster.contains(t) ? R : 0;
    }
    if (group == "Officers") {
        const QStringList details = {"tbloffense",       "tblenclosure",         "tblpeople",  "tblpeoplearrest",
                                     "tblpeopleoffense", "tblpeopledescription", "tblproperty"};
        if (details.contains(t))
            return R | U | I | D;
        // Reports and reviews can be read, changed and added by Officers, but not deleted.
        return t == "tblicr" || t == "tblreview" ? R | U | I : 0;
    }
    if (group == "Pass&ID")
        return roster.contains(t) ? R | U | I | D : 0;
    return 0;
}

class DefaultRights : public SignedOnTest {
protected:
    // The version file as the schema build leaves it, read by the next start.
    void rebuilt(const QString& marker) {
        // The marker is the second line. Once the defaults are written the file holds the first
        // line alone, which the tests check through versionFile().
        WriteTextLines(folder->file("version.mem"), {"2.19", marker});
        // The flags are globals that outlive a test. Cleared here, they can be true afterwards
        // only because CheckVer() read the marker. A failed ASSERT below ends this helper but not
        // the test that called it.
        gNewDatabase = gNewUsers = false;
        ASSERT_FALSE(CheckVer());
    }
    QStringList versionFile() const { return ReadTextLines(folder->file("version.mem")); }
    // Asked through the administrator's workgroup, so groups and accounts that are not signed on
    // can be looked up as well.
    quint32 rights(const QString& account, const QString& table) {
        return administrator().GetPermissions(account, table);
    }
    // Expects the account to hold exactly expected(table) on every defined table.
    void expectRights(const QString& account, const std::function<quint32(const QString&)>& expected) {
        for (const QString& table : DefinedTables())
            EXPECT_EQ(rights(account, table), expected(table)) << account.toStdString() << " " << table.toStdString();
    }
};

} // namespace

TEST(InitialPermission, LettersGrantReadUpdateInsertDelete) {
    // Each of the four places counts by itself and only a '1' grants: "1x1y" has it in places one
    // and three, which gives R | I. An empty string grants nothing.
    const std::pair<QString, quint32> cases[] = {
        {"1111", R | U | I | D}, {"1110", R | U | I}, {"1000", R}, {"0001", D}, {"0000", 0}, {"1x1y", R | I}, {"", 0},
    };
    for (const auto& [perm, expected] : cases)
        EXPECT_EQ(InitialPermissionRights(perm), expected) << perm.toStdString();
}

TEST_F(DefaultRights, TheFirstAdministratorLogInAfterANewDatabaseWritesEveryGroupsDefaults) {
    addUser("dan", {"Dispatch"});
    addUser("duo", {"Dispatch", "Pass&ID"});
    addUser("ann", {"Admins"});
    administrator().SetPermissions("Users", "tblICR", R | U | I | D); // replaced by the defaults
    administrator().SetPermissions("Supervisors", "COMMLOG", R);      // no standard group: kept
    administrator().SetPermissions("Admins", "COMMLOG", R);           // renewed at the admin's log-in
    rebuilt("TRUE");
    ASSERT_TRUE(gNewDatabase);

    logIn("admin", "");

    for (const char* group : {"Users", "Dispatch", "Officers", "Pass&ID"})
        expectRights(group, [&](const QString& t) { return DefaultOf(group, t); });
    // Supervisors keeps the R set above and gains nothing else, since only the four groups with
    // defaults are rewritten.
    expectRights("Supervisors", [](const QString& t) { return t == "COMMLOG" ? R : 0; });
    expectRights("Guests", [](const QString&) { return 0; });
    // Full rights reach the group, the account that logs in and ann, who is merely a member. The
    // lone R on COMMLOG set above does not survive.
    for (const char* administrators : {"Admins", "admin", "ann"})
        expectRights(administrators, [](const QString&) { return kAdministratorRights; });
    // A member holds the union of his groups' rights, and Users counts although addUser was given
    // only Dispatch: dan has R on DEFAULTS from Users and all four rights on COMMLOG from
    // Dispatch.
    expectRights("dan", [](const QString& t) { return DefaultOf("Users", t) | DefaultOf("Dispatch", t); });
    // Dispatch alone would give R here; the union with Pass&ID makes it all four.
    for (const char* roster : {"tblPERSONNEL", "tblVEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"})
        EXPECT_EQ(rights("duo", roster), R | U | I | D) << roster;

    EXPECT_EQ(versionFile(), QStringList{"2.19"});
    EXPECT_FALSE(gNewDatabase);
    EXPECT_EQ(gPermICR, "tttt");
}

TEST_F(DefaultRights, AFirstLogInOfAPlainUserLeavesTheMarkerForTheNextAdministrator) {
    addUser("bob");
    addUser("ann", {"Admins"});
    rebuilt("TRUE");
    // Without the default rights the program defaults cannot be read.
    QString error;
    // The answer to the message box must be queued before logIn(), which is the call that shows
    // it.
    Modal::next([&](QWidget* d) {
        error = qobject_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
    logIn("bob");
    EXPECT_TRUE(error.contains("Error number: 3112")) << error.toStdString();
    EXPECT_EQ(rights("Users", "DEFAULTS"), 0u);
    EXPECT_EQ(gPermDefaults, "ffff");
    EXPECT_EQ(versionFile(), (QStringList{"2.19", "TRUE"}));
    signOff();

    // The next start reads the marker again; a member of Admins writes the defaults.
    gNewDatabase = false;
    ASSERT_FALSE(CheckVer());
    ASSERT_TRUE(gNewDatabase);
    // Here ann's membership of Admins is enough; it need not be the built-in account that logs in.
    logIn("ann");
    expectRights("Users", [](const QString& t) { return DefaultOf("Users", t); });
    expectRights("bob", [](const QString& t) { return DefaultOf("Users", t); });
    EXPECT_EQ(versionFile(), QStringList{"2.19"});
}

TEST_F(DefaultRights, AnUpgradeResetsTheUsersGroupAloneAndAddsItIntoTheMembers) {
    addUser("dan", {"Dispatch"});
    administrator().SetPermissions("Dispatch", "COMMLOG", R);
    administrator().SetPermissions("Users", "tblICR", R);
    // Rights given to dan himself. The upgrade must add the Users defaults to them, not replace
    // them.
    administrator().SetPermissions("dan", "tblICR", R | U);
    rebuilt("USERS");
    ASSERT_TRUE(gNewUsers);

    logIn("admin", "");

    expectRights("Users", [](const QString& t) { return DefaultOf("Users", t); });
    expectRights("Dispatch", [](const QString& t) { return t == "COMMLOG" ? R : 0; });
    // Users has no default on tblICR, so the R | U there is dan's own. The R that Dispatch got on
    // COMMLOG after he joined is not passed on to him: only Users is merged into the members.
    expectRights("dan", [](const QString& t) { return DefaultOf("Users", t) | (t == "tblICR" ? R | U : 0); });
    EXPECT_EQ(versionFile(), QStringList{"2.19"});
}

TEST_F(DefaultRights, GroupsThatTheWorkgroupLacksAreSkippedSilently) {
    administrator().DeleteGroup("Officers");
    administrator().DeleteGroup("Pass&ID");
    rebuilt("TRUE");
    logIn("admin", "");
    // Two of the four groups are gone, yet Dispatch still gets its defaults and the marker is
    // removed as after a full run.
    expectRights("Dispatch", [](const QString& t) { return DefaultOf("Dispatch", t); });
    EXPECT_EQ(versionFile(), QStringList{"2.19"});
}

TEST_F(DefaultRights, ADispatcherReadsAndWritesTheLogsButNoICR) {
    addUser("dan", {"Dispatch"});
    rebuilt("TRUE");
    logIn("admin", "");
    signOff();

    logIn("dan");
    EXPECT_EQ(gPermCommlog, "tttt");
    EXPECT_EQ(gPermJournal, "tttt");
    EXPECT_EQ(gPermICR, "ffff");
    // Dispatch may only read INTERVW, and the read right shows as the last letter. These strings
    // are thus not in the order of the "1000" form, where read comes first.
    EXPECT_EQ(gPermIntervw, "ffft");
    ExecuteSQL("INSERT INTO COMMLOG (LOG_DATE, MESSAGE) VALUES (?, ?)", {QDate(2026, 12, 17), "Gate 2 closed"});
    EXPECT_EQ(ExecuteSQL("UPDATE COMMLOG SET UNIT_TO = 'DESK'"), 1);
    QSqlQuery read = Query("SELECT MESSAGE FROM COMMLOG");
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toString(), "Gate 2 closed");
    // The count of 1 is the single row inserted above. The other spelling of the table name, like
    // TBLICR below, shows that rights are found without regard to case.
    EXPECT_EQ(ExecuteSQL("DELETE FROM Commlog"), 1);
    EXPECT_EQ(ErrorOf([] { ExecuteSQL("INSERT INTO tblICR (ICRNumber) VALUES ('1')"); }), kErrNoInsertPermission);
    EXPECT_EQ(ErrorOf([] { Query("SELECT * FROM TBLICR"); }), kErrNoReadPermission);
    // This must pass without an error: the roster can be read, while the delete that follows is
    // refused.
    Query("SELECT * FROM tblPERSONNEL");
    EXPECT_EQ(ErrorOf([] { ExecuteSQL("DELETE FROM tblPERSONNEL"); }), kErrNoDeletePermission);
}
