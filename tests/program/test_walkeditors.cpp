#include "walker.h"

#include "core/data/tabledefs.h"
#include "core/security/workgroup.h"

#include "core/ui/DataGrid.h"

#include <QApplication>
#include <QSet>
#include <QTableView>

// The two editors walked to the last level: the incident report editor on a report with a row in
// every grid (and one offense for each of the offense dialog's sub-dialogs), the same report
// read-only as a user who is no administrator meets it once it was submitted, and the person
// editor on a person with a row in each register.

namespace {

constexpr auto kWalkIncidNo = "261218000001";
// An offense description that takes two lines where the property dialog shows it, and more than
// the offense grid's column.
constexpr auto kWalkLongDescription = "Damage to the fence and the gate of the north car park";

class WalkEditors : public WalkingProgram {
protected:
    // Opens the list of the menu item and chooses the row that shows the text.
    QWidget* openListAt(const QString& menuItem, const QString& rowText) {
        User::menu(menuItem);
        QWidget* list = User::activeWindow();
        EXPECT_NE(list, nullptr);
        auto* grid = User::find<QTableView>(list, "grdMain");
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QString shown = grid->model()->index(row, column).data().toString();
                if (!grid->isColumnHidden(column) && shown.startsWith(rowText, Qt::CaseInsensitive)) {
                    User::clickCell(grid, row, column);
                    return list;
                }
            }
        }
        ADD_FAILURE() << "no row " << rowText.toStdString();
        return list;
    }

    // Walks in depth what the list's Edit opens on the row that shows the text.
    void walkEditOf(const QString& menuItem, const QString& rowText, const QString& path, int dialogs) {
        walker().allowCut(kWalkLongDescription);
        QWidget* list = openListAt(menuItem, rowText);
        walker().walkDeep(path, [&] { User::press(list, "cmdEdit"); });
        CloseList(list);
        expectWalked();
        EXPECT_GE(walker().visited().size(), dialogs);
    }

    // Opens the editor of the list's row and goes through it with the keyboard alone: Tab from
    // the control that has the focus on until OK, and once round from OK to OK, then Shift+Tab
    // once round; every grid is passed each way. Ctrl+Tab and Ctrl+Shift+Tab leave each grid from
    // its first cell. Then the editor is looked at: each box the focus left shows its start.
    void tabThroughEditOf(const QString& menuItem, const QString& rowText, const QString& path,
                          const QString& closer = "cmdCancel") {
        QWidget* list = openListAt(menuItem, rowText);
        User::nextDialog([&](QWidget* editor) {
            QList<DataGrid*> grids;
            for (DataGrid* grid : editor->findChildren<DataGrid*>()) {
                if (grid->isVisibleTo(editor) && grid->isEnabled())
                    grids << grid;
            }
            ASSERT_FALSE(grids.isEmpty());
            QWidget* ok = User::find(editor, "cmdOK");
            const auto gridOf = [&](QWidget* focus) -> DataGrid* {
                for (DataGrid* grid : grids) {
                    if (focus && (focus == grid || grid->isAncestorOf(focus)))
                        return grid;
                }
                return nullptr;
            };
            // Presses the key until the focus is on OK; the grids passed on the way.
            const auto tabToOk = [&](Qt::KeyboardModifiers modifiers, const QString& way) {
                QSet<DataGrid*> passed;
                for (int press = 0; press < 3000; ++press) {
                    User::key(editor, Qt::Key_Tab, modifiers);
                    QWidget* focus = QApplication::focusWidget();
                    if (focus == ok)
                        return passed;
                    if (DataGrid* grid = gridOf(focus))
                        passed << grid;
                }
                ADD_FAILURE() << path.toStdString() << ": " << way.toStdString() << " does not reach OK; the focus stays on "
                              << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                              : std::string("nothing"));
                return passed;
            };
            tabToOk(Qt::NoModifier, "Tab");
            for (const auto& [modifiers, way] : {std::pair(Qt::KeyboardModifiers(Qt::NoModifier), "Tab"),
                                                 std::pair(Qt::KeyboardModifiers(Qt::ShiftModifier), "Shift+Tab")}) {
                const QSet<DataGrid*> passed = tabToOk(modifiers, way);
                for (DataGrid* grid : grids)
                    EXPECT_TRUE(passed.contains(grid)) << path.toStdString() << ": " << way << " never reaches "
                                                       << grid->objectName().toStdString();
            }
            for (DataGrid* grid : grids) {
                for (const auto modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                             Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
                    int column = 0;
                    while (column < grid->model()->columnCount() &&
                           (grid->isColumnHidden(column) || grid->isButton(column)))
                        ++column;
                    User::clickCell(grid, 0, column);
                    User::key(grid, Qt::Key_Tab, modifiers);
                    EXPECT_NE(gridOf(QApplication::focusWidget()), grid)
                        << path.toStdString() << ": " << (modifiers & Qt::ShiftModifier ? "Ctrl+Shift+Tab" : "Ctrl+Tab")
                        << " stays in " << grid->objectName().toStdString();
                }
            }
            walker().look(path + " tabbed through", editor);
            User::reveal(User::find(editor, closer));
            User::press(editor, closer);
        });
        User::press(list, "cmdEdit");
        EXPECT_TRUE(User::dialogsDone());
        CloseList(list);
        expectWalked();
    }

    // A report with a row in each grid: offenses of burglary (with a property item), of drugs
    // (with a drug), of aggravated assault and of damage (with a long description).
    void storeReport(const QString& submitted) {
        const qint64 id = store("INSERT INTO tblICR (IncidNo, ORI, ReportType, ReceivedDate, SubmittedDate, Narrative) "
                                "VALUES (?, 'N0001', 1, '2026-12-18', ?, 'The gate was found open at dawn.')",
                                {kWalkIncidNo, submitted.isEmpty() ? QVariant() : QVariant(submitted)});
        const auto person = [&](const QString& type, const QString& last) {
            return store("INSERT INTO tblPeople (IncidID, Type, SequenceNo, SSN, LastName, FirstName, Grade, "
                         "DutyStation, BadgeNo, DOB, Sex, Race, Ethnicity, Residency, Incidents, OtherType) VALUES "
                         "(?, ?, '1', '222-33-4444', ?, 'Pat', 'SGT', 'Alpha Station', '1234567890', '1990-06-30', "
                         "'U', 'W', 'N', 'N', 1234, 'I')",
                         {id, type, last});
        };
        for (const QString& type : {"C", "V", "S", "O", "P"}) {
            const qint64 id = person(type, "Carver-" + type);
            if (type == "V" || type == "O")
                store("INSERT INTO tblPeopleOffense (PersonID, Offense01, Offense02, Offense03) VALUES "
                      "(?, '220', '35A', '13A')",
                      {id});
        }
        struct Offense {
            const char* code;
            const char* description;
        };
        int number = 0;
        for (const Offense& o : {Offense{"220", "Burglary of room 3 & safe"}, Offense{"35A", "Drug possession"},
                                 Offense{"13A", "Aggravated assault"}, Offense{"290", kWalkLongDescription}}) {
            const qint64 offense =
                store("INSERT INTO tblOffense (IncidID, OffenseNo, Basis, OffenseCode, OffenseDescription, AC, "
                      "Address) VALUES (?, ?, 'F', ?, ?, 'C', 'Building 3, Main Street')",
                      {id, ++number, o.code, o.description});
            store("INSERT INTO tblProperty (OffenseID, PropertyCode, LossType, Qty, PropertyDescription, MakeModel, "
                  "Value, Owner, Recovered, Drug1, DrugQty1, DrugUnits1) VALUES (?, '10', 1, 1, 'Safe', "
                  "'Ford Ranger', 2500000, 'V', '2026-12-18', 'E', 12345678, 'GM')",
                  {offense});
        }
        store("INSERT INTO tblEnclosure (IncidID, EnclNo, Description) VALUES (?, 1, 'Photo of the gate')", {id});
    }

};

