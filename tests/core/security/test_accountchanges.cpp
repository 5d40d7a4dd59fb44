/*
 * These tests run the Workgroup administration calls against one workgroup file and compare the
 * error number that each call raises, where 0 means it went through. Where a refusal must leave no
 * trace, workgroupRows() is taken before and after as well, so a call that writes something and
 * then refuses still fails the test. Further Workgroup objects opened on the same path play other
 * accounts or another workstation beside administrator().
 */
#include "support/errorof.h"
#include "support/rightletters.h"
#include "support/signedon.h"

#include "core/data/definedtables.h"
#include "core/security/rights.h"
#include "core/security/workgroup.h"

#include <functional>

namespace {

// The workgroup's administration as the security windows call it: bob is a plain user in Night,
// ann a member of Admins.
class AccountChanges : public SignedOnTest {
protected:
    // The base class set-up has to run first, since folder and the administrator's workgroup are
    // used right after it.
    void SetUp() override {
        SignedOnTest::SetUp();
        administrator().AddGroup("Night");
        addUser("bob", {"Night"});
        addUser("ann", {"Admins"});
        path = folder->file("trelkano.mdw");
    }
    // Every change the windows make, on the workgroup signed on as `who`, in an order in which each
    // can succeed.
    static QList<std::pair<const char*, std::function<void()>>> Changes(Workgroup& who) {
        // The closures copy the table list, because they run after this function has returned, but
        // hold `who` by reference: the Workgroup must outlive the returned list.
        const QStringList tables = DefinedTables();
        return {
            {"NewUser", [&who, tables] { who.NewUser("carl", "1234", tables); }},
            {"NewGroup", [&who] { who.NewGroup("Days"); }},
            {"JoinGroup", [&who, tables] { who.JoinGroup("bob", "Dispatch", tables); }},
            {"LeaveGroup", [&who, tables] { who.LeaveGroup("bob", "Night", tables); }},
            {"ClearPassword", [&who] { who.ClearPassword("bob"); }},
            {"AssignGroupRights",
             [&who, tables] {
                 // The row names Night itself, the group being assigned. A row for another group
                 // would be refused, as the test of the protected groups shows.
                 who.AssignGroupRights("Night", {{"Night", "LEAVE", R}}, tables);
             }},
            {"DropGroup", [&who, tables] { who.DropGroup("Night", tables); }},
            {"DropUser", [&who] { who.DropUser("bob"); }},
        };
    }
    // The workgroup file that administrator() also works on, so each Workgroup opened on it sees
    // the same accounts.
    QString path;
};

} // namespace

// Membership of Admins is not enough: ann is refused just like bob and like an object that never
// signed on. The administrator then runs the same list, which proves that the refusals came from
// the account and not from the arguments.
TEST_F(AccountChanges, OnlyTheBuiltInAdministratorAccountMakesThem) {
    const QStringList before = workgroupRows();
    Workgroup ann(path);
    ann.SignOn("ann", "1");
    Workgroup bob(path);
    bob.SignOn("bob", "1");
    Workgroup nobody(path);
    // Three accounts times eight changes make 24 refusals. They must come before the
    // administrator's pass, which really drops bob and Night.
    for (Workgroup* who : {&ann, &bob, &nobody}) {
        for (const auto& [name, change] : Changes(*who))
            EXPECT_EQ(ErrorOf(change), 3033) << name << " by " << who->signedOn().toStdString();
    }
    EXPECT_EQ(workgroupRows(), before);
    for (const auto& [name, change] : Changes(administrator()))
        EXPECT_EQ(ErrorOf(change), 0) << name;
}

