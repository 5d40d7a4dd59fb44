// A chosen value and a caption are shown whole: a closed drop-down box shows its value whole or
// holds it whole in its tip, and every label shows its whole caption, none of them over another
// control.
#include "icr/editor/icradd.h"
#include "support/runningprogram.h"
#include "support/textfit.h"

#include "core/ui/DataGrid.h"
#include "icr/editor/frmICRAdd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolTip>

namespace {

// The texts of the dialog's boxes that their closed box cuts and their tip does not hold whole,
// and the captions that their labels cut.
QStringList CutTexts(QWidget* dialog) {
    QStringList cut;
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
        const QString text = box->currentText();
        if (!box->isVisible() || text.isEmpty() || box->toolTip() == text)
            continue;
        int room;
        if (QLineEdit* line = box->lineEdit()) {
            QStyleOptionFrame option;
            option.initFrom(line);
            option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            // The box keeps two pixels on either side of its text, and one for the cursor.
            room = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line).width() - 2 * 2 - 1;
        } else {
            QStyleOptionComboBox option;
            option.initFrom(box);
            room =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        }
        if (box->fontMetrics().horizontalAdvance(text) > room)
            cut << box->objectName() + ": " + text;
    }
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            continue;
        const QSize need = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        if (need.width() > label->contentsRect().width() - 2 * label->margin())
            cut << label->objectName() + ": " + label->text();
    }
    return cut;
}

int Cell(DataGrid* g, const QString& field) {
    return field.isEmpty() ? g->rowButtonColumn() : g->column(field);
}

// Acts on the next dialog, which must be the one named, then presses its OK.
void OkAfter(const QString& dialog, const std::function<void(QWidget*)>& act) {
    User::nextDialog([dialog, act](QWidget* d) {
        ASSERT_EQ(d->objectName(), dialog) << User::labels(d).join(" / ").toStdString();
        act(d);
        User::reveal(User::find(d, "cmdOK"));
        User::press(d, "cmdOK");
    });
}

class WholeValues : public RunningProgram {
protected:
    // Notes the texts that the dialog cuts, and the controls that a grown one runs into.
    void look(QWidget* d) {
        QApplication::processEvents();
        cut << CutTexts(d) << ControlOverlaps(d) << CrowdedTexts(d);
        looked << d->objectName();
    }
    QStringList cut;
    QStringList looked;
};

TEST_F(WholeValues, TheDetailDialogsShowTheirLongestValuesWhole) {
    AddIcrReport([&](frmICRAdd* w) {
        DataGrid* offenses = w->dbgdOffense;
        User::typeInCell(offenses, 0, Cell(offenses, "OffenseNo"), "1");
        User::typeInCell(offenses, 0, Cell(offenses, "OffenseCode"), "220");
        User::typeInCell(offenses, 1, Cell(offenses, "OffenseNo"), "2");
        User::typeInCell(offenses, 1, Cell(offenses, "OffenseCode"), "35A");
        OkAfter("frmDOffense", [&](QWidget* d) {
            OkAfter("frmDDrug", [&](QWidget* drug) {
                User::choose(User::find<QComboBox>(drug, "cmbDrugType_0"), "Amphetamines/Methamphetamines");
                User::choose(User::find<QComboBox>(drug, "cmbDrugUnit_0"), "Dosage Units/Items");
                look(drug);
                // The keyboard brings the focus back to the drug type: its tip shows its value.
                QWidget* quantity = User::find(drug, "txtDrugQty_0");
                User::type(quantity, "12");
                User::key(quantity, Qt::Key_Backtab);
                EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
                EXPECT_EQ(QToolTip::text().toStdString(), "Amphetamines/Methamphetamines");
            });
            User::reveal(User::find(d, "cmdOffense_2"));
            User::press(d, "cmdOffense_2");
        });
        User::clickCell(offenses, 1, Cell(offenses, ""));

        DataGrid* victims = w->dbgdVictim;
        User::typeInCell(victims, 0, Cell(victims, "SequenceNo"), "1");
        User::typeInCell(victims, 0, Cell(victims, "LastName"), "VANDERBILT-MONTGOMERY");
        User::typeInCell(victims, 0, Cell(victims, "FirstName"), "ALEXANDRIA-JOSEPHINE");
        User::typeInCell(victims, 0, Cell(victims, "Grade"), "LCDR");
        OkAfter("frmDVictim", [&](QWidget* d) {
            User::choose(User::find<QComboBox>(d, "cmbVictim_4"), "American Indian/Alaskan Native");
            look(d);
            User::nextDialog([&](QWidget* links) {
                auto* first = links->findChildren<QComboBox*>().value(0);
                ASSERT_NE(first, nullptr);
                const int burglary = first->findText("Burglary", Qt::MatchContains);
                ASSERT_GE(burglary, 0);
                User::choose(first, first->itemText(burglary));
                look(links);
                User::reveal(User::find(links, "cmdOK"));
                User::press(links, "cmdOK");
            });
            User::reveal(User::find(d, "cmdVictim_0"));
            User::press(d, "cmdVictim_0");
            User::nextDialog([&](QWidget* kin) {
                look(kin);
                User::reveal(User::find(kin, "cmdOK"));
                User::press(kin, "cmdOK");
            });
            User::reveal(User::find(d, "cmdVictim_2"));
            User::press(d, "cmdVictim_2");
        });
        User::clickCell(victims, 0, Cell(victims, ""));
    });
    EXPECT_EQ(looked.join(" ").toStdString(), "frmDDrug frmDVictim frmDVOf frmDVKin");
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

} // namespace
