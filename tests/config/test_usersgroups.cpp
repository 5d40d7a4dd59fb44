/*
 * Drives the user and group dialogs and compares what they show with what the workgroup file then
 * holds. The fixture gives the groups known rights, so a user's expected rights can be worked out
 * as the OR over the groups. Answers to message boxes are queued before the click that raises
 * them, and the fixture records what was shown for checking afterwards. The last part runs a table
 * of names through the dialog for new accounts, covering how a name is entered, how the dialog is
 * left and what results.
 */
#include "securityfixture.h"
#include "support/modal.h"
#include "support/rightletters.h"

#include "core/data/definedtables.h"
#include "core/security/rights.h"
#include "core/security/workgroup.h"
#include "core/ui/accountlist.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Dispatch gets R on these five tables and Pass&ID gets R | U | I | D, so joining or leaving
// Pass&ID visibly changes the rights of a dispatcher.
const QStringList kUsersGroupsRoster = {"tblPERSONNEL", "tblVEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"};

// The standard groups with rights of their own; dan is a dispatcher with an own right on LEAVE
// that no group gives.
class UsersGroups : public SecurityTest {
protected:
    void SetUp() override {
        SecurityTest::SetUp();
        Workgroup& admin = administrator();
        admin.SetPermissions("Users", QStringList{"DEFAULTS", "COMMAND", "QTCL"}, R);
        admin.SetPermissions("Dispatch", QStringList{"COMMLOG", "JOURNAL"}, R | U | I | D);
        admin.SetPermissions("Dispatch", kUsersGroupsRoster, R);
        admin.SetPermissions("Pass&ID", kUsersGroupsRoster, R | U | I | D);
        admin.AddGroup("Night");
        admin.SetPermissions("Night", QStringList{"LEAVE", "COMMLOG"}, R | I);
        addUser("dan", {"Dispatch"});
        // The merge works from the groups' rights, so those have to be set before it. The right on
        // LEAVE is given afterwards, as dan's own and on top of what the merge produced.
        admin.MergeGroupPermissions("dan", DefinedTables(), true);
        admin.SetPermissions("dan", "LEAVE", D);
    }
    // The OR of the groups' rights, table by table.
    QList<quint32> unionOf(const QStringList& groups) {
        // The result follows the order of DefinedTables(), as does that of ownRights(), so the two
        // lists can be compared entry by entry and a table's entry found by its index.
        QList<quint32> all;
        for (const QString& table : DefinedTables()) {
            quint32 r = 0;
            for (const QString& group : groups)
                r |= rights(group, table);
            all.append(r);
        }
        return all;
    }
    QList<quint32> ownRights(const QString& user) {
        QList<quint32> all;
        for (const QString& table : DefinedTables())
            all.append(rights(user, table));
        return all;
    }
    static void click(QWidget* d, const QString& button) { Modal::click(d, button); }
};

} // namespace

TEST_F(UsersGroups, ANewUserIsSelectedSignsOnWithTheSettingsPasswordAndHoldsTheRightsOfUsers) {
    // The setting has to be in the file before the new account is created, since that is when the
    // starting password is needed.
    QSettings(folder->file("vorna.ini"), QSettings::IniFormat).setValue("Workgroup/InitialUserPassword", "7391");
    logIn("admin", "");
    openDialog("mnuSecurityUsers", [&](QWidget* d) {
        expectDialog([](QWidget* add) {
            QTest::keyClicks(add->findChild<QLineEdit*>("txtAdd"), "abcd");
            Modal::click(add, "cmdOK");
        });
        click(d, "cmdNewU");
        EXPECT_EQ(d->findChild<QComboBox*>("cmbUser")->currentText(), "abcd");
        // A new account goes to the end of the list and is not sorted in: abcd comes after dan.
        EXPECT_EQ(items(d, "cmbUser"), QStringList({"Admin", "dan", "abcd"}));
        EXPECT_TRUE(items(d, "lstNumber").isEmpty());
        click(d, "cmdCloseU");
    });
    EXPECT_EQ(opened, QStringList{"frmSAdd"});
    EXPECT_TRUE(shown.isEmpty());
    // A separate Workgroup object signs on from the file, so the password is tested as stored and
    // not as the running session remembers it.
    Workgroup(folder->file("trelkano.mdw")).SignOn("abcd", "7391");
    EXPECT_EQ(administrator().GroupsOfUser("abcd"), QStringList{"Users"});
    EXPECT_EQ(ownRights("abcd"), unionOf({"Users"}));
}

