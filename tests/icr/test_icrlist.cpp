/*
 * Covers the report list as the user sees it: the order and text of its rows, sorting by heading,
 * the buttons, the check column and the letter keys. The tests seed tables, open the list and
 * drive the grid with real mouse and key events, addressing columns by their place on screen. The
 * marks live in global arrays indexed by report id, not in the grid, so several tests check the
 * arrays alongside the cells. Opening the list resets those arrays, and closing it does not.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/data/state.h"
#include "icr/list/frmICR.h"
#include "icr/list/icrentries.h"
#include "print/printstate.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// Grid columns from the left.
enum { kMark, kNumber, kSupplemental, kStatus, kDate, kTime, kOffense, kLocation, kAuthor };

class IcrList : public IcrListTest {
protected:
    // The number is set last, so it wins over an IncidNo passed in more.
    qint64 report(const QString& incidNo, const QVariantMap& more = {}) {
        QVariantMap values = more;
        values["IncidNo"] = incidNo;
        return seed("tblICR", values);
    }
    // The tests count columns as displayed, while the model counts them in its own order; the
    // header translates.
    QModelIndex cell(frmICR* w, int row, int visualColumn) {
        return w->grid()->model()->index(row, w->grid()->horizontalHeader()->logicalIndex(visualColumn));
    }
    void clickCell(frmICR* w, int row, int visualColumn) {
        QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {},
                          w->grid()->visualRect(cell(w, row, visualColumn)).center());
    }
    void clickHeading(frmICR* w, int visualColumn) {
        QHeaderView* header = w->grid()->horizontalHeader();
        const int section = header->logicalIndex(visualColumn);
        // Aims at the middle of the heading, in viewport coordinates that move with sideways
        // scrolling.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    }
    bool ticked(frmICR* w, int row) {
        return w->grid()->model()->data(cell(w, row, kMark), Qt::CheckStateRole).toInt() == Qt::Checked;
    }
};

TEST_F(IcrList, ShowsReportsNewestYearAndSerialFirst) {
    signOnAs("admin");
    seed("LOCATION", {{"CODE", "Gat"}, {"PLACE", "North gate"}});
    report("060001200009", {{"ReportType", 1},
                            {"ICRstatus", "o"},
                            {"StartDate", "2006-04-01"},
                            {"StartTime", "1899-12-30 14:05:00"},
                            {"ICRlocation", "GAT"},
                            {"Author", "ann"}});
    report("490001200001", {{"ReportType", 2}, {"ICRlocation", "zzz"}});
    report("500001200001");
    report("050001200003");
    report("980001200004", {{"ReportType", 1}});
    const qint64 twelve = report("060001200012");
    // The offense with the lower OffenseID, 3, is the primary one although 7 is stored first.
    seed("tblOffense",
         {{"OffenseID", 7}, {"IncidID", twelve}, {"OffenseCode", "13A"}, {"OffenseDescription", "Aggravated"}});
    seed("tblOffense",
         {{"OffenseID", 3}, {"IncidID", twelve}, {"OffenseCode", "220"}, {"OffenseDescription", "Burglary"}});
    // Five reports were stored after 060001200009 up to this one, so twelve - 5 is its id. This
    // holds as long as ids are given out consecutively; a report added in between would shift it.
    seed("tblOffense", {{"OffenseID", 9}, {"IncidID", twelve - 5}, {"OffenseCode", "90z"}});

    frmICR* w = openList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Incident/Complaint Reports");
    // Years of two digits are sorted as 2049, 2006, 2005, 1998 and 1950: 49 still counts as this
    // century and 50 as the last. Within 2006, serial 12 stands before 9.
    EXPECT_EQ(shown(w, kNumber), (QStringList{"490001200001", "060001200012", "060001200009", "050001200003",
                                              "980001200004", "500001200001"}));
    EXPECT_EQ(shown(w, kSupplemental), (QStringList{"S", "", "", "", "", ""}));
    EXPECT_EQ(shown(w, kOffense), (QStringList{"", "220: BURGLARY", "90Z: ", "", "", ""}));
    // The location as stored; an unknown code shows nothing.
    EXPECT_EQ(shown(w, kLocation), (QStringList{"", "", "Gat: North gate", "", "", ""}));
    // Status and author are shown in upper case, though stored as o and ann.
    EXPECT_EQ(shown(w, kStatus)[2], "O");
    EXPECT_EQ(shown(w, kAuthor)[2], "ANN");
    EXPECT_EQ(shown(w, kDate)[2], "2006/04/01");
    EXPECT_EQ(shown(w, kTime)[2], "1405");
    const QAbstractItemModel* model = w->grid()->model();
    EXPECT_EQ(model->headerData(cell(w, 0, kOffense).column(), Qt::Horizontal).toString(), "Primary Offense");
    EXPECT_FALSE(ticked(w, 0));
    // The newest report is current, and the list is not scrolled to its end.
    EXPECT_EQ(w->grid()->currentIndex().row(), 0);
    EXPECT_FLOAT_EQ(gICRRatio, 192.0f / 318);

    // Heading clicks: the year of receipt and the serial; the location code; the check column sorts nothing.
    clickHeading(w, kMark);
    EXPECT_EQ(shown(w, kNumber).first(), "490001200001");
    clickHeading(w, kLocation);
    // The four reports without a location come first, then GAT and zzz.
    EXPECT_EQ(shown(w, kNumber).mid(0, 2), (QStringList{"050001200003", "060001200012"}));
    EXPECT_EQ(shown(w, kNumber).mid(4), (QStringList{"060001200009", "490001200001"}));
    clickHeading(w, kNumber); // no dates of receipt: by serial
    // Serials run downwards, 12, 9, 4, 3, whatever the year in the number: the report of 98 stands
    // before that of 05.
    EXPECT_EQ(shown(w, kNumber).mid(0, 4),
              (QStringList{"060001200012", "060001200009", "980001200004", "050001200003"}));
}

TEST_F(IcrList, HeadingOfTheNumberSortsByYearOfReceipt) {
    signOnAs("admin");
    report("050001200001", {{"ReceivedDate", "2005-02-01"}});
    report("990001200007", {{"ReceivedDate", "1999-12-30"}});
    report("060001200002", {{"ReceivedDate", "2006-01-01"}});
    report("060001200009");
    frmICR* w = openList();
    clickHeading(w, kNumber);
    // The year of receipt counts before the serial, so serial 7 of 1999 stands below serial 1 of
    // 2005. The report without a date comes last despite having the highest serial.
    EXPECT_EQ(shown(w, kNumber), (QStringList{"060001200002", "050001200001", "990001200007", "060001200009"}));
}

TEST_F(IcrList, EmptyTableDisablesTheRowButtonsUntilAnAdd) {
    addAccount("pat");
    // Without Delete, so that the button stays disabled even when there is a row.
    administrator().SetPermissions("pat", "tblICR", Rights::Read | Rights::Insert | Rights::Update);
    signOnAs("pat");
    // Leftover marks of another size, which opening the list must replace.
    gICRQueryMarks.assign(5, true);
    frmICR* w = openList();
    for (const char* b : {"cmdDelete", "cmdEdit", "cmdPrint", "cmdFind", "cmdSearch"})
        EXPECT_FALSE(enabled(w, b)) << b;
    EXPECT_TRUE(enabled(w, "cmdAdd"));
    // With no report the highest id counts as 0, which leaves 0 + 1001 entries.
    EXPECT_EQ(gICRMarks, std::vector<bool>(1001, false));
    EXPECT_EQ(gICRQueryMarks, std::vector<bool>(1001, false));

    click(w, "cmdAdd");
    ASSERT_EQ(editorCalls.size(), 1);
    for (const char* b : {"cmdEdit", "cmdPrint", "cmdFind", "cmdSearch"})
        EXPECT_TRUE(enabled(w, b)) << b;
    EXPECT_FALSE(enabled(w, "cmdDelete")); // the user may not delete reports
}

TEST_F(IcrList, CheckColumnMarksReports) {
    signOnAs("admin");
    const qint64 first = report("240001200001");
    const qint64 second = report("240001200002");
    frmICR* w = openList();
    ASSERT_EQ(gICRMarks.size(), size_t(second) + 1001);

    // The newest report is in row 0, so row 1 is the one called first.
    clickCell(w, 1, kMark);
    EXPECT_TRUE(gICRMarks[first]);
    EXPECT_TRUE(ticked(w, 1));
    // Clicks outside the check column must leave the marks alone.
    clickCell(w, 0, kNumber); // another column
    clickCell(w, 1, kAuthor);
    EXPECT_TRUE(gICRMarks[first]);
    EXPECT_FALSE(gICRMarks[second]);
    clickCell(w, 1, kMark);
    EXPECT_FALSE(gICRMarks[first]);

    // Scrolled sideways, the leftmost cell is no check box.
    w->grid()->horizontalHeader()->resizeSection(cell(w, 0, kOffense).column(), 5000);
    // The wide column makes the grid scrollable, and one step moves the check column out of sight.
    // The ASSERT below makes sure of that, or the click would prove nothing.
    w->grid()->horizontalScrollBar()->setValue(1);
    ASSERT_NE(w->grid()->horizontalHeader()->visualIndexAt(0), kMark);
    clickCell(w, 0, w->grid()->horizontalHeader()->visualIndexAt(0));
    EXPECT_FALSE(gICRMarks[second]);
    w->grid()->horizontalScrollBar()->setValue(0);

    // A report beyond the marks (added elsewhere) grows them, keeping the marks made.
    gICRMarks.assign(size_t(first) + 1, false);
    gICRQueryMarks = gICRMarks;
    gICRMarks[first] = true;
    clickCell(w, 0, kMark);
    // Grown to the same size as on opening, highest id plus 1001, and the other array along with
    // it.
    EXPECT_EQ(gICRMarks.size(), size_t(second) + 1001);
    EXPECT_EQ(gICRQueryMarks.size(), gICRMarks.size());
    EXPECT_TRUE(gICRMarks[first]);
    EXPECT_TRUE(gICRMarks[second]);

    // Closed and opened again, the list starts without marks.
    gICRQueryMarks[first] = true;
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    // Lets the event loop run so that the closed window can finish going away before the state is
    // checked.
    QTest::qWait(10);
    EXPECT_TRUE(gICRMarks[second]);
    // Closing resets the ratio but keeps the marks; these are cleared by the next opening.
    EXPECT_EQ(gICRRatio, 0);
    w = openList();
    EXPECT_EQ(gICRMarks, std::vector<bool>(size_t(second) + 1001, false));
    EXPECT_EQ(gICRQueryMarks, gICRMarks);
    EXPECT_FALSE(ticked(w, 0));
}

TEST_F(IcrList, LettersSOpenTheSearchAndFTheQuery) {
    signOnAs("admin");
    report("240001200001");
    QStringList ran;
    RegisterIcrFind([&](frmICR&) { ran << "find"; });
    RegisterIcrSearch([&](frmICR&) { ran << "search"; });
    frmICR* w = openList();
    const auto key = [w](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w->grid(), k, m); };
    key(Qt::Key_S);
    key(Qt::Key_F);
    key(Qt::Key_R);
    key(Qt::Key_S, Qt::AltModifier);
    // S runs the find routine and F the search routine; R and Alt+S run nothing.
    EXPECT_EQ(ran, (QStringList{"find", "search"}));
    // The key follows its button: with cmdFind disabled, S does nothing.
    w->findChild<QPushButton*>("cmdFind")->setEnabled(false);
    key(Qt::Key_S);
    EXPECT_EQ(ran.size(), 2);
}

} // namespace
