/*
 * Drives the dialog behind mnuSecurityPermissions, which shows a group's rights as eight rows of
 * four boxes, and checks both the display and what Assign stores. A test sets up rights, logs in,
 * opens the dialog, picks a group in lstName and clicks boxes; grid() turns the boxes into one
 * string to compare. After the dialog the stored rights are read back, and those of a member are
 * held against the union of its groups.
 */
#include "securityfixture.h"
#include "support/modal.h"
#include "support/rightletters.h"

#include "core/data/definedtables.h"
#include "core/security/adminsgroup.h"
#include "core/security/rights.h"
#include "core/security/workgroup.h"
#include "core/ui/accountlist.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QStringList kRoster = {"tblPERSONNEL", "tblVEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"};
const char* const kBoxes[] = {"chkView", "chkEdit", "chkAdd", "chkDelete"};

// The groups with the rights of a new database (Users reads the lookup tables only); Night has none.
class GroupPermissions : public SecurityTest {
protected:
    // Dispatch gets R on kRoster and Pass&ID all four rights, so a member of both shows whether
    // rights are merged. Night's grid starts clear, which leaves a test's own settings and clicks
    // to decide it.
    void SetUp() override {
        SecurityTest::SetUp();
        Workgroup& admin = administrator();
        admin.SetPermissions("Users", QStringList{"DEFAULTS", "COMMAND", "QTCL"}, R);
        admin.SetPermissions("Dispatch", QStringList{"COMMLOG", "JOURNAL"}, R | U | I | D);
        admin.SetPermissions("Dispatch", kRoster, R);
        admin.SetPermissions("Pass&ID", kRoster, R | U | I | D);
        admin.AddGroup("Night");
    }
    // The grid as one text per row: "V", "E", "A", "D" for a ticked box, "-" for a clear one.
    static std::string grid(QWidget* d) {
        QStringList rows;
        for (int row = 0; row < 8; ++row) {
            QString text;
            for (int c = 0; c < 4; ++c) {
                // Boxes are named by column and row: c = 2 and row = 3 is chkAdd_3. The order of
                // kBoxes must match the letters "VEAD", or the columns are mislabelled.
                auto* box = d->findChild<QCheckBox*>(QString("%1_%2").arg(kBoxes[c]).arg(row));
                text += box->isChecked() ? QString("VEAD").at(c) : QChar('-');
            }
            rows.append(text);
        }
        return rows.join(' ').toStdString();
    }
    // A click toggles, so the state on show decides whether a box is ticked or cleared. Unlike
    // setChecked it also emits clicked, as a user's click does.
    static void clickBox(QWidget* d, const QString& name) { d->findChild<QCheckBox*>(name)->click(); }
    static bool assignEnabled(QWidget* d) { return d->findChild<QPushButton*>("cmdAssigP")->isEnabled(); }
    QList<quint32> ownRights(const QString& user) {
        QList<quint32> all;
        for (const QString& table : DefinedTables())
            all.append(rights(user, table));
        return all;
    }
    QList<quint32> unionOf(const QStringList& groups) {
        QList<quint32> all;
        for (const QString& table : DefinedTables()) {
            // Starts at no rights and ORs in those of each group: R from one and R | U | I | D
            // from another give R | U | I | D. The tables run in the same order as in ownRights(),
            // so the two lists compare directly.
            quint32 r = 0;
            for (const QString& group : groups)
                r |= rights(group, table);
            all.append(r);
        }
        return all;
    }
};

const QStringList kClear(8, "----");
const QStringList kFull(8, "VEAD");

// The grid of the rows given, the others as in `rows`.
std::string With(QStringList rows, std::initializer_list<std::pair<int, const char*>> changes) {
    // `rows` is a copy, so kClear and kFull stay intact. Changing row 0 of kClear to "V-A-" gives
    // that text followed by seven times "----".
    for (const auto& [row, text] : changes)
        rows[row] = text;
    return rows.join(' ').toStdString();
}