TEST_F(UsersGroups, OwnRightsAreTheUnionOfTheGroupsAfterJoiningLeavingAndDeletingAGroup) {
    logIn("admin", "");
    QList<quint32> joined, left;
    openDialog("mnuSecurityUsers", [&](QWidget* d) {
        choose(d, "cmbUser", "dan");
        EXPECT_EQ(items(d, "lstNumber"), QStringList{"Dispatch"});
        // dan is already in Dispatch. Adding it again must not list it twice, so three additions
        // leave three groups.
        for (const char* group : {"Pass&ID", "Dispatch", "Night"}) {
            choose(d, "lstGroupAva", group);
            click(d, "cmdAdd");
        }
        EXPECT_EQ(items(d, "lstNumber"), QStringList({"Dispatch", "Pass&ID", "Night"}));
        joined = ownRights("dan");
        choose(d, "lstNumber", "Pass&ID");
        click(d, "cmdRemove");
        EXPECT_EQ(items(d, "lstNumber"), QStringList({"Dispatch", "Night"}));
        left = ownRights("dan");
    });
    // Joining adds to the own rights; leaving drops what only the group left gave, LEAVE's delete too.
    QList<quint32> expectedJoined = unionOf({"Users", "Dispatch", "Pass&ID", "Night"});
    expectedJoined[DefinedTables().indexOf("LEAVE")] |= D;
    EXPECT_EQ(joined, expectedJoined);
    EXPECT_EQ(left, unionOf({"Users", "Dispatch", "Night"}));

    openDialog("mnuSecurityGroups", [&](QWidget* d) {
        choose(d, "cmbGroup", "Night");
        // The answer to the question is queued first, because the click does not return until the
        // question has been answered.
        answer("cmdOK");
        click(d, "cmdDeleteG");
        EXPECT_EQ(items(d, "cmbGroup"), QStringList({"Admins", "Dispatch", "Officers", "Pass&ID", "Supervisors"}));
        EXPECT_EQ(d->findChild<QComboBox*>("cmbGroup")->currentText(), "Admins");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Delete Warning");
    EXPECT_EQ(shown[0].text, "Are you sure you want to delete this group?");
    EXPECT_FALSE(administrator().IsGroup("Night"));
    // Night's rights on LEAVE go with the group. COMMLOG keeps R | U | I | D, because Dispatch
    // gives that by itself.
    EXPECT_EQ(ownRights("dan"), unionOf({"Users", "Dispatch"}));
}

TEST_F(UsersGroups, ProtectedGroupsInAnyCaseAreRefusedBeforeTheQuestion) {
    // Only the case of the two names is changed, directly in the file, so the refusal must not
    // depend on the usual spelling.
    onWorkgroupFile("UPDATE Accounts SET Name = 'DISPATCH' WHERE Name = 'Dispatch'");
    onWorkgroupFile("UPDATE Accounts SET Name = 'pass&id' WHERE Name = 'Pass&ID'");
    logIn("admin", "");
    const QStringList before = workgroupRows();
    QStringList listed;
    openDialog("mnuSecurityGroups", [&](QWidget* d) {
        listed = items(d, "cmbGroup");
        for (const QString& group : listed) {
            // Night is the one group here that may be deleted, so trying it would raise the
            // question and spoil the list of refusals.
            if (group == "Night")
                continue;
            choose(d, "cmbGroup", group);
            answer("cmdOK");
            click(d, "cmdDeleteG");
        }
    });
    EXPECT_EQ(listed, QStringList({"Admins", "DISPATCH", "Officers", "pass&id", "Supervisors", "Night"}));
    QStringList texts;
    for (const Shown& s : shown) {
        // Each message is already the refusal. A "Delete Warning" among them would mean that the
        // question had been asked first.
        EXPECT_EQ(s.title, "Delete Error");
        EXPECT_EQ(s.helpId, 7320);
        texts.append(s.text);
    }
    // The messages do not treat the two altered names alike: DISPATCH appears as stored, but
    // pass&id appears in its standard spelling.
    EXPECT_EQ(texts, QStringList({"Cannot delete this group:  Admins.", "Cannot delete this group:  DISPATCH.",
                                  "Cannot delete this group:  Officers.", "Cannot delete this group:  Pass&ID.",
                                  "Cannot delete this group:  Supervisors."}));
    EXPECT_EQ(workgroupRows(), before);
}

TEST_F(UsersGroups, AdminCannotLeaveAdminsNorBeDeletedAndHiddenAccountsAreNeverListed) {
    logIn("admin", "");
    const QStringList before = workgroupRows();
    openDialog("mnuSecurityUsers", [&](QWidget* d) {
        EXPECT_EQ(items(d, "cmbUser"), QStringList({"Admin", "dan"}));
        // The available groups are not reduced by membership: Admins is offered although Admin is
        // in it.
        EXPECT_EQ(items(d, "lstGroupAva"),
                  QStringList({"Admins", "Dispatch", "Officers", "Pass&ID", "Supervisors", "Night"}));
        auto* users = d->findChild<QComboBox*>("cmbUser");
        QTest::keyClicks(users, "d"); // typed letters do not choose
        EXPECT_EQ(users->currentText(), "Admin");
        EXPECT_EQ(items(d, "lstNumber"), QStringList{"Admins"});
        EXPECT_TRUE(d->findChild<QPushButton*>("cmdClearPass")->isVisible());
        choose(d, "lstNumber", "Admins");
        answer("cmdOK");
        click(d, "cmdRemove");
        // Deleting Admin takes two answers, one for the question and one for the refusal that
        // follows it. Removing him from Admins is refused at once and needs only one.
        answer("cmdOK");
        answer("cmdOK");
        click(d, "cmdDeleteU");
        EXPECT_EQ(items(d, "cmbUser"), QStringList({"Admin", "dan"}));
        EXPECT_EQ(items(d, "lstNumber"), QStringList{"Admins"});
        QTest::keyClick(users, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    QStringList messages;
    for (const Shown& s : shown)
        messages.append(s.title + ": " + s.text);
    EXPECT_EQ(messages, QStringList({"Security Lock: Cannot remove Admin user from groups:  Admins",
                                     "Delete Warning: Are you sure you want to delete this user?",
                                     "Delete Error: Cannot delete Admin user."}));
    EXPECT_EQ(workgroupRows(), before);
}

TEST_F(UsersGroups, ClearPasswordEmptiesTheUsersAndOfAdminTheSignedOnAccountsOwn) {
    administrator().SetPassword("admin", "9999");
    logIn("admin", "9999");
    openDialog("mnuSecurityUsers", [&](QWidget* d) {
        choose(d, "cmbUser", "dan");
        click(d, "cmdClearPass");
        Workgroup(folder->file("trelkano.mdw")).SignOn("dan", "");
        // Clearing another user's password must leave the one held for the current session alone.
        // Only when the signed-on account's own password is cleared does the session's copy have
        // to follow, as checked after the dialog.
        EXPECT_TRUE(gCatalog->SignOnPasswordIs("9999"));
        choose(d, "cmbUser", "Admin");
        click(d, "cmdClearPass");
    });
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(gCatalog->SignOnPasswordIs(""));
    Workgroup(folder->file("trelkano.mdw")).SignOn("admin", "");
}

TEST_F(UsersGroups, AFailedChangeLeavesTheFileAsItWasAndTheListsShowingIt) {
    addUser("eve", {"Night"});
    // With both dan and eve in Night, deleting the group has to rebuild the rights of two users.
    administrator().AddMember("dan", "Night");
    failLastRightsWrite("eve");
    failLastRightsWrite("abcd");
    logIn("admin", "");
    // Taken after the failures are set up and before the dialogs open, so any row left behind by a
    // half-finished change shows as a difference.
    const QStringList before = workgroupRows();
    QStringList groupsAfter, usersAfter;
    openDialog("mnuSecurityGroups", [&](QWidget* d) {
        choose(d, "cmbGroup", "Night");
        // The order matters: the question comes first and is accepted, then the error raised by
        // the failing write is answered.
        answer("cmdOK");
        answerError();
        click(d, "cmdDeleteG");
        groupsAfter = items(d, "cmbGroup");
        EXPECT_EQ(d->findChild<QComboBox*>("cmbGroup")->currentText(), "Night");
    });
    openDialog("mnuSecurityUsers", [&](QWidget* d) {
        expectDialog([this](QWidget* add) {
            QTest::keyClicks(add->findChild<QLineEdit*>("txtAdd"), "abcd");
            answerError();
            Modal::click(add, "cmdOK");
        });
        click(d, "cmdNewU");
        usersAfter = items(d, "cmbUser");
    });
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains("SGroup - cmdDeleteG_Click")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains("SAdd - WriteBackData")) << errors[1].toStdString();
    EXPECT_EQ(workgroupRows(), before);
    // The lists are compared with a fresh reading of the accounts, so a dialog that had already
    // removed or added its entry would be caught.
    EXPECT_EQ(groupsAfter, AccountList("Group"));
    EXPECT_EQ(usersAfter, AccountList("User"));
    EXPECT_EQ(usersAfter, QStringList({"Admin", "dan", "eve"}));
}

namespace {

// Typed and Pasted both finish with cmdOK. The other three type the name as well and differ only
// in how the dialog is left: CloseBox checks and saves as cmdOK does, while Cancel and Esc discard
// the name.
enum class Entry { Typed, Pasted, CloseBox, Cancel, Esc };

struct NameCase {
    const char* name;
    const char* menuItem;
    // Read as UTF-8, so a case can hold letters outside ASCII.
    const char* text;
    Entry entry;
    // What the box holds after the entry, which can be less than the text: "Officers" leaves
    // "Officer".
    const char* boxHolds;
    // Must point to a string, never be null, because the test looks at the first character to see
    // whether there is one. The same goes for created.
    const char* message; // "" when none
    const char* created; // "" when nothing is created
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

// Names of 4 to 7 letters are accepted, and clashes are found across users and groups without
// regard to case: NIGHT meets Night. The name engine is refused although the user list does not
// show such an account. Typing drops each unwanted character by itself, so "a b;c!d" becomes abcd,
// but a paste containing one is refused whole. The box is then empty, and cmdOK closes the dialog
// with no message and no account.
const NameCase kNameCases[] = {
    {"ThreeLetters", "mnuSecurityUsers", "abc", Entry::Typed, "abc",
     "User/Group names must contain at least 4 letters.  Try again.", ""},
    {"UserCalledLikeAGroup", "mnuSecurityUsers", "Admins", Entry::Typed, "Admins",
     "A group name by this name already exists.", ""},
    {"EighthLetterIsNotTyped", "mnuSecurityUsers", "Officers", Entry::Typed, "Officer", "", "Officer"},
    {"GroupCalledLikeAUser", "mnuSecurityGroups", "engine", Entry::Typed, "engine", "This user name already exists.",
     ""},
    {"GroupThatExists", "mnuSecurityGroups", "NIGHT", Entry::Typed, "NIGHT", "Group NIGHT already exists.", ""},
    {"AdminAsUser", "mnuSecurityUsers", "ADMIN", Entry::Typed, "ADMIN", "User ADMIN already exists.", ""},
    {"BlanksAndPunctuationTyped", "mnuSecurityGroups", "a b;c!d\xc3\xa9", Entry::Typed, "abcd", "", "abcd"},
    {"PastedPunctuation", "mnuSecurityUsers", "a b;c!", Entry::Pasted, "", "", ""},
    {"PastedName", "mnuSecurityGroups", "Swing", Entry::Pasted, "Swing", "", "Swing"},
    {"CloseBoxChecksFirst", "mnuSecurityGroups", "ab", Entry::CloseBox, "ab",
     "User/Group names must contain at least 4 letters.  Try again.", ""},
    {"CloseBoxSavesAGoodName", "mnuSecurityUsers", "eve1", Entry::CloseBox, "eve1", "", "eve1"},
    {"Cancel", "mnuSecurityUsers", "abcd", Entry::Cancel, "abcd", "", ""},
    {"Esc", "mnuSecurityGroups", "abcd", Entry::Esc, "abcd", "", ""},
};

// Types the text key by key, letters outside ASCII too.
void TypeInto(QWidget* box, const QString& text) {
    for (const QChar ch : text) {
        // For ASCII the key code is the capital letter's, as Qt numbers its keys: 'd' is sent as
        // 'D'. The character itself travels in the event's text, so case is kept and other letters
        // can go with an unknown key.
        QKeyEvent press(QEvent::KeyPress, ch.unicode() < 128 ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown),
                        Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
}

class NewEntryNames : public UsersGroups, public ::testing::WithParamInterface<NameCase> {};

} // namespace

TEST_P(NewEntryNames, AreCheckedBeforeAnAccountIsCreated) {
    const NameCase& c = GetParam();
    const bool users = QString(c.menuItem) == "mnuSecurityUsers";
    const QString list = users ? "cmbUser" : "cmbGroup";
    logIn("admin", "");
    const QStringList before = AccountList(users ? "User" : "Group");
    QStringList listed;
    openDialog(c.menuItem, [&](QWidget* d) {
        expectDialog([&](QWidget* add) {
            auto* box = add->findChild<QLineEdit*>("txtAdd");
            box->setFocus();
            if (c.entry == Entry::Pasted) {
                QApplication::clipboard()->setText(c.text);
                box->paste();
            } else {
                TypeInto(box, QString::fromUtf8(c.text));
            }
            EXPECT_EQ(box->text(), c.boxHolds);
            // Queued only when a message is due; an answer that nothing uses would be left waiting
            // for some later box.
            if (*c.message)
                answer();
            switch (c.entry) {
            case Entry::Typed:
            case Entry::Pasted:
                Modal::click(add, "cmdOK");
                break;
            case Entry::CloseBox:
                add->close();
                break;
            case Entry::Cancel:
                Modal::click(add, "cmdCancel");
                break;
            case Entry::Esc:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            }
            // A refused name keeps the dialog open.
            EXPECT_EQ(add->isVisible(), *c.message != 0);
            // A refused name leaves the dialog open, and the click on cmdNewU or cmdNewG cannot
            // return until it is closed.
            if (add->isVisible())
                Modal::click(add, "cmdCancel");
        });
        click(d, users ? "cmdNewU" : "cmdNewG");
        listed = items(d, list);
    });
    QStringList messages;
    for (const Shown& s : shown) {
        messages.append(s.text);
        EXPECT_EQ(s.title, "Data Error");
        EXPECT_EQ(s.helpId, users ? 7310 : 7320);
    }
    EXPECT_EQ(messages, *c.message ? QStringList{c.message} : QStringList());
    // A created name is expected at the end, as the lists append new accounts. In every other case
    // the list must be exactly what it was.
    const QStringList expected = *c.created ? before + QStringList{c.created} : before;
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(AccountList(users ? "User" : "Group"), expected);
}

// The case's name becomes part of the test's name, so names in the table must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Names, NewEntryNames, ::testing::ValuesIn(kNameCases),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });
