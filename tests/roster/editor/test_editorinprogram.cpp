/*
 * Seeds one person with two rows in each of four register tables, then works the program's windows
 * through typed text and pressed buttons. A table of cases holds, per register, the rows to seed,
 * the entries to make and the values expected back, so one loop serves all four. Results are read
 * from two places: the columns in the database and the text of the printed PDF. A second test
 * measures the open page instead, with a walk over its widgets that returns its findings as
 * sentences, so an empty list means that everything fits.
 */
#include "support/pdftext.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"
#include "rosteredit.h"

#include "core/data/database.h"
#include "core/ui/DataGrid.h"
#include "roster/editor/frmPersonnelAdd.h"
#include "roster/editor/headingstrip.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTableView>
#include <QTest>

// The person editor as a user meets it: opened from the personnel roster on a person with rows in
// the four registers; each grid's row button opens the register's dialog on its row, which stores
// every field and prints the row's card; the page shows every label and box whole.

namespace {

// What a window shows cut off: each visible label, check box, option button, box and combo whose
// text is wider than the room its control gives it, each visible control that reaches out of the
// widget holding it (the page of a scroll area excepted: it scrolls), and each one that lies over
// another of the same holder (the parts of a scroll area excepted).
QStringList CutOff(QWidget* window) {
    QStringList cut;
    // Names a widget for the findings: its object name, else a label's text in quotes, else the
    // class name, so that unnamed labels can still be told apart.
    const auto name = [](const QWidget* w) {
        if (!w->objectName().isEmpty())
            return w->objectName();
        if (auto* label = qobject_cast<const QLabel*>(w))
            return '"' + label->text() + '"';
        return QString(w->metaObject()->className());
    };
    // Adds a finding when the text is wider than its room; a text that fits to the pixel passes.
    const auto note = [&](QWidget* w, const QString& text, int advance, int room) {
        if (advance > room)
            cut << QString("%1 shows \"%2\" in %3 of %4 pixels").arg(name(w), text).arg(room).arg(advance);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility is taken relative to the window, so a control on a hidden page is skipped.
        // Child windows such as popups have their own geometry and are skipped too.
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const QFontMetrics fm(w->font());
        QWidget* parent = w->parentWidget();
        // Qt gives the viewport of a scroll area this object name. The page inside may be larger
        // than the viewport, so reaching out of it is no finding there.
        const bool scrolls = parent && parent->objectName() == "qt_scrollarea_viewport";
        if (parent && !scrolls && !parent->rect().contains(w->geometry()))
            cut << QString("%1 lies outside %2").arg(name(w), name(parent));
        if (parent && !qobject_cast<QAbstractScrollArea*>(parent)) {
            // Children come in a fixed order and the loop stops at the widget itself, so an
            // overlapping pair is reported once, by its later member.
            for (QObject* o : parent->children()) {
                if (o == w)
                    break;
                auto* sibling = qobject_cast<QWidget*>(o);
                if (sibling && sibling->isVisibleTo(window) && !sibling->isWindow() &&
                    sibling->geometry().intersects(w->geometry()))
                    cut << QString("%1 lies over %2").arg(name(w), name(sibling));
            }
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // The markup of a rich text would be measured as if it were shown, so such labels are
            // left out, as are empty ones.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            // An indent of -1, Qt's default, means none was set; taking the larger of it and 0
            // keeps it from adding room. A contents width of 100 with margin 2 and indent -1
            // leaves 96.
            const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            // A wrapping label can break at blanks, so its words are measured one by one, each
            // against the full width. Its height is not looked at.
            const QStringList parts =
                label->wordWrap() ? label->text().split(' ', Qt::SkipEmptyParts) : QStringList{label->text()};
            for (const QString& part : parts)
                note(w, part, fm.horizontalAdvance(part), room);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            // The style's contents rectangle leaves out the tick or option mark, which differs
            // between the two kinds of button.
            const QRect contents = button->style()->subElementRect(
                qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt,
                button);
            // The mark of a keyboard shortcut takes no width on the screen, so it is removed
            // before measuring.
            const QString text = QString(button->text()).remove('&');
            note(w, text, fm.horizontalAdvance(text), contents.width());
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            const QString text = QString(push->text()).remove('&');
            // An icon takes its own width and 4 pixels of gap from the room for the text; a button
            // without one loses nothing.
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            note(w, text, fm.horizontalAdvance(text) + icon,
                 push->width() - 2 * push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push));
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            QStyleOptionFrame opt;
            opt.initFrom(box);
            // A box without a frame gets line width 0, otherwise the style would take a frame away
            // that is not drawn.
            opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
            const QRect contents =
                box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
            // The displayed text counts, with any input mask, not the bare value. Four more pixels
            // are held back, so a text that just reaches the edge of the contents is already a
            // finding.
            note(w, box->displayText(), fm.horizontalAdvance(box->displayText()), contents.width() - 4);
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
            // An editable combo is passed over here because its inner line edit is a child widget
            // of its own and is measured by the branch above.
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
            note(w, combo->currentText(), fm.horizontalAdvance(combo->currentText()), field.width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            note(w, group->title(), fm.horizontalAdvance(group->title()), group->width() - 2 * fm.averageCharWidth());
        }
    }
    return cut;
}

// A control of a dialog and what the user puts into it: a text typed over the box's (or the
// combo's) text, or a box ticked.
struct Entry {
    // Tick presses the control and ignores the text. A press toggles, so the box must be unticked
    // beforehand.
    enum How { Type, Tick };
    QString control;
    How how;
    QString text;
};

// A register with the person's row to edit (seeded) and a newer row above it in the grid (newer,
// its marker column "NEWER"), which the dialog leaves alone.
struct RegisterCase {
    // Object name of the register's grid in the editor.
    QString grid;
    QString table;
    // The table's key column. The seeded row is inserted first, so it is the one with the lowest
    // key.
    QString key;
    QVariantMap seeded;
    QString marker;
    // Further columns of the newer row. Where the seeded row has a DATE of 2001, this one gets
    // 2010, which puts it on top of the grid.
    QVariantMap newer;
    QList<Entry> entries;
    // The columns after the dialog's OK, as the database gives them, and the card's values.
    QString columns;
    // The expected values in the order of the columns above, separated by a bar.
    QString stored;
    // Words looked for one at a time in the card's text. A rank and a name are separate words, so
    // the gap between them on the card does not matter.
    QStringList card;
};

// Built on the first call and kept for the rest of the run, so the reference stays valid and both
// the seeding and the tests see the same cases.
const QList<RegisterCase>& Registers() {
    // Typed and stored forms differ for some fields. The box chkStyle_8 is stored as 9, one more
    // than its number, in place of the seeded 1. A date typed as 20050105 comes back as
    // 2005-01-05, and a time typed as 0930 as 09:30 on 1899-12-30, the day that carries bare
    // times. The seeded OLD values show up in the comparison if a field is not overwritten.
    static const QList<RegisterCase> cases = {
        {"dbgdVehicles",
         "tblVEHICLE",
         "VID",
         {{"VehPlate", "OLD1"}, {"VehVIN", "OLDVIN"}, {"VehStyle", 1}, {"TRANSFER", "2001-01-01"}},
         "VehPlate",
         {},
         {{"txtVehicle_0", Entry::Type, "D4471"},
          {"txtVehicle_1", Entry::Type, "0612"},
          {"txtVehicle_2", Entry::Type, "1999"},
          {"cmbVehicle_0", Entry::Type, "FORD"},
          {"txtVehicle_3", Entry::Type, "TAURUS"},
          {"chkStyle_8", Entry::Tick, ""},
          {"txtVehicle_4", Entry::Type, "HEARSE"},
          {"cmbVehicle_1", Entry::Type, "BLU"},
          {"txtVehicle_5", Entry::Type, "XYZ123"},
          {"txtVehicle_6", Entry::Type, "VA"},
          {"txtVehicle_7", Entry::Type, "1FAFP52U0XG123456"},
          {"txtAdd1_0", Entry::Type, "20050105"}},
         "DECAL, EXPIRE, VehYear, VehMake, VehModel, VehStyle, VehStyleOther, VehColor, VehPlate, VehState, VehVIN, "
         "TRANSFER",
         "D4471|0612|1999|FORD|TAURUS|9|HEARSE|BLU|XYZ123|VA|1FAFP52U0XG123456|2005-01-05",
         // The VIN's box ends at the card's right side, 13 characters on.
         {"D4471", "0612", "1999", "FORD", "TAURUS", "HEARSE", "BLU", "XYZ123", "VA", "1FAFP52U0XG12"}},
        {"dbgdWeapons",
         "WEAPONS",
         "WID",
         {{"REG_NO", "OLD2"}, {"REMARKS", "OLDREMARK"}, {"DATE", "2001-01-01"}},
         "REG_NO",
         {{"DATE", "2010-01-01"}},
         {{"txtWeapon_0", Entry::Type, "R7781"},
          {"txtWeapon_1", Entry::Type, "RIFLE"},
          {"txtWeapon_2", Entry::Type, "SN55012"},
          {"txtWeapon_3", Entry::Type, "SCOPED"},
          {"txtAdd1_0", Entry::Type, "20040203"}},
         "REG_NO, DESCRIP, SERIAL_NO, REMARKS, DATE",
         "R7781|RIFLE|SN55012|SCOPED|2004-02-03",
         {"R7781", "RIFLE", "SN55012", "SCOPED"}},
        {"dbgdTraffic",
         "TRAFFIC",
         "TID",
         {{"CIT_NO", "OLD3"}, {"REMARKS", "OLDREMARK"}, {"OFFICER", "OLDCOP"}, {"DATE", "2001-01-01"}},
         "CIT_NO",
         {{"DATE", "2010-01-01"}},
         {{"txtAdd1_0", Entry::Type, "20030405"},
          {"txtAdd1_1", Entry::Type, "0930"},
          {"txtTraffic_0", Entry::Type, "C9921"},
          {"txtTraffic_1", Entry::Type, "SPEEDING"},
          {"txtTraffic_4", Entry::Type, "4"},
          {"txtTraffic_2", Entry::Type, "GATE3"},
          {"txtTraffic_3", Entry::Type, "WARNED"},
          {"cmbTraffic_0", Entry::Type, "SGT ADAMS"}},
         "DATE, TIME, CIT_NO, OFFENSE, POINTS, LOCATION, REMARKS, OFFICER",
         "2003-04-05|1899-12-30 09:30:00|C9921|SPEEDING|4|GATE3|WARNED|SGT ADAMS",
         {"C9921", "SPEEDING", "GATE3", "WARNED", "SGT", "ADAMS"}},
        {"dbgdInterview",
         "INTERVW",
         "IID",
         {{"SITUATION", "OLD4"}, {"REASON", "OLDREASON"}, {"OFFICER", "OLDCOP"}, {"DATE", "2001-01-01"}},
         "SITUATION",
         {{"DATE", "2010-01-01"}},
         {{"txtInterview_0", Entry::Type, "LOITERING"},
          {"txtInterview_1", Entry::Type, "WAITING"},
          {"cmbInterview_0", Entry::Type, "SGT ADAMS"},
          {"txtInterview_2", Entry::Type, "RELEASED"},
          {"txtInterview_3", Entry::Type, "PIER7"},
          {"txtAdd1_0", Entry::Type, "20020607"},
          {"txtAdd1_1", Entry::Type, "1415"}},
         "SITUATION, REASON, OFFICER, REMARKS, INTERVWAT, DATE, TIME",
         "LOITERING|WAITING|SGT ADAMS|RELEASED|PIER7|2002-06-07|1899-12-30 14:15:00",
         {"LOITERING", "WAITING", "SGT", "ADAMS", "RELEASED", "PIER7"}},
    };
    return cases;
}

// Holds the person and register rows that both tests start from, and reads the edited row back.
class PersonEditorInProgram : public RunningProgram {
protected:
    void beforeStart() override {
        // The person comes first, because the register rows below need the new key as their PID.
        pid = store("INSERT INTO tblPERSONNEL (Grade, FirstName, LastName) VALUES ('E5', 'ANN', 'ROSS')");
        // These three lookup rows match what the cases later type into the make, colour and
        // officer combos.
        store("INSERT INTO tblTypeMake (MAKE) VALUES ('FORD')");
        store("INSERT INTO tblTypeColor (CODE, Description) VALUES ('BLU', 'BLUE')");
        store("INSERT INTO OFFICER (RATE, LNAME) VALUES ('SGT', 'ADAMS')");
        for (const RegisterCase& r : Registers()) {
            QVariantMap newer = r.newer;
            newer.insert(r.marker, "NEWER");
            // The order matters: the seeded row must get the lower key, which edited() relies on.
            // The loop works on copies, so adding the PID leaves the shared cases as they are.
            for (QVariantMap columns : {r.seeded, newer}) {
                columns.insert("PID", pid);
                // One placeholder per column. The map gives its keys and its values in the same
                // order, so names and bound values line up.
                const QStringList marks(columns.size(), "?");
                store("INSERT INTO " + r.table + " (" + columns.keys().join(", ") + ") VALUES (" + marks.join(", ") +
                          ")",
                      columns.values());
            }
        }
    }