struct BoxCase {
    const char* name;
    const char* group; // Night shows a clear grid, Admins a full one
    QStringList clicks;
    std::string expected;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of BoxCase; a
// failure then names the case instead of dumping its bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

// Rows 2, 3 and 4 depend on each other. Edit in row 2 brings Edit in row 3 and View in row 4,
// while Delete in row 3 brings Delete in row 2 and leaves row 4 alone. Clearing works backwards:
// without View in row 4, rows 2 and 3 lose Edit and Add but keep Delete. Add needs Edit in row 2,
// yet not in rows 0 and 4, where "V-A-" and "V-AD" are valid.
const BoxCase kBoxCases[] = {
    {"TickEditOfIRData", "Night", {"chkEdit_2"}, With(kClear, {{2, "VE--"}, {3, "VE--"}, {4, "V---"}})},
    {"TickAddOfIRAdministrative", "Night", {"chkAdd_3"}, With(kClear, {{2, "V---"}, {3, "VEA-"}, {4, "V---"}})},
    {"TickDeleteOfIRAdministrative", "Night", {"chkDelete_3"}, With(kClear, {{2, "V--D"}, {3, "V--D"}})},
    {"TickAddOfCommLog", "Night", {"chkAdd_0"}, With(kClear, {{0, "V-A-"}})},
    {"ClearViewOfPassAndID", "Admins", {"chkView_4"}, With(kFull, {{2, "V--D"}, {3, "V--D"}, {4, "----"}})},
    {"ClearEditOfIRData", "Admins", {"chkEdit_2"}, With(kFull, {{2, "V--D"}})},
    {"ClearEditOfPassAndID", "Admins", {"chkEdit_4"}, With(kFull, {{4, "V-AD"}})},
    {"ClearViewOfIRAdministrative", "Admins", {"chkView_3"}, With(kFull, {{2, "----"}, {3, "----"}})},
};

class BoxRules : public GroupPermissions, public ::testing::WithParamInterface<BoxCase> {};

} // namespace

TEST_P(BoxRules, FollowEveryChangeOfABox) {
    const BoxCase& c = GetParam();
    logIn("admin", "");
    openDialog("mnuSecurityPermissions", [&](QWidget* d) {
        choose(d, "lstName", c.group);
        for (const QString& box : c.clicks)
            clickBox(d, box);
        EXPECT_EQ(grid(d), c.expected);
    });
}

