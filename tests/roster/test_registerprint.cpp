/*
 * Drives the Print command of the four register windows and checks which records reach the page
 * methods, without drawing a page. A test seeds rows, opens a window and calls print(), which
 * fixes the answer of the print choice dialog, puts noting stubs over the reports' page methods
 * and clicks Print. The stub copies gPrintRS and gTotalPages into calls at the first page call;
 * the tests compare that copy, because both globals are reset by the time print() returns. The
 * window must be open before print() runs, so that the stubs go over its own page methods.
 */
#include "rosterfixture.h"
#include "support/modal.h"

#include "core/data/recordset.h"
#include "core/data/state.h"
#include "print/pagedispatch.h"
#include "print/printchoice.h"
#include "print/printstate.h"
#include "roster/RegisterWindow.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr int kReports[] = {16, 17, 18, 19, 26, 27, 28, 29};

// What a page method found in gPrintRS at the first page call of a preview.
struct PageCall {
    int report = 0;
    // Taken before the stub raises gTotalPages, so the 1 expected of a card was set by the print
    // code and not by the stub.
    int totalPages = 0;
    // One map per record, keyed by field name, in the order of the records; the order of the
    // columns is not kept.
    QList<QVariantMap> rows;
    QString keptMake; // the vehicle window's kept make filter at that moment
};

class RegisterPrint : public RosterTest {
protected:
    // Stands in for the reports' page methods, over those of the windows opened so far.
    void stubReports() {
        for (int report : kReports) {
            RegisterPagePrintMethod(report, [this, report](int, int) {
                if (noted)
                    return;
                noted = true;
                PageCall call{report, gTotalPages, {}, {}};
                // Walks the shared recordset from its first record to its end. The count is tested
                // beside IsEOF so that an empty set gives no rows.
                for (gPrintRS->MoveFirst(); gPrintRS->RecordCount() > 0 && !gPrintRS->IsEOF(); gPrintRS->MoveNext()) {
                    QVariantMap row;
                    for (const QString& name : gPrintRS->FieldNames())
                        row.insert(name, gPrintRS->field(name));
                    call.rows << row;
                }
                // The cast gives null when no vehicle window is open, and keptMake then stays
                // empty.
                if (auto* vehicles = qobject_cast<RegisterWindow*>(OpenListWindow("frmVehicle")))
                    call.keptMake = vehicles->m_filters.m_sMake;
                calls.append(call);
                // Gives the preview at least one page; a count that is already higher, or a card's
                // 1, stays as it is.
                gTotalPages = std::max(gTotalPages, 1);
            }, this);
        }
    }
    void TearDown() override {
        // The stubs capture this, so they must go before the fixture does. The same pointer was
        // passed as their owner when they were registered.
        for (int report : kReports)
            UnregisterPagePrintMethod(report, this);
        for (const char* dialog : {"frmVehicleList", "frmTrafficList", "frmWeaponList", "frmInterviewList"})
            RegisterPrintChoice(dialog, {});
        RosterTest::TearDown();
    }
    // The dialog answers so; Print then shows the preview, which is closed, when `previewed`.
    void print(ListWindow* w, const QString& dialog, const PrintChoice& choice, bool previewed = true) {
        RegisterPrintChoice(dialog, [choice](int) { return choice; });
        stubReports();
        noted = false;
        // Queued before the click, since the preview is modal and has to be closed from within the
        // click on Print.
        if (previewed)
            Modal::next([](QWidget* d) { Modal::click(d, "cmdClose"); });
        click(w, "cmdPrint");
        ASSERT_TRUE(Modal::allDone());
        EXPECT_EQ(gPrintRS, nullptr);
        EXPECT_EQ(gTotalPages, 0);
    }
    // Option 1 asks for the list; the tests pass option 0 for the card of the current row.
    static PrintChoice list(const QHash<QString, QString>& filters = {}) { return {1, filters}; }
    static QStringList texts(const PageCall& call, const QString& field) {
        QStringList values;
        for (const QVariantMap& row : call.rows)
            values << row.value(field).toString();
        return values;
    }
    // Cleared by print() and set by the first page call, so calls gains at most one entry per
    // preview, however often a page is asked for.
    bool noted = false;
    QList<PageCall> calls;
};

