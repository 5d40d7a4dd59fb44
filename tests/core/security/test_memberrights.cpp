/*
 * These tests pin down how group rights are copied into a user's own rights and which accounts the
 * security windows list. The fixture opens the workgroup file as the global catalogue and signs on
 * the administrator, so both the copying functions and the checks read and write the same
 * gCatalog. SetPermissionUserGroup copies from one named group, while SetPermissionUser goes
 * through the groups the user belongs to at that moment, so memberships have to be changed before
 * it is called.
 */
#include "support/modal.h"
#include "support/rightletters.h"
#include "support/signedon.h"

#include "core/data/definedtables.h"
#include "core/security/memberrights.h"
#include "core/security/workgroup.h"
#include "core/ui/accountlist.h"

#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>

namespace {

// The security windows' side: the workgroup signed on as the administrator.
class MemberRights : public SignedOnTest {
protected:
    void SetUp() override {
        SignedOnTest::SetUp();
        gCatalog = std::make_unique<Workgroup>(folder->file("trelkano.mdw"));
        gCatalog->SignOn("admin", "");
    }
    quint32 rights(const QString& account, const QString& table) { return gCatalog->GetPermissions(account, table); }
    // Queues the check before the failing call is made, because the message box is modal and the
    // call does not return until the box is closed.
    void expectReported(const QString& tag) {
        Modal::next([=](QWidget* d) {
            EXPECT_TRUE(qobject_cast<QMessageBox*>(d)->text().contains(tag)) << tag.toStdString();
            Modal::click(d, "OK");
        });
    }
};

} // namespace

TEST_F(MemberRights, AGroupsRightsReplaceOrAddToTheUsersOnEveryTable) {
    addUser("dan", {"Dispatch"});
    gCatalog->SetPermissions("Dispatch", "COMMLOG", R | U | I | D);
    gCatalog->SetPermissions("Dispatch", "JOURNAL", R);
    gCatalog->SetPermissions("dan", "commlog", R);
    gCatalog->SetPermissions("dan", "JOURNAL", D);
    gCatalog->SetPermissions("dan", "tblICR", R | U);

    // With false the rights are united: JOURNAL becomes R from the group plus the user's own D,
    // and tblICR keeps R | U because the group has nothing to add there.
    ASSERT_TRUE(SetPermissionUserGroup("Dispatch", "DAN", false));
    EXPECT_EQ(rights("dan", "COMMLOG"), R | U | I | D);
    EXPECT_EQ(rights("dan", "JOURNAL"), R | D);
    EXPECT_EQ(rights("dan", "tblICR"), R | U);

    // With true the user's rights become exactly the group's, so JOURNAL loses D and tblICR, where
    // the group has no rights, drops to 0.
    ASSERT_TRUE(SetPermissionUserGroup("dispatch", "dan", true));
    EXPECT_EQ(rights("dan", "COMMLOG"), R | U | I | D);
    EXPECT_EQ(rights("dan", "JOURNAL"), R);
    EXPECT_EQ(rights("dan", "tblICR"), 0u);

    // The copy that replaces skips nobody.
    ASSERT_TRUE(SetPermissionUserGroup("Dispatch", "admin", true));
    EXPECT_EQ(rights("admin", "JOURNAL"), R);
}

TEST_F(MemberRights, JoiningAddsTheGroupsRightsAndLeavingKeepsOnlyWhatTheRemainingGroupsGive) {
    addUser("dan", {"Dispatch"});
    gCatalog->SetPermissions("Users", "DEFAULTS", R);
    gCatalog->SetPermissions("Dispatch", "COMMLOG", R | U | I | D);
    gCatalog->SetPermissions("Officers", "tblICR", R | U | I);
    gCatalog->SetPermissions("dan", "JOURNAL", D);

    gCatalog->AddMember("dan", "Officers");
    ASSERT_TRUE(SetPermissionUser("DAN"));
    EXPECT_EQ(rights("dan", "DEFAULTS"), R);
    EXPECT_EQ(rights("dan", "COMMLOG"), R | U | I | D);
    EXPECT_EQ(rights("dan", "tblICR"), R | U | I);
    EXPECT_EQ(rights("dan", "JOURNAL"), D);

    gCatalog->RemoveMember("dan", "Officers");
    // Passing true rebuilds the rights from the remaining groups, Users and Dispatch. That takes
    // away the tblICR rights copied from Officers and also dan's own D on JOURNAL.
    ASSERT_TRUE(SetPermissionUser("dan", true));
    for (const QString& table : DefinedTables()) {
        const quint32 expected = table == "DEFAULTS" ? R : table == "COMMLOG" ? R | U | I | D : 0;
        EXPECT_EQ(rights("dan", table), expected) << table.toStdString();
    }
}

TEST_F(MemberRights, TheAdministratorAccountAndUsersInNoGroupAreLeftAlone) {
    gCatalog->SetPermissions("Users", "COMMLOG", R | U);
    gCatalog->SetPermissions("admin", "COMMLOG", D);
    addUser("solo");
    gCatalog->RemoveMember("solo", "Users");
    gCatalog->SetPermissions("solo", "JOURNAL", I);

    // The administrator is skipped whatever the letter case, even when replacing; otherwise D on
    // COMMLOG would give way to the R | U of Users.
    for (const char* name : {"ADMIN", "Admin"})
        ASSERT_TRUE(SetPermissionUser(name, true));
    ASSERT_TRUE(SetPermissionUser("solo"));
    EXPECT_EQ(rights("admin", "COMMLOG"), D);
    EXPECT_EQ(rights("solo", "JOURNAL"), I);
    EXPECT_EQ(rights("solo", "COMMLOG"), 0u);
}

TEST_F(MemberRights, ACopyThatFailsIsReported) {
    addUser("dan");
    expectReported("DBU - SetPermissionUserGroup");
    EXPECT_FALSE(SetPermissionUserGroup("Night", "dan", true));
    expectReported("DBU - SetPermissionUser");
    EXPECT_FALSE(SetPermissionUser("ghost"));
}

TEST_F(MemberRights, ListsShowTheAccountsThatTheSecurityWindowsOffer) {
    addUser("bob");
    EXPECT_EQ(AccountList("User"), (QStringList{"Admin", "bob"}));
    EXPECT_EQ(AccountList("Group"), (QStringList{"Admins", "Dispatch", "Officers", "Pass&ID", "Supervisors"}));
    EXPECT_TRUE(AccountList("Users").isEmpty());

    QComboBox users;
    users.addItem("stale");
    // Filling a box first drops what it held, here "stale", and then selects the first entry. An
    // unknown kind such as "group" in small letters leaves the list empty.
    ReadList("User", &users);
    EXPECT_EQ(users.count(), 2);
    EXPECT_EQ(users.currentText(), "Admin");

    QListWidget groups;
    ReadList("Group", &groups);
    EXPECT_EQ(groups.count(), 5);
    EXPECT_EQ(groups.currentRow(), 0);
    ReadList("group", &groups);
    EXPECT_EQ(groups.count(), 0);
}