class WalkIcrEditor : public WalkEditors {
protected:
    void beforeStart() override { storeReport({}); }
};

TEST_F(WalkIcrEditor, EveryRowButtonAndWhatItOpens) {
    walkEditOf("VORNA/ICRs...", kWalkIncidNo, "ICR editor", 20);
}

// A user who is no administrator may only read a report submitted before today.
class WalkReadOnlyIcrEditor : public WalkEditors {
protected:
    void beforeStart() override {
        storeReport("2026-01-05");
        store("INSERT INTO tblICR (IncidNo, Password) VALUES ('261218000002', 'not the hash of anything')");
        Workgroup workgroup(folder->file("trelkano.mdw"));
        workgroup.SignOn("admin", "");
        workgroup.AddUser("reader", "1234");
        workgroup.AddMember("reader", "Users");
        QStringList tables;
        for (int t = 0; t < kTableCount; ++t)
            tables << gTableDefs[t].Name;
        workgroup.SetPermissions("reader", tables, Rights::Read | Rights::Insert | Rights::Update | Rights::Delete);
        account = "reader";
        password = "1234";
    }
};

TEST_F(WalkReadOnlyIcrEditor, EveryRowButtonAndWhatItOpens) {
    walkEditOf("VORNA/ICRs...", kWalkIncidNo, "read-only ICR editor", 20);
}

