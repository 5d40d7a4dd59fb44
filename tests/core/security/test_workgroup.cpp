/*
 * These tests cover the workgroup file, which holds users, groups, memberships, passwords and
 * rights on tables. Each Workgroup object is a session of its own on that file: SignOn sets the
 * account it acts for, and later calls are judged by that account. The tests keep one
 * administrator session and open further ones on the same path to play other workstations, which
 * shows what a session sees at once and what it keeps from its sign-on. Failures arrive as
 * numbered errors that ErrorOf catches.
 */
#include "support/errorof.h"
#include "support/programfolder.h"

#include "core/data/apperror.h"
#include "core/data/definedtables.h"
#include "core/data/tabledefs.h"
#include "core/security/workgroup.h"

#include <QDir>
#include <QFile>

namespace {

class WorkgroupTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        path = folder->file("TRELKAN0.MDW");
        admin = std::make_unique<Workgroup>(path);
        admin->SignOn("admin", "");
    }
    // The tests open their extra sessions on this same path, so changes made through admin reach
    // them by way of the file.
    QString path;
    std::unique_ptr<Workgroup> admin;
};

} // namespace

TEST_F(WorkgroupTest, TheTemplateHoldsTheBuiltInAccounts) {
    // The session lists even the accounts that cannot sign on; hiding them is left to the lists
    // shown in the windows.
    EXPECT_EQ(admin->Users(), QStringList({"admin", "creator", "engine", "guest"}));
    EXPECT_EQ(admin->Groups(),
              QStringList({"Admins", "Users", "Guests", "Dispatch", "Officers", "Pass&ID", "Supervisors"}));
    EXPECT_EQ(admin->GroupsOfUser("ADMIN"), QStringList({"Admins", "Users"}));
    EXPECT_EQ(admin->MembersOfGroup("guests"), QStringList({"guest"}));
    // The hidden accounts cannot sign on, with or without a password.
    Workgroup other(path);
    for (const char* hidden : {"creator", "engine", "guest"}) {
        EXPECT_EQ(ErrorOf([&] { other.SignOn(hidden, ""); }), 3029) << hidden;
        EXPECT_EQ(ErrorOf([&] { other.SignOn(hidden, "x"); }), 3029) << hidden;
    }
}

TEST_F(WorkgroupTest, SignOnTakesThePasswordInSmallLetters) {
    admin->AddUser("Bob", "Secret1");
    Workgroup session(path);
    // A wrong password, an unknown name and the name of a group give the same number, so the error
    // does not tell which of them it was.
    EXPECT_EQ(ErrorOf([&] { session.SignOn("bob", "wrong"); }), 3029);
    EXPECT_EQ(ErrorOf([&] { session.SignOn("nobody", ""); }), 3029);
    EXPECT_EQ(ErrorOf([&] { session.SignOn("Users", ""); }), 3029);
    session.SignOn("BOB", "SECRET1");
    // The session carries the name as it was stored, "Bob", not as it was typed at sign-on.
    EXPECT_EQ(session.signedOn(), "Bob");
    EXPECT_TRUE(session.SignOnPasswordIs("secret1"));
    EXPECT_FALSE(session.SignOnPasswordIs("secret2"));
}

TEST_F(WorkgroupTest, TheFileHoldsNoPasswordInClear) {
    admin->AddUser("bob", "Zebra4711");
    Workgroup bob(path);
    bob.SignOn("bob", "zebra4711");
    // Passwords reach the file in three ways, by adding a user, by the user's own change and by
    // the administrator, and each way leaves a different word to search for.
    bob.ChangeOwnPassword("Quokka9931");
    admin->SetPassword("bob", "Wombat5512");
    QByteArray bytes;
    for (const QString& name : QDir(folder->path()).entryList(QDir::Files)) {
        // Taking each file whose name starts this way includes the side files a database may keep
        // next to it, where old content could linger.
        if (name.startsWith("TRELKAN0", Qt::CaseInsensitive)) {
            QFile f(folder->file(name));
            f.open(QIODevice::ReadOnly);
            // Passwords are compared without regard to case, so the bytes are put in small letters
            // to find a password stored in either form.
            bytes += f.readAll().toLower();
        }
    }
    // Without this check the search would also pass if no file had been read.
    ASSERT_FALSE(bytes.isEmpty());
    for (const char* secret : {"zebra4711", "quokka9931", "wombat5512"})
        EXPECT_FALSE(bytes.contains(secret)) << secret;
    EXPECT_TRUE(bytes.contains("$argon2id$"));
}

