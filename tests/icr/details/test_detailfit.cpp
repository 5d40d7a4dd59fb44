#include "offensefixture.h"
#include "support/modal.h"
#include "support/textfit.h"

#include "core/data/database.h"
#include "core/data/recordset.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

namespace {

// The detail dialogs show every caption, check box, heading and list row whole at their font,
// and none of their controls lies over another.
class DetailFit : public OffenseTest {
protected:
    // Notes the faults of the dialog that the button of `from` opens, then closes both.
    void throughButton(QWidget* from, const QString& button) {
        Modal::next([this](QWidget* d) {
            look(d);
            d->close();
        });
        Modal::click(from, button);
        Modal::click(from, "cmdCancel");
    }
    void look(QWidget* d) {
        QApplication::processEvents();
        faults << LayoutFaults(d);
        ++looked;
    }
    QStringList faults;
    int looked = 0;
};

TEST_F(DetailFit, ReportAndPersonDialogs) {
    ExecuteSQL("INSERT INTO tblReview (IncidID, RevDate, Reviewer, Comment) VALUES (?, '2026-12-28 10:00:00', "
               "'SMITHJ', 'Narrative incomplete')",
               {incidId});
    Recordset report("SELECT * FROM tblICR WHERE IncidID = ?", {incidId});
    for (const char* form : {"frmDetailAuthor", "frmDetailReview"})
        open(form, report, [this](QWidget* d) {
            look(d);
            for (const QTableView* grid : d->findChildren<QTableView*>())
                faults << CutCells(grid);
            d->close();
        });
    addPerson({{"Type", "V"}, {"SequenceNo", "1"}});
    open("frmDVictim", *people("V"), [this](QWidget* d) {
        look(d);
        throughButton(d, "cmdVictim_2"); // the relationships to the suspects
    });
    const qint64 suspect = addPerson({{"Type", "O"}, {"SequenceNo", "2"}});
    Recordset rs("SELECT * FROM tblPeople WHERE PersonID = ?", {suspect});
    open("frmDOffender", rs, [this](QWidget* d) { throughButton(d, "cmdOffender_1"); }); // the description
    EXPECT_EQ(looked, 5);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(DetailFit, PropertyItemsWithTheLargestValue) {
    ExecuteSQL("INSERT INTO tblTypeLoss (Code, AC, LossType, Description) VALUES ('220', 'C', 7, 'Stolen')");
    const qint64 offense = addOffense({{"OffenseCode", "220"}, {"AC", "C"}});
    for (int i = 0; i < 10; ++i)
        ExecuteSQL("INSERT INTO tblProperty (OffenseID, LossType, Value) VALUES (?, 7, 999999.99)", {offense});
    open("frmDOffense", *this->offense(offense), [this](QWidget* d) {
        Modal::next([this](QWidget* items) {
            look(items);
            for (const QTableView* grid : items->findChildren<QTableView*>())
                faults << CutCells(grid);
            // The total stays whole with the list scrolled to its end.
            for (auto* bar : items->findChildren<QScrollBar*>())
                bar->setValue(bar->maximum());
            look(items);
            items->close();
        });
        Modal::click(d, "cmdOffense_1");
        Modal::click(d, "cmdCancel");
    });
    EXPECT_EQ(looked, 2);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