TEST_F(RegisterPrint, TheCardOfEachRegisterHoldsTheOwnersNamedColumnsAndTheRow) {
    const qint64 pid = seedPerson({{"Grade", " E5 "},
                                   {"FirstName", "Ann"},
                                   {"LastName", "Lee"},
                                   {"Address", "1 Main St"},
                                   {"City", "Town"},
                                   {"Zip", "12345"},
                                   {"BRANCH", 2},
                                   {"MARKS", "scar"},
                                   {"DLICENSE", "D123"},
                                   {"AutoInsurance", "Acme"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "ABC"}});
    seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C7"}});
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R7"}});
    seed("INTERVW", {{"PID", pid}, {"SITUATION", "loitering"}});
    const struct {
        QString form, dialog;
        int report;
        // seven is the text expected in column "7", which depends on the form: the branch 2 for
        // vehicle and weapon, the marks for the interview, empty for traffic. own is a column that
        // only has to exist.
        QString column, value, seven, own;
    } cases[] = {{"frmVehicle", "frmVehicleList", 26, "VehPlate", "ABC", "2", "18"},
                 {"frmTraffic", "frmTrafficList", 27, "CIT_NO", "C7", "", "DLicense"},
                 {"frmWeapon", "frmWeaponList", 29, "REG_NO", "R7", "2", "9"},
                 {"frmInterview", "frmInterviewList", 28, "SITUATION", "loitering", "scar", "7"}};
    for (const auto& c : cases) {
        calls.clear();
        print(open(c.form), c.dialog, {0, {}});
        ASSERT_EQ(calls.size(), 1) << c.form.toStdString();
        const PageCall& call = calls[0];
        EXPECT_EQ(call.report, c.report);
        EXPECT_EQ(call.totalPages, 1);
        ASSERT_EQ(call.rows.size(), 1);
        const QVariantMap& row = call.rows[0];
        // The grade is seeded as " E5 " and loses its outer blanks before it is joined to the
        // names.
        EXPECT_EQ(row.value("1").toString(), "E5 Ann Lee");
        EXPECT_EQ(row.value("5").toString(), "1 Main St Town  12345");
        EXPECT_EQ(row.value(c.column).toString(), c.value);
        EXPECT_EQ(row.value("7").toString(), c.seven) << c.form.toStdString();
        // contains() tells a column that is present but empty from one that is absent; value()
        // would give an empty text for both.
        EXPECT_TRUE(row.contains(c.own)) << c.own.toStdString();
        EXPECT_EQ(row.contains("18"), c.report == 26);
    }
}

TEST_F(RegisterPrint, ACardOfARowWithoutOwnerOrPidPrintsNothing) {
    const qint64 pid = seedPerson({{"LastName", "Lee"}});
    seed("tblVEHICLE", {{"VehPlate", "NOPID"}});
    ListWindow* w = open("frmVehicle");
    print(w, "frmVehicleList", {0, {}}, false);
    EXPECT_TRUE(calls.isEmpty());

    // The owner's number is one that no person has, while the vehicle's VID is real: the card's
    // query must join the two and find nothing.
    const RecordSource card = RegisterCardSource(Register::Vehicle, pid + 1, w->Data1().field("VID").toLongLong());
    EXPECT_EQ(Recordset(card.sql, card.binds).RecordCount(), 0);
}

