// A member of the group Officers alone, made through Configure > Security as an administrator
// makes one, signs on, opens the ICR list and adds a report; the administrator then sees in the
// Permissions window the rights that the group and its member hold, and Assign of what is shown
// changes no right.
#include "support/filequery.h"
#include "support/runningprogram.h"

#include "core/data/state.h"
#include "core/security/workgroup.h"
#include "core/ui/DataGrid.h"
#include "icr/editor/frmICRAdd.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

class OfficerInProgram : public RunningProgram {
protected:
    // Every right held, one account and table a line; a table without a right holds none.
    std::string permissions() {
        return QueryFile(folder->file("trelkano.mdw"),
                         "SELECT Account, lower(TableName), Rights FROM Permissions WHERE Rights <> 0 ORDER BY 1, 2")
            .rows.join('\n')
            .toStdString();
    }
    quint32 ownRights(const QString& account, const QString& table) {
        return QueryFile(folder->file("trelkano.mdw"),
                         "SELECT Rights FROM Permissions WHERE Account = ? AND TableName = ? COLLATE NOCASE",
                         {account, table})
            .rows.value(0)
            .toUInt();
    }
};

// The grid of the Permissions window as one text per row: "V", "E", "A", "D" for a ticked box.
std::string PermissionGrid(QWidget* d) {
    QStringList rows;
    for (int row = 0; row < 8; ++row) {
        QString text;
        for (int c = 0; c < 4; ++c) {
            const char* names[] = {"chkView", "chkEdit", "chkAdd", "chkDelete"};
            auto* box = User::find<QCheckBox>(d, QString("%1_%2").arg(names[c]).arg(row));
            text += box->isChecked() ? QString("VEAD").at(c) : QChar('-');
        }
        rows << text;
    }
    return rows.join(' ').toStdString();
}

TEST_F(OfficerInProgram, AnOfficerAddsAReportAndThePermissionsWindowShowsTheRightsHeld) {
    User::nextDialog([](QWidget* users) {
        User::nextDialog([](QWidget* add) {
            User::type(User::find(add, "txtAdd"), "patrol");
            User::press(add, "cmdOK");
        });
        User::press(users, "cmdNewU");
        auto* groups = User::find<QListWidget>(users, "lstGroupAva");
        const QList<QListWidgetItem*> officers = groups->findItems("Officers", Qt::MatchExactly);
        ASSERT_EQ(officers.size(), 1);
        User::clickCell(groups, groups->row(officers[0]), 0);
        User::press(users, "cmdAdd");
        User::press(users, "cmdCloseU");
    });
    User::menu("Configure/Security/Users");
    ASSERT_TRUE(User::dialogsDone());

    ASSERT_TRUE(signOnAgain("patrol", "2468"));
    // The roster is not the officers' to read: its look-up stays empty and finds nobody by the SSN.
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr) << "the ICR list did not open";
    EXPECT_EQ(list->objectName(), "frmICR");
    User::nextDialog([](QWidget* d) {
        auto* editor = static_cast<frmICRAdd*>(d);
        DataGrid* g = editor->dbgdComplainant;
        User::reveal(g->viewport(), g->visualRect(g->model()->index(0, g->column("SSN"))).center());
        User::typeInCell(g, 0, g->column("SequenceNo"), "1");
        User::typeInCell(g, 0, g->column("SSN"), "123-45-6789");
        User::typeInCell(g, 0, g->column("LastName"), "COMPTON");
        User::reveal(editor->cmdOK);
        User::press(editor->cmdOK);
    });
    User::press(list, "cmdAdd");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(value("SELECT count(*) FROM tblICR"), "1");
    EXPECT_EQ(rows("SELECT SSN, LastName FROM tblPeople"), QStringList{"123-45-6789|COMPTON"});

    ASSERT_TRUE(signOnAgain("admin", ""));
    EXPECT_EQ(ownRights("patrol", "tblOffense"), Rights::Read | Rights::Update | Rights::Insert | Rights::Delete);
    EXPECT_EQ(ownRights("patrol", "tblICR"), Rights::Read | Rights::Update | Rights::Insert);
    EXPECT_EQ(ownRights("patrol", "tblPERSONNEL"), 0u);
    const std::string before = permissions();
    User::nextDialog([](QWidget* d) {
        auto* groups = User::find<QListWidget>(d, "lstName");
        User::clickCell(groups, groups->row(groups->findItems("Officers", Qt::MatchExactly).value(0)), 0);
        EXPECT_EQ(PermissionGrid(d), "---- ---- VEAD VEA- ---- ---- ---- ----");
        User::press(d, "cmdAssigP");
        EXPECT_EQ(PermissionGrid(d), "---- ---- VEAD VEA- ---- ---- ---- ----");
        User::press(d, "cmdCloseP");
    });
    User::menu("Configure/Security/Permissions");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(permissions(), before);
}

} // namespace
