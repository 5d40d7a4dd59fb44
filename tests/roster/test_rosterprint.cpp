/*
 * Checks what the roster and housing windows hand to their reports when Print is clicked. Stubs
 * take the place of the page methods of reports 14, 15 and 30 and copy the global print recordsets
 * into calls instead of drawing a page. A test seeds persons, opens a window and then uses
 * print(), which sets the dialog's answer, installs the stubs and clicks; the window has to be
 * open before that, so that the stubs lie over its own page methods.
 */
#include "rosterfixture.h"
#include "support/modal.h"

#include "core/data/recordset.h"
#include "core/ui/ListWindow.h"
#include "print/pagedispatch.h"
#include "print/printchoice.h"
#include "print/printstate.h"
#include "roster/frmHousing.h"
#include "roster/frmPerson.h"

namespace {

// What a page method found in the print recordsets when the preview asked for its first page.
struct RosterPrintPageCall {
    int report = 0;
    QStringList rows;     // the first column of gPrintRS's rows
    QList<int> registers; // rows of the four register recordsets (-1: not open)
};

// The count is tested ahead of IsEOF, so an empty recordset gives an empty list. The recordset is
// left past its last row.
QStringList FirstColumn(Recordset& rs) {
    QStringList texts;
    for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.IsEOF(); rs.MoveNext())
        texts << rs.field(rs.FieldNames().value(0)).toString();
    return texts;
}

class RosterPrint : public RosterTest {
protected:
    // Stands in for the reports' page methods, over those of the windows opened so far.
    void stubReports() {
        for (int report : {14, 15, 30}) {
            // Noted once per preview: at the call that counts the pages.
            RegisterPagePrintMethod(report, [this, report](int, int) {
                // The total is 0 until this stub sets it to 1, so further page calls of the same
                // preview add nothing to calls.
                if (gTotalPages != 0)
                    return;
                RosterPrintPageCall call{report, gPrintRS ? FirstColumn(*gPrintRS) : QStringList{"<none>"}, {}};
                for (auto* rs : {&gPrintRSVehicle, &gPrintRSTraffic, &gPrintRSWeapon, &gPrintRSInterview})
                    call.registers << (*rs ? (*rs)->RecordCount() : -1);
                calls.append(call);
                gTotalPages = 1;
            }, this);
        }
    }
    void TearDown() override {
        // The stubs hold a pointer to this fixture, so they have to go before it does.
        for (int report : {14, 15, 30})
            UnregisterPagePrintMethod(report, this);
        RegisterPrintChoice("frmPersonnelList", {});
        RegisterPrintChoice("frmHousingList", {});
        RosterTest::TearDown();
    }
    // The next print-choice dialog answers so; Print then shows the preview, which is closed.
    void print(ListWindow* w, const QString& dialog, const PrintChoice& choice) {
        RegisterPrintChoice(dialog, [choice](int) { return choice; });
        stubReports();
        // Queued before the click, because the preview opens within the click and needs something
        // to close it.
        Modal::next([](QWidget* d) { Modal::click(d, "cmdClose"); });
        click(w, "cmdPrint");
        ASSERT_TRUE(Modal::allDone());
        EXPECT_EQ(gPrintRS, nullptr);
        EXPECT_EQ(gPrintRSVehicle, nullptr);
    }
    QList<RosterPrintPageCall> calls;
};