TEST_F(RegisterPrint, TheVehicleListFiltersByLiteralTextCoversTheWholeRegisterAndFollowsTheClickedOrder) {
    const qint64 a = seedPerson({{"Rate", "MA2"}, {"FirstName", "Al"}, {"LastName", "Cole"}});
    const qint64 b = seedPerson({{"LastName", "Bell"}});
    seed("tblVEHICLE", {{"PID", a}, {"VehPlate", "P1"}, {"VehMake", "o'b%"}, {"VehColor", "red"}, {"VehYear", "99"}});
    seed("tblVEHICLE", {{"PID", b}, {"VehPlate", "P2"}, {"VehMake", "o'bx"}, {"VehColor", "blue"}});
    seed("tblVEHICLE", {{"PID", b}, {"VehPlate", "P3"}, {"VehMake", "ford"}, {"VehColor", "azure"}});
    // Same make as P1 but a PID without a person, so this vehicle is missing from both lists
    // below.
    seed("tblVEHICLE", {{"PID", b + 50}, {"VehPlate", "P4"}, {"VehMake", "o'b%"}});
    ListWindow* w = open("frmVehicle");

    // The quote must not end the SQL text and the % must not act as a wildcard, or P2 with "o'bx"
    // would be printed too. The empty Exp and State filter nothing.
    print(w, "frmVehicleList", list({{"Make", "o'b%"}, {"Exp", ""}, {"State", ""}}));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].report, 17);
    EXPECT_EQ(texts(calls[0], "VehPlate"), QStringList{"P1"});
    // Make, model, year and color joined by " / "; the model is not seeded, which leaves the gap
    // between two slashes.
    EXPECT_EQ(texts(calls[0], "Make"), QStringList{"o'b% /  / 99 / red"});
    EXPECT_EQ(texts(calls[0], "owner"), QStringList{"MA2 Al Cole"});
    EXPECT_EQ(calls[0].keptMake, "o'b%") << "the kept filter is readable during the preview";

    // During a Find, after a heading click: the whole register with owners, in the clicked order.
    Modal::next([](QWidget* d) {
        Modal::setText(d, "txtInput", "P2");
        Modal::click(d, "cmdOK");
    });
    Modal::press("cmdOK");
    click(w, "cmdFind");
    ASSERT_TRUE(Modal::allDone());
    w->grid()->horizontalHeader()->sectionClicked(fieldColumn(w, "VehColor"));
    calls.clear();
    // The grid shows the clicked order, and the list follows it by color: azure P3, blue P2, red
    // P1, although the Find was for P2 alone.
    print(w, "frmVehicleList", list());
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(texts(calls[0], "VehPlate"), (QStringList{"P3", "P2", "P1"}));
}

TEST_F(RegisterPrint, TheLogsTakeTheOfficerAndTheDatesAndTheWeaponListTakesNoFilter) {
    const qint64 pid = seedPerson({{"Rate", "MA2"}, {"FirstName", "Al"}, {"LastName", "Cole"}, {"City", "Town"}});
    for (const char* table : {"TRAFFIC", "INTERVW"}) {
        seed(table, {{"PID", pid}, {"DATE", "2024-04-30"}, {"OFFICER", "SMITH"}, {"REMARKS", "a"}});
        seed(table, {{"PID", pid}, {"DATE", "2024-05-01"}, {"OFFICER", "smith"}, {"REMARKS", "b"}});
        seed(table, {{"PID", pid}, {"DATE", "2024-05-31"}, {"OFFICER", "SMITH"}, {"REMARKS", "c"}});
        seed(table, {{"PID", pid}, {"DATE", "2024-05-31"}, {"OFFICER", "JONES"}, {"REMARKS", "d"}});
    }
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R1"}});
    // Both end dates count as inside: of SMITH's rows 2024-05-01 and 2024-05-31 are printed and
    // 2024-04-30 is not. The officer is compared without regard to case, so "smith" is included
    // and JONES is left out.
    const QHash<QString, QString> filters{{"StartDate", "2024/05/01"}, {"EndDate", "2024/05/31"}, {"Officer", "SMITH"}};
    const struct {
        QString form, dialog;
        int report;
        QHash<QString, QString> filters;
        QStringList dates;
    } cases[] = {
        {"frmTraffic", "frmTrafficList", 18, filters, {"2024-05-31", "2024-05-01"}},
        {"frmInterview", "frmInterviewList", 19, filters, {"2024-05-31", "2024-05-01"}},
        {"frmInterview",
         "frmInterviewList",
         19,
         {{"StartDate", gDateEmpty}, {"EndDate", gDateEmpty}},
         {"2024-05-31", "2024-05-31", "2024-05-01", "2024-04-30"}},
    };
    // The first two cases give two dates, newest first. The third passes gDateEmpty for both dates
    // and no officer, which lifts the filter and gives all four rows.
    for (const auto& c : cases) {
        calls.clear();
        print(open(c.form), c.dialog, list(c.filters));
        ASSERT_EQ(calls.size(), 1) << c.form.toStdString();
        EXPECT_EQ(calls[0].report, c.report);
        EXPECT_EQ(texts(calls[0], "DATE"), c.dates) << c.form.toStdString();
        // The logs name the person by rate and last name only, whereas the weapon list's owner
        // below has the first name as well.
        EXPECT_EQ(texts(calls[0], "name").value(0), "MA2 Cole");
    }
    calls.clear();
    print(open("frmWeapon"), "frmWeaponList", list());
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].report, 16);
    EXPECT_EQ(texts(calls[0], "owner"), QStringList{"MA2 Al Cole"});
    // No street is seeded, so the blank that joins it to the city stands first.
    EXPECT_EQ(texts(calls[0], "address"), QStringList{" Town"});
}

} // namespace