TEST_F(AccountChanges, BuiltInAccountsAndProtectedGroupsAreRefusedInEveryLetterCase) {
    Workgroup& admin = administrator();
    const QStringList tables = DefinedTables();
    const QStringList before = workgroupRows();
    // The calls are collected first and run in one loop below. The loop variables are captured by
    // value, since they are gone by then; the string literals they point to remain.
    QList<std::pair<std::string, std::function<void()>>> refused;
    for (const char* user : {"ADMIN", "Creator", "eNGINE", "GUEST"})
        refused.append({std::string("DropUser ") + user, [&admin, user] { admin.DropUser(user); }});
    for (const char* group : {"ADMINS", "users", "gUESTS", "DISPATCH", "pass&ID", "OFFICERS", "supervisors"})
        refused.append({std::string("DropGroup ") + group, [&, group] { admin.DropGroup(group, tables); }});
    for (const char* group : {"aDMINS", "USERS"})
        refused.append({std::string("LeaveGroup ") + group, [&, group] { admin.LeaveGroup("Admin", group, tables); }});
    for (const char* user : {"GUEST", "Creator", "engine"})
        refused.append({std::string("ClearPassword ") + user, [&admin, user] { admin.ClearPassword(user); }});
    refused.append({"Assign to Admins", [&] { admin.AssignGroupRights("ADMINS", {{"ADMINS", "LEAVE", 0}}, tables); }});
    // The group being assigned is an ordinary one here. It is the row for Dispatch that gets the
    // call refused.
    refused.append({"Assign writing a third group", [&] {
                        admin.AssignGroupRights("Night", {{"Dispatch", "COMMLOG", 0}}, tables);
                    }});
    for (const auto& [name, change] : refused)
        EXPECT_EQ(ErrorOf(change), 3032) << name;
    EXPECT_EQ(workgroupRows(), before);
    // The guest account cannot sign on either, even with an empty password.
    EXPECT_EQ(ErrorOf([&] { Workgroup(path).SignOn("guest", ""); }), 3029);
}

TEST_F(AccountChanges, NewNamesAreFourToSevenLettersOrDigitsThatNoAccountHas) {
    Workgroup& admin = administrator();
    const QStringList tables = DefinedTables();
    const QStringList before = workgroupRows();
    // Each name breaks one rule or more: "abc" has three characters and "abcdefgh" eight, while "a
    // b;c!" and "Pass&I" have six and fail on their characters. The last name is four characters
    // once decoded from UTF-8, so its length fits and the accented letter is what is refused.
    for (const char* name : {"", "abc", "a b;c!", "abcdefgh", "Pass&I", "caf\xc3\xa9"}) {
        EXPECT_EQ(ErrorOf([&] { admin.NewUser(QString::fromUtf8(name), "1", tables); }), 3030) << name;
        EXPECT_EQ(ErrorOf([&] { admin.NewGroup(QString::fromUtf8(name)); }), 3030) << name;
    }
    // Users and groups share one set of names, compared without regard to case: a new user may not
    // be called like the group Night, nor a new group like the user Engine.
    for (const char* name : {"ENGINE", "admins", "night"}) {
        EXPECT_EQ(ErrorOf([&] { admin.NewUser(name, "1", tables); }), 3390) << name;
        EXPECT_EQ(ErrorOf([&] { admin.NewGroup(name); }), 3390) << name;
    }
    EXPECT_EQ(workgroupRows(), before);
}

TEST_F(AccountChanges, EachAnswersWhatAnotherWorkstationChangedMeanwhile) {
    Workgroup& admin = administrator();
    const QStringList tables = DefinedTables();
    Workgroup elsewhere(path);
    elsewhere.SignOn("admin", "");
    // Admin's own password was changed at another workstation: clearing it is refused.
    elsewhere.ChangeOwnPassword("5678");
    elsewhere.RemoveMember("bob", "Night");
    elsewhere.AddUser("carl", "1");
    // Taken after the changes made elsewhere, so the comparison below covers only the three
    // refused calls.
    const QStringList before = workgroupRows();
    EXPECT_EQ(ErrorOf([&] { admin.ClearPassword("Admin"); }), 3033);
    EXPECT_EQ(ErrorOf([&] { admin.LeaveGroup("bob", "Night", tables); }), 3265);
    EXPECT_EQ(ErrorOf([&] { admin.NewUser("CARL", "1", tables); }), 3390);
    EXPECT_EQ(workgroupRows(), before);
    // A group's rights written elsewhere are what a member's own rights are made of.
    elsewhere.SetPermissions("Night", "LEAVE", R | D);
    // The group's rights were written after admin had signed on, so bob gets R | D only if joining
    // reads them anew from the file.
    admin.JoinGroup("bob", "Night", tables);
    EXPECT_EQ(admin.GetPermissions("bob", "LEAVE"), R | D);
    elsewhere.DeleteUser("bob");
    EXPECT_EQ(ErrorOf([&] { admin.DropUser("bob"); }), 3030);
    EXPECT_EQ(ErrorOf([&] { admin.ClearPassword("bob"); }), 3030);
}