INSTANTIATE_TEST_SUITE_P(Clicks, BoxRules, ::testing::ValuesIn(kBoxCases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(GroupPermissions, AGroupIsShownAsItsRightsStandWhicheverGroupWasShownBefore) {
    administrator().SetPermissions("Night", "tblOffense", R);
    administrator().SetPermissions("Night", "tblICR", R | D);
    logIn("admin", "");
    openDialog("mnuSecurityPermissions", [&](QWidget* d) {
        EXPECT_EQ(items(d, "lstName"),
                  QStringList({"Admins", "Dispatch", "Officers", "Pass&ID", "Supervisors", "Night"}));
        EXPECT_EQ(d->findChild<QListWidget*>("lstName")->currentItem()->text(), "Admins");
        EXPECT_EQ(grid(d), With(kFull, {}));
        EXPECT_FALSE(assignEnabled(d));
        EXPECT_EQ(Modal::text(d, "lblCurrentUser"), "admin");
        EXPECT_EQ(Modal::text(d, "lblAdd_4"), "Pass & ID");
        choose(d, "lstName", "Night");
        EXPECT_TRUE(assignEnabled(d));
        EXPECT_EQ(grid(d), With(kClear, {{2, "V---"}, {3, "V--D"}}));
        // Night has left ticks in rows 2 and 3. They must be gone for Dispatch, whose own rights
        // tick rows 0, 1 and 4.
        choose(d, "lstName", "Dispatch");
        EXPECT_EQ(grid(d), With(kClear, {{0, "VEAD"}, {1, "VEAD"}, {4, "V---"}}));
    });
}

// The boxes show the rights that the group holds, whatever the rules between the boxes would make
// of them; Assign of what is shown writes back what was read, and writes no other group.
TEST_F(GroupPermissions, TheBoxesShowTheStoredRightsAndAssignOfThemChangesNothing) {
    administrator().SetPermissions("Night", "tblOffense", R | U | I | D);
    administrator().SetPermissions("Night", "tblICR", R | U | I);
    administrator().SetPermissions("Night", "tblReview", R | U | I);
    administrator().SetPermissions("Night", QStringList{"tblEnclosure", "tblPeople", "tblPeopleArrest",
                                                        "tblPeopleDescription", "tblPeopleOffense", "tblProperty"},
                                   R | U | I | D);
    logIn("admin", "");
    openDialog("mnuSecurityPermissions", [&](QWidget* d) {
        choose(d, "lstName", "Night");
        // A click on Add in row 3 would also tick View in row 4. Row 4 stays clear here because
        // Night holds nothing on the tables of kRoster, so loading must fill the boxes without
        // applying the click rules.
        EXPECT_EQ(grid(d), With(kClear, {{2, "VEAD"}, {3, "VEA-"}}));
        Modal::click(d, "cmdAssigP");
        EXPECT_EQ(grid(d), With(kClear, {{2, "VEAD"}, {3, "VEA-"}}));
    });
    EXPECT_EQ(rights("Night", "tblOffense"), R | U | I | D);
    EXPECT_EQ(rights("Night", "tblProperty"), R | U | I | D);
    EXPECT_EQ(rights("Night", "tblICR"), R | U | I);
    EXPECT_EQ(rights("Night", "tblReview"), R | U | I);
    EXPECT_EQ(rights("Night", "tblPERSONNEL"), 0u);
    EXPECT_EQ(rights("Users", "tblPERSONNEL"), 0u);
}

TEST_F(GroupPermissions, AssignBringsEveryMemberUpToDateShowingTheProgress) {
    addUser("ann", {"Night"});
    addUser("bob", {"Night"});
    // An administrator in the group shows that Assign leaves such a member's own rights alone. The
    // progress expected below fits two steps, ann and bob, although Night has three members.
    administrator().AddMember("admin", "Night");
    logIn("admin", "");
    QStringList progress;
    openDialog("mnuSecurityPermissions", [&](QWidget* d) {
        choose(d, "lstName", "Night");
        clickBox(d, "chkAdd_2");
        clickBox(d, "chkAdd_6");
        ASSERT_EQ(grid(d), With(kClear, {{2, "VEA-"}, {3, "VE--"}, {4, "V---"}, {6, "V-A-"}}));
        auto* label = d->findChild<QLabel*>("lblProcess");
        EXPECT_FALSE(label->isVisible());
        // Notes the label's text when it is painted, which proves that the progress reaches the
        // screen while Assign is still running. Repeated paints of one text count once, and
        // returning false lets the label paint as usual.
        struct Painted : QObject {
            QStringList* texts;
            bool eventFilter(QObject* o, QEvent* e) override {
                const QString text = static_cast<QLabel*>(o)->text();
                if (e->type() == QEvent::Paint && !text.isEmpty() && (texts->isEmpty() || texts->last() != text))
                    texts->append(text);
                return false;
            }
        } painted;
        painted.texts = &progress;
        label->installEventFilter(&painted);
        Modal::click(d, "cmdAssigP");
        label->removeEventFilter(&painted);
        EXPECT_FALSE(label->isVisible());
    });
    EXPECT_EQ(progress, QStringList({"0%", "50%", "100%"}));
    EXPECT_EQ(rights("Night", "tblOffense"), R | U | I);
    EXPECT_EQ(rights("Night", "tblICR"), R | U);
    EXPECT_EQ(rights("Night", "tblPERSONNEL"), R);
    EXPECT_EQ(rights("Night", "LEAVE"), R | I);
    EXPECT_EQ(rights("Users", "tblPERSONNEL"), 0u);
    for (const char* member : {"ann", "bob"})
        EXPECT_EQ(ownRights(member), unionOf({"Users", "Night"})) << member;
    // The administrators' own rights stay theirs.
    EXPECT_EQ(ownRights("admin"), QList<quint32>(DefinedTables().size(), kAdministratorRights));
}

TEST_F(GroupPermissions, AMemberKeepsTheRightsOfItsOtherGroupsAfterAssign) {
    addUser("dan", {"Dispatch", "Pass&ID"});
    administrator().MergeGroupPermissions("dan", DefinedTables(), true);
    administrator().SetPermissions("dan", "LEAVE", D); // given by no group
    logIn("admin", "");
    openDialog("mnuSecurityPermissions", [&](QWidget* d) {
        choose(d, "lstName", "Dispatch");
        Modal::click(d, "cmdAssigP");
    });
    // Dispatch gives just R on these tables; the rest comes from Pass&ID. Copying the assigned
    // group to dan instead of merging his groups would leave him with R.
    for (const QString& table : kRoster)
        EXPECT_EQ(rights("dan", table), R | U | I | D) << table.toStdString();
    // The extra D on LEAVE must be gone as well: the union replaces what dan held and is not added
    // to it.
    EXPECT_EQ(ownRights("dan"), unionOf({"Users", "Dispatch", "Pass&ID"}));
}

TEST_F(GroupPermissions, AFailedAssignLeavesTheFileAsItWasAndIsReportedOnce) {
    addUser("ann", {"Night"});
    addUser("bob", {"Night"});
    // The failure comes at a late write, so rights written before it must be rolled back for the
    // file to match `before`.
    failLastRightsWrite("bob");
    logIn("admin", "");
    const QStringList before = workgroupRows();
    openDialog("mnuSecurityPermissions", [&](QWidget* d) {
        choose(d, "lstName", "Night");
        clickBox(d, "chkAdd_5");
        answerError();
        Modal::click(d, "cmdAssigP");
        EXPECT_FALSE(d->findChild<QLabel*>("lblProcess")->isVisible());
        EXPECT_EQ(items(d, "lstName"), AccountList("Group"));
        EXPECT_EQ(grid(d), With(kClear, {{5, "V-A-"}}));
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("SPermission - cmdAssigP_Click")) << errors[0].toStdString();
    EXPECT_EQ(workgroupRows(), before);
}