TEST_F(WorkgroupTest, OwnPasswordChangeFailsWhenChangedElsewhere) {
    admin->AddUser("bob", "1234");
    Workgroup bob(path);
    bob.SignOn("bob", "1234");
    bob.ChangeOwnPassword("abcd");
    // The session moves on to the new password with its own change, so a further change from it
    // would start from "abcd".
    EXPECT_TRUE(bob.SignOnPasswordIs("ABCD"));
    EXPECT_EQ(ErrorOf([&] { Workgroup(path).SignOn("bob", "1234"); }), 3029);
    Workgroup(path).SignOn("bob", "abcd");

    admin->SetPassword("bob", "");
    // The stored password is no longer the one this session knows, so the change is refused and
    // the administrator's empty password stands.
    EXPECT_EQ(ErrorOf([&] { bob.ChangeOwnPassword("efgh"); }), 3033);
    Workgroup(path).SignOn("bob", "");
}

TEST_F(WorkgroupTest, NamesShareOneSpaceWithoutRegardToCase) {
    EXPECT_EQ(ErrorOf([&] { admin->AddUser("ENGINE", "1"); }), 3390);
    // The clash is with the user "admin", not with the group "Admins": a name taken by either kind
    // is taken for both.
    EXPECT_EQ(ErrorOf([&] { admin->AddGroup("Admin"); }), 3390);
    EXPECT_EQ(ErrorOf([&] { admin->AddUser("officers", "1"); }), 3390);
    admin->AddGroup("Night");
    EXPECT_TRUE(admin->IsGroup("NIGHT"));
    EXPECT_FALSE(admin->IsUser("night"));
    // The name exists, but as a group; a call that needs a user reports it just like an unknown
    // account.
    EXPECT_EQ(ErrorOf([&] { admin->DeleteUser("Night"); }), 3030);
    EXPECT_EQ(ErrorOf([&] { admin->AddMember("Night", "Users"); }), 3030);
}

TEST_F(WorkgroupTest, DeletingAnAccountTakesItsMembershipsAndRights) {
    admin->AddUser("bob", "1");
    admin->AddMember("bob", "dispatch");
    admin->AddMember("bob", "Dispatch"); // already a member: nothing changes
    admin->SetPermissions("bob", "COMMLOG", Rights::Read);
    admin->SetPermissions("Dispatch", "Commlog", Rights::Read | Rights::Update);
    EXPECT_EQ(admin->MembersOfGroup("Dispatch"), QStringList({"bob"}));
    EXPECT_EQ(admin->GetPermissions("BOB", "commlog"), Rights::Read);

    admin->DeleteGroup("DISPATCH");
    EXPECT_TRUE(admin->GroupsOfUser("bob").isEmpty());
    // The group is made again under the same name to show that rights do not wait in the file for
    // the next account so called.
    admin->AddGroup("Dispatch");
    EXPECT_EQ(admin->GetPermissions("Dispatch", "COMMLOG"), 0u);

    admin->DeleteUser("bob");
    admin->AddUser("bob", "1");
    EXPECT_EQ(admin->GetPermissions("bob", "COMMLOG"), 0u);
    // Removing a membership that does not exist is an error, unlike adding one that is already
    // there.
    EXPECT_EQ(ErrorOf([&] { admin->RemoveMember("bob", "Dispatch"); }), 3265);
    EXPECT_EQ(ErrorOf([&] { admin->GetPermissions("ghost", "COMMLOG"); }), 3030);
}

TEST_F(WorkgroupTest, RightsOfTheSessionAreItsOwnAndItsGroups) {
    admin->AddUser("bob", "1");
    admin->AddMember("bob", "Dispatch");
    admin->SetPermissions("bob", "JOURNAL", Rights::Read);
    admin->SetPermissions("Dispatch", "Journal", Rights::Update);
    admin->SetPermissions("Users", "JOURNAL", Rights::Delete); // bob is no member of Users
    Workgroup bob(path);
    bob.SignOn("bob", "1");
    // Neither source allows both on its own: Read is bob's and Update comes from Dispatch, so the
    // question is answered from the two together.
    EXPECT_TRUE(bob.Allows("journal", Rights::Read | Rights::Update));
    EXPECT_FALSE(bob.Allows("JOURNAL", Rights::Delete));
    EXPECT_FALSE(bob.Allows("JOURNAL", Rights::Insert));
    EXPECT_FALSE(bob.Allows("COMMLOG", Rights::Read));
    // Only the account's own rights are its permissions.
    EXPECT_EQ(bob.GetPermissions("bob", "JOURNAL"), Rights::Read);
}

