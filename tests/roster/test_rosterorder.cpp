#include "rosterfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/ui/ListWindow.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace {

class RosterOrder : public RosterTest {
protected:
    void clickHeading(ListWindow* w, int section) {
        QHeaderView* header = w->grid()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }
    // Types the text into Find's or Search's prompt and answers the notice that follows.
    void prompt(ListWindow* w, const QString& button, const QString& text) {
        Modal::next([text](QWidget* d) {
            Modal::setText(d, "txtInput", text);
            Modal::click(d, "cmdOK");
        });
        answer();
        click(w, button);
        ASSERT_TRUE(Modal::allDone());
    }
};

TEST_F(RosterOrder, FindShowsTheLastNamesHoldingTheTextOrTheEarlierRowsWhenNone) {
    for (const char* name : {"Smith", "adams", "Mitchell"})
        seedPerson({{"LastName", name}});
    ListWindow* w = open("frmPerson");
    prompt(w, "cmdFind", "mit");
    EXPECT_EQ(column(w), (QStringList{"MITCHELL", "SMITH"}));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "2 records have been found.");
    EXPECT_EQ(shown[0].title, "Find Alart");

    shown.clear();
    prompt(w, "cmdFind", "zz%");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "No record found.");
    EXPECT_EQ(shown[0].title, "Find Error");
    EXPECT_EQ(column(w), (QStringList{"ADAMS", "MITCHELL", "SMITH"}));
}

// The Address heading orders the housing list street by street: a street's houses by number, an
// address without a leading number (or with "@") by itself, Null first, all without regard to
// case; Search keeps that order.
TEST_F(RosterOrder, TheAddressHeadingOrdersStreetByStreet) {
    const QVariant addresses[] = {"12 Oak St", "PSC 817 Box 30", "3 Oak St", "7 Main @ Gate", QVariant(),
                                  "5 Elm Rd",  "9 apple Ln",     "12",       "0 Zero St"};
    for (const QVariant& address : addresses)
        seedPerson({{"LastName", "x"}, {"Address", address}});
    ListWindow* w = open("frmHousing");
    EXPECT_EQ(w->windowTitle(), "HOUSING ADDRESSES");
    const int address = fieldColumn(w, "Address");
    EXPECT_EQ(w->grid()->model()->headerData(address, Qt::Horizontal).toString(), "Address");
    clickHeading(w, address);
    EXPECT_EQ(column(w, "Address"), (QStringList{"", "0 ZERO ST", "12", "7 MAIN @ GATE", "9 APPLE LN", "5 ELM RD",
                                                 "3 OAK ST", "12 OAK ST", "PSC 817 BOX 30"}));

    prompt(w, "cmdSearch", "st");
    EXPECT_EQ(column(w, "Address"), (QStringList{"0 ZERO ST", "3 OAK ST", "12 OAK ST"}));
    EXPECT_EQ(shown.value(0).text, "3 records have been searced.");

    // The order is served by an index over the same expression.
    QSqlQuery plan = Query("EXPLAIN QUERY PLAN SELECT * FROM tblPERSONNEL ORDER BY " + w->sortKey());
    QStringList steps;
    while (plan.next())
        steps << plan.value(3).toString();
    EXPECT_TRUE(steps.join('|').contains("ix_tblPERSONNEL_street")) << steps.join('|').toStdString();
}

} // namespace