    // The edited row's columns, as the database holds them.
    QString edited(const RegisterCase& r) {
        // Finds the row by its lowest key and not by its old marker, since the dialog overwrites
        // the marker.
        return rows("SELECT " + r.columns + " FROM " + r.table + " WHERE " + r.key + " = (SELECT MIN(" + r.key +
                    ") FROM " + r.table + ")")
            .join("\n");
    }

    // No key is passed: the one seeded person is the first.
    void edit(const std::function<void(frmPersonnelAdd*)>& act) { EditFirstPerson(act); }

    // All four registers print to this one path, so a card is read before the next register's
    // dialog prints.
    QString pdf() const { return folder->file("card.pdf"); }


    qint64 pid = 0;
};

// Goes through the registers one after another in a single editor session, and checks the stored
// rows twice: right after each dialog's OK and again after the editor's own OK.
TEST_F(PersonEditorInProgram, EachRowButtonOpensItsRowWhoseDialogStoresEveryFieldAndPrintsTheCard) {
    edit([&](frmPersonnelAdd* editor) {
        for (const RegisterCase& r : Registers()) {
            SCOPED_TRACE(r.table.toStdString());
            auto* grid = User::find<DataGrid>(editor, r.grid);
            // A failing ASSERT leaves the lambda and not the test, so the database checks below
            // still run.
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(grid->Rows(), 2);
            // With the newer row on top, the row to edit has index 1. A button that opened the
            // first row instead of its own would be noticed.
            EXPECT_EQ(grid->model()->index(0, grid->column(r.marker)).data().toString(), "NEWER");
            const QModelIndex more = grid->model()->index(1, grid->column("more"));
            // The page may be scrolled away from the grid, so the cell is brought into view before
            // it is clicked.
            User::reveal(grid->viewport(), grid->visualRect(more).center());
            QString cardText;
            // What to do in the dialog is set before the click that opens it. The text of the card
            // is handed out by reference and compared after the click has returned.
            User::nextDialog([&](QWidget* d) {
                for (const Entry& e : r.entries) {
                    QWidget* control = User::find(d, e.control);
                    if (e.how == Entry::Tick)
                        User::press(control);
                    else
                        User::retype(control, e.text);
                }
                // The answer to the preview must be ready before the print button is pressed.
                // Printing comes before OK, so the card has to show what was typed in this dialog.
                PrintNextPreviewToPdf(pdf());
                User::press(d, "cmdPrint");
                cardText = PdfLayoutText(pdf());
                User::press(d, "cmdOK");
            });
            User::clickCell(grid, 1, grid->column("more"));
            for (const QString& word : r.card)
                EXPECT_TRUE(cardText.contains(word)) << word.toStdString() << " not in\n" << cardText.toStdString();
            // The person's last name is not among the entries, so finding it shows that the card
            // also takes data from the person's record.
            EXPECT_TRUE(cardText.contains("ROSS")) << cardText.toStdString();
            EXPECT_EQ(edited(r).toStdString(), r.stored.toStdString());
        }
        // The editor's OK may lie outside the visible part of the page by now.
        User::reveal(editor->cmdOK);
        User::press(editor->cmdOK);
    });
    // Saving the person must not write older values over what the dialogs stored.
    for (const RegisterCase& r : Registers()) {
        EXPECT_EQ(edited(r).toStdString(), r.stored.toStdString());
        // Exactly one row still carries the marker: the neighbouring row was neither changed,
        // deleted nor doubled.
        EXPECT_EQ(value("SELECT COUNT(*) FROM " + r.table + " WHERE " + r.marker + " = 'NEWER'"), "1")
            << r.table.toStdString();
    }
    // OK updates the person and adds no second one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM tblPERSONNEL"), "1");
}

// Looks at the layout only; no field is changed before the editor is closed.
TEST_F(PersonEditorInProgram, ThePageShowsEveryLabelAndBoxWholeAndTheHeadingsOverTheirColumns) {
    edit([&](frmPersonnelAdd* editor) {
        // At the size it opens at on this screen; the walk of every window looks at it on the other
        // screen sizes.
        {
            // Comparing the joined findings with an empty text prints all of them on failure, not
            // just how many there were.
            EXPECT_EQ(CutOff(editor).join("\n").toStdString(), "");
            // The page must be at least as wide as the viewport that shows it, so no bare strip is
            // left at its side.
            EXPECT_GE(editor->fraMain->width(), editor->picMain->viewport()->width());
            for (HeadingStrip* heading : editor->headings) {
                // A heading strip and its grid sit in the same holder, which is how the two are
                // paired.
                const auto* grid = heading->parentWidget()->findChild<DataGrid*>();
                ASSERT_NE(grid, nullptr);
                // The visible columns from left to right. The i-th heading is compared with the
                // i-th of these, so hidden columns must not be counted.
                QList<int> columns;
                for (int c = 0; c < grid->model()->columnCount(); ++c) {
                    if (!grid->isColumnHidden(c))
                        columns << c;
                }
                // At least one visible column has no heading. The check also keeps the index into
                // the columns below in range.
                ASSERT_LT(heading->names().size(), columns.size()) << heading->objectName().toStdString();
                for (int i = 0; i < heading->names().size(); ++i) {
                    QLabel* name = heading->names()[i];
                    // Heading and grid are different widgets, so both positions are turned into
                    // the editor's coordinates before they are compared.
                    const int column =
                        grid->viewport()->mapTo(editor, QPoint(grid->columnViewportPosition(columns[i]), 0)).x();
                    const int left = name->mapTo(editor, QPoint(0, 0)).x();
                    // Up to 4 pixels either way are allowed: for a column at 120, a heading from
                    // 116 to 124 passes.
                    EXPECT_NEAR(left, column, 4) << name->text().toStdString();
                    // A heading wider than its column would run over the next one.
                    EXPECT_LE(name->width(), grid->columnWidth(columns[i])) << name->text().toStdString();
                }
            }
        }
        User::key(editor, Qt::Key_Escape);
    });
}

} // namespace