// The rights of a session are read at its sign-on for every table: a membership taken away or the
// account deleted meanwhile at another workstation counts from the next sign-on, for the tables
// the session had asked about and for the others alike.
TEST_F(WorkgroupTest, ASessionKeepsTheRightsOfItsSignOnOnEveryTable) {
    ReadStructureData();
    admin->AddUser("bob", "1");
    for (const char* group : {"Users", "Dispatch"})
        admin->AddMember("bob", group);
    admin->SetPermissions("Dispatch", {"COMMLOG", "JOURNAL"},
                          Rights::Read | Rights::Insert | Rights::Update | Rights::Delete);
    admin->SetPermissions("Users", {"QTCL", "STATUS"}, Rights::Read);
    admin->SetPermissions("bob", "LEAVE", Rights::Read | Rights::Update);
    // Each table's rights a word: "t" or "f" for read, insert, update and delete.
    const auto answers = [](const Workgroup& account) {
        QStringList words;
        for (const QString& table : DefinedTables()) {
            QString word;
            for (quint32 right : {Rights::Read, Rights::Insert, Rights::Update, Rights::Delete})
                word += account.Allows(table, right) ? 't' : 'f';
            words << table + ' ' + word;
        }
        return words.join(", ").toStdString();
    };
    // Opens a new session each time, so its answers show the rights in the file at that moment,
    // for comparison with the session that stays open.
    const auto rightsOfASignOn = [&] {
        Workgroup bob(path);
        bob.SignOn("bob", "1");
        return answers(bob);
    };
    const std::string atSignOn = rightsOfASignOn();
    EXPECT_NE(atSignOn.find("JOURNAL tttt"), std::string::npos);
    // Both rights come from bob's own entry: read and update are "t", insert and delete are "f".
    EXPECT_NE(atSignOn.find("LEAVE tftf"), std::string::npos);
    Workgroup session(path);
    session.SignOn("bob", "1");
    EXPECT_TRUE(session.Allows("COMMLOG", Rights::Insert));

    // Leaving this way also brings the account's rights into line on the tables given. A new
    // sign-on then finds nothing on JOURNAL, while QTCL stays readable through Users.
    admin->LeaveGroup("bob", "Dispatch", DefinedTables());
    EXPECT_EQ(answers(session), atSignOn);
    const std::string afterLeaving = rightsOfASignOn();
    EXPECT_NE(afterLeaving.find("JOURNAL ffff"), std::string::npos);
    EXPECT_NE(afterLeaving.find("QTCL tfff"), std::string::npos);

    admin->DropUser("bob");
    // Even the deletion of its account does not reach the open session; it is the next sign-on
    // that fails.
    EXPECT_EQ(answers(session), atSignOn);
    EXPECT_EQ(ErrorOf([&] { Workgroup(path).SignOn("bob", "1"); }), 3029);
}

TEST_F(WorkgroupTest, OnlyAdministratorsChangeTheWorkgroup) {
    admin->AddUser("bob", "1");
    admin->AddUser("ann", "1");
    admin->AddMember("ann", "Admins");
    Workgroup bob(path);
    bob.SignOn("bob", "1");
    // The changes are kept as functions and run one by one in the loop, so that each is shown to
    // fail by itself with the same number.
    const std::function<void()> changes[] = {
        [&] { bob.AddUser("carl", "1"); },        [&] { bob.AddGroup("Night"); },
        [&] { bob.DeleteUser("ann"); },           [&] { bob.DeleteGroup("Officers"); },
        [&] { bob.AddMember("bob", "Admins"); },  [&] { bob.RemoveMember("admin", "Admins"); },
        [&] { bob.SetPassword("ann", ""); },      [&] { bob.SetPermissions("bob", "COMMLOG", Rights::Read); },
        [&] { Workgroup(path).AddGroup("Day"); }, // not signed on
    };
    for (const auto& change : changes)
        EXPECT_EQ(ErrorOf(change), 3033);
    // Membership in Admins is what counts, not the name of the account: ann may do what bob was
    // refused.
    Workgroup ann(path);
    ann.SignOn("ann", "1");
    ann.SetPermissions("bob", "COMMLOG", Rights::Read);
    EXPECT_EQ(ann.GetPermissions("bob", "COMMLOG"), Rights::Read);
}

TEST_F(WorkgroupTest, AFileThatIsNoWorkgroupIsUnusableAndADamagedOneIsDamaged) {
    // The constructor itself opens and checks the file, so these errors come before any sign-on. A
    // missing file and one that is not a workgroup share a number, while damage has its own.
    EXPECT_EQ(ErrorOf([&] { Workgroup(folder->file("missing.mdw")); }), 3028);
    EXPECT_EQ(ErrorOf([&] { Workgroup(folder->file("stru2000.mdb")); }), 3028);
    EXPECT_EQ(ErrorOf([&] { Workgroup(folder->file("TRELKANO.HLP")); }), kErrWorkgroupDamaged);
}