// A report with a password asks this user for it.
TEST_F(WalkReadOnlyIcrEditor, PasswordPrompt) {
    QWidget* list = openListAt("VORNA/ICRs...", "261218000002");
    User::nextDialog([&](QWidget* prompt) {
        walker().look("password prompt", prompt);
        User::press(prompt, "cmdOK");
    });
    User::press(list, "cmdEdit");
    EXPECT_TRUE(User::dialogsDone());
    CloseList(list);
    expectWalked(1);
}

TEST_F(WalkIcrEditor, TabLeavesEveryGrid) {
    tabThroughEditOf("VORNA/ICRs...", kWalkIncidNo, "ICR editor");
}

class WalkPersonEditor : public WalkEditors {
protected:
    void beforeStart() override {
        const qint64 pid = store("INSERT INTO tblPERSONNEL (LastName, FirstName, SSN, Grade, DutyStation, UIC, SEX, "
                                 "DOB, ARR_DATE, Exp_Date) VALUES ('Carmichael', 'Pat', '222-33-4444', 'SGT', "
                                 "'Alpha Station', 'A0001', 'U', '1990-06-30', '2026-12-18', '2026-12-18')");
        store("INSERT INTO tblVEHICLE (PID, DECAL, EXPIRE, VehYear, VehMake, VehModel, VehStyle, VehColor, VehPlate, "
              "VehState, TRANSFER) VALUES (?, '12345678', '1226', '2024', 'Chevrolet', 'Silverado', 1, 'Maroon', "
              "'ABC1234', 'VA', '2026-12-18')",
              {pid});
        store("INSERT INTO TRAFFIC (PID, DATE, TIME, CIT_NO, OFFENSE, LOCATION, OFFICER, POINTS) VALUES (?, "
              "'2026-12-18', '1899-12-30 14:30:00', 'C-1234', 'Speeding', 'Main Gate', 'Baker', 3)",
              {pid});
        store("INSERT INTO WEAPONS (PID, REG_NO, DATE, DESCRIP, SERIAL_NO) VALUES (?, 'W-1234', '2026-12-18', "
              "'Rifle', 'SN-998877')",
              {pid});
        store("INSERT INTO INTERVW (PID, DATE, TIME, SITUATION, REASON, OFFICER, INTERVWAT) VALUES (?, "
              "'2026-12-18', '1899-12-30 14:30:00', 'Loitering', 'Waiting for a ride', 'Baker', 'Main Gate')",
              {pid});
    }
};

TEST_F(WalkPersonEditor, EveryRowButtonAndWhatItOpens) {
    walkEditOf("VORNA/Personnel/Personnel Roster...", "Carmichael", "person editor", 5);
}

TEST_F(WalkPersonEditor, TabLeavesEveryGrid) {
    // The editor is left by its OK, which asks nothing.
    tabThroughEditOf("VORNA/Personnel/Personnel Roster...", "Carmichael", "person editor", "cmdOK");
}

} // namespace
