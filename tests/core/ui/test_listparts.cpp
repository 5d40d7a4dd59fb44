/*
 * Checks the layout, the queries and the cell texts behind a list window. The layout and query
 * texts come from plain function calls, while the tests on ListQueryOnRows run the built queries
 * through a Recordset on real rows. The last test passes a Recordset through ListGridModel into a
 * table view and reads the cell texts back from the model.
 */
#include "support/dbfixture.h"

#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/ui/ListGridModel.h"
#include "core/ui/listlayout.h"
#include "core/ui/listquery.h"

#include <QTableView>

namespace {

TEST(ListLayoutTest, TheGridFillsTheWindowBesideTheButtonPanelAndNothingIsSmallerThan5000) {
    // None of these exceeds 5000 in either direction, so all are raised to 5000 by 5000 and give
    // the same rectangles; the last is one unit short in height only.
    for (const QSize size : {QSize(5000, 5000), QSize(3000, 1000), QSize(5000, 4999)}) {
        const ListLayout l = FormLayout(size);
        EXPECT_EQ(l.window, QSize(5000, 5000));
        EXPECT_EQ(l.picGrid, QRect(1170, 0, 3750, 4600));
        EXPECT_EQ(l.picButton, QRect(50, 0, 1050, 4600));
        EXPECT_EQ(l.grdMain, QRect(100, 50, 3550, 4450));
    }
    const ListLayout wide = FormLayout(QSize(12000, 8000));
    // 12000 less 1170 on the left and 80 on the right gives 10750, and 8000 - 400 = 7600. grdMain
    // is then 200 narrower and 150 less high than picGrid.
    EXPECT_EQ(wide.picGrid, QRect(1170, 0, 10750, 7600));
    EXPECT_EQ(wide.grdMain.size(), QSize(10550, 7450));
}

TEST(ListQueryTest, SourcesBindTheTypedValueAndEscapeLikeCharacters) {
    EXPECT_EQ(SortedSource("LOCATION", "PLACE"), (RecordSource{"select * from LOCATION order by PLACE;", {}}));
    EXPECT_EQ(FindSource("LOCATION", "CODE", FindKind::Equal, "O'N", "CODE"),
              (RecordSource{"select * from LOCATION where \"CODE\" = ? order by CODE;", {"O'N"}}));
    // A typed day becomes a range that includes its start and excludes the next day, so a row with
    // a time on that day still matches. The empty sort column drops the order by clause.
    EXPECT_EQ(
        FindSource("LEAVE", "DATE", FindKind::Date, "2026/03/05", ""),
        (RecordSource{"select * from LEAVE where \"DATE\" >= ? and \"DATE\" < ?;", {"2026-03-05", "2026-03-06"}}));
    EXPECT_EQ(FindSource("LOCATION", "PLACE", FindKind::Contains, "50%_a\\b", "CODE").binds,
              QVariantList{"%50\\%\\_a\\\\b%"});
    EXPECT_EQ(LikeEscaped("plain"), "plain");
}

class ListQueryOnRows : public TwoStations {
protected:
    void SetUp() override {
        TwoStations::SetUp();
        for (const char* place : {"O'Neil Gate", "100% Secure", "Lot_7", "Lot77", "north o'neil road"})
            ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES ('X', ?)", {QString(place)});
    }
    QStringList places(const RecordSource& source) {
        Recordset rs(source.sql, source.binds);
        QStringList found;
        for (; !rs.IsEOF(); rs.MoveNext())
            found << rs.field("PLACE").toString();
        return found;
    }
};

TEST_F(ListQueryOnRows, ContainsMatchesTheTextLiterallyWithoutRegardToCase) {
    const auto contains = [&](const QString& typed) {
        return places(FindSource("LOCATION", "PLACE", FindKind::Contains, typed, "vorna_rowid"));
    };
    EXPECT_EQ(contains("O'NEIL"), (QStringList{"O'Neil Gate", "north o'neil road"}));
    EXPECT_EQ(contains("0%"), QStringList{"100% Secure"});
    // As a wildcard the underscore would also match Lot77 and the "te" in O'Neil Gate.
    EXPECT_EQ(contains("t_"), QStringList{"Lot_7"});
    EXPECT_EQ(contains("place b"), QStringList{"Place BBB"});
    EXPECT_EQ(places(FindSource("LOCATION", "CODE", FindKind::Equal, "bbb", "")), QStringList{"Place BBB"});
    EXPECT_TRUE(contains("'; DROP TABLE LOCATION; --").isEmpty());
    // Five rows from SetUp and three present before it: the typed SQL was only searched for and
    // the table is still whole.
    EXPECT_EQ(places(SortedSource("LOCATION", "PLACE")).size(), 8);
}

TEST_F(ListQueryOnRows, PrintCommlogFormatsTheFirstDateColumnAsADateAndLaterOnesAsTimes) {
    ReadStructureData();
    ExecuteSQL("CREATE TABLE COMMLOG (vorna_rowid INTEGER PRIMARY KEY, LOG_DATE TEXT, LOG_TIME TEXT, UNIT_TO TEXT, "
               "UNIT_FR TEXT, MESSAGE TEXT)");
    ExecuteSQL("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, MESSAGE) "
               "VALUES ('2026-03-05', '1899-12-30 09:30:05', '2026-01-01', NULL)");
    const auto shown = [](const QString& sql) {
        Recordset rs(sql);
        ListGridModel model(&rs);
        QTableView grid;
        grid.setModel(&model);
        PrintCommlog(&grid);
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.data(model.index(0, c)).toString();
        return cells;
    };
    gDateFormat = "yyyy/mm/dd";
    // The row id is not shown. UNIT_TO keeps its date-like text, so the column decides the format
    // and not the value; the two null fields become empty.
    EXPECT_EQ(shown("select * from COMMLOG"), (QStringList{"2026/03/05", "093005", "2026-01-01", "", ""}));
    // With the columns swapped, LOG_TIME comes first and gets the date format, while LOG_DATE,
    // which has no time part, shows midnight.
    EXPECT_EQ(shown("select LOG_TIME, LOG_DATE from COMMLOG"), (QStringList{"1899/12/30", "000000"}));
    EXPECT_EQ(shown("select * from LOCATION"), (QStringList{"AAA", "Place AAA"}));
}

} // namespace