TEST_F(RosterPrint, TheRosterListGetsThePersonsOfItsFiltersInTheWindowsOrder) {
    seedPerson(
        {{"LastName", "Cole"}, {"FirstName", "Al"}, {"Rate", "MA2"}, {"Grade", "E5"}, {"ARR_DATE", "2024-05-01"}});
    seedPerson({{"LastName", "Bell"}, {"FirstName", "Bo"}, {"Grade", "e5"}, {"ARR_DATE", "2024-06-01"}});
    seedPerson({{"LastName", "Ames"}, {"Grade", "E5"}, {"ARR_DATE", "2023-01-01"}});
    seedPerson({{"LastName", "Dunn"}, {"Grade", "O1"}, {"ARR_DATE", "2024-07-01"}});
    seedPerson({{"LastName", "Eck"}, {"BRANCH", 6}, {"BranchOther", "NOAA"}});
    seedPerson({{"LastName", "Fay"}, {"BRANCH", 6}, {"BranchOther", "NOAA Corps"}});
    auto* w = static_cast<frmPerson*>(open("frmPerson"));

    struct Case {
        const char* name;
        QHash<QString, QString> filters;
        QStringList rows;
    };
    // The unfilled date mask filters nothing. With E5 from 2024/04/30, Bell (June, stored as "e5")
    // and Cole (May) remain, while Ames of 2023 drops out. "NOAA" has to match whole, so Fay's
    // "NOAA Corps" is left out, and the quote is compared as plain text and finds nobody.
    const Case cases[] = {
        {"no filter", {{"StartDate", "____/__/__"}}, {"Ames", "Bo Bell", "MA2 Al Cole", "Dunn", "Eck", "Fay"}},
        {"rank and arrival", {{"Rank", "E5"}, {"StartDate", "2024/04/30"}}, {"Bo Bell", "MA2 Al Cole"}},
        {"branch Other", {{"Branch", "6"}, {"BranchOther", "NOAA"}}, {"Eck"}},
        {"a quote in the text", {{"Rank", "E5' OR 'x'='x"}}, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        print(w, "frmPersonnelList", {1, c.filters});
        ASSERT_EQ(calls.size(), 1) << c.name;
        EXPECT_EQ(calls[0].report, 14);
        QStringList trimmed;
        // Blanks at the ends are ignored, but those inside "MA2 Al Cole" still count.
        for (const QString& row : calls[0].rows)
            trimmed << row.trimmed();
        EXPECT_EQ(trimmed, c.rows) << c.name;
    }
    // The window keeps the filters of the last print. Branch "6" of the case before is gone, as a
    // print replaces the whole set.
    EXPECT_EQ(w->m_filters.m_sRank, "E5' OR 'x'='x");
    EXPECT_EQ(w->m_filters.m_sBranch, "");

    // Cancelled: nothing printed, the copies emptied.
    calls.clear();
    RegisterPrintChoice("frmPersonnelList", [](int) { return PrintChoice{3, {}}; });
    click(w, "cmdPrint");
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(w->m_filters.m_sRank, "");
}

TEST_F(RosterPrint, TheDataSheetGetsThePersonAndTheFourRegistersOpenEvenWhenEmpty) {
    const qint64 bare = seedPerson({{"LastName", "Ames"}});
    const qint64 owner = seedPerson({{"LastName", "Bell"}});
    seedRegisters(owner);
    ListWindow* w = open("frmHousing");
    print(w, "frmHousingList", {0, {}});
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].report, 30);
    EXPECT_EQ(calls[0].rows, QStringList{QString::number(bare)});
    // 0 means open without rows; a register left closed would show as -1.
    EXPECT_EQ(calls[0].registers, (QList<int>{0, 0, 0, 0}));

    // Grid and Data1 are both put on the second person, Bell, whose registers hold two rows each.
    w->grid()->setCurrentIndex(w->grid()->model()->index(1, 0));
    w->Data1().Move(1);
    print(w, "frmHousingList", {0, {}});
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].rows, QStringList{QString::number(owner)});
    EXPECT_EQ(calls[1].registers, (QList<int>{2, 2, 2, 2}));

    // The housing directory with a street filter.
    print(w, "frmHousingList", {1, {{"Street", ""}, {"City", ""}}});
    // The empty street and city filter nothing out, so both persons are listed. calls is not
    // cleared in this test, so its size grows from 1 to 3.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[2].report, 15);
    EXPECT_EQ(calls[2].rows, (QStringList{QString::number(bare), QString::number(owner)}));

    // No dialog registered: nothing is printed.
    RegisterPrintChoice("frmHousingList", {});
    click(w, "cmdPrint");
    EXPECT_EQ(calls.size(), 3);
}

} // namespace
