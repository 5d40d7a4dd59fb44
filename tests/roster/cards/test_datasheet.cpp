/*
 * Prints the personnel data sheet and checks its person block, the register sections below it and
 * how these spread over pages. printSheet opens the preview, notes its label and next-page button,
 * lets the test step in, then prints to the PDF and reads words and page count from the file. The
 * sheet is planned before the preview opens and its rows are read while it prints, so a change
 * made in between shows up. Reported errors are collected in a list instead of being shown.
 */
#include "cardfixture.h"
#include "support/modal.h"
#include "support/printfixture.h"

#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/ui/ListWindow.h"
#include "print/printchoice.h"
#include "print/printstate.h"
#include "roster/datasheet.h"
#include "roster/rosterprint.h"

#include <QFile>
#include <QPushButton>
#include <set>

namespace {

// A static list, because the function that fills it is handed to the error reporting as a global
// and captures nothing of the test.
QStringList& Errors() {
    static QStringList errors;
    return errors;
}

// The personnel data sheet as its callers show it, printed from the preview into the PDF.
class DataSheet : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // Emptied after the base class has signed on, so that the list holds only what the test
        // itself causes.
        Errors().clear();
        SetErrorPresenter([](const QString& message) { Errors() << message; });
    }
    void TearDown() override {
        // The presenter is taken out again, so that later tests do not report into this list.
        SetErrorPresenter(nullptr);
        CardTest::TearDown();
    }

    struct Sheet {
        QList<PdfWord> words;
        QString label;         // the preview's page label when it opened
        bool nextPage = false; // its next-page button then
        // Counted in the PDF, independently of the preview's label, so that the two can be checked
        // against each other.
        int pages = 0;
    };
    // Shows the person's sheet; `whileShown` runs in the open preview before it prints.
    Sheet printSheet(qint64 pid, const std::function<void()>& whileShown = {}) {
        QFile::remove(pdf());
        Sheet sheet;
        Modal::next([&](QWidget* preview) {
            sheet.label = Modal::text(preview, "lblNumber");
            sheet.nextPage = preview->findChild<QPushButton*>("cmdNextPage")->isEnabled();
            // Runs at the one moment when the sheet is planned but not yet printed to the file.
            if (whileShown)
                whileShown();
            Modal::press("cmdOK");
            AnswerPdfFile(pdf());
            Modal::click(preview, "cmdPrint");
            Modal::click(preview, "cmdClose");
        });
        // Returns only after the handler above has closed the preview, which is why that handler
        // may refer to local variables.
        PreviewPersonnelDataSheet(pid);
        EXPECT_TRUE(Modal::allDone());
        sheet.words = PdfWords(pdf());
        sheet.pages = int(PdfPageSizes(pdf()).size());
        return sheet;
    }
};

TEST_F(DataSheet, ThePersonBlockPrintsItsCaptionsLabelsAndValues) {
    const QString insurance40 = "GEICO POLICY 12345678, EXPIRES JUNE 2025";
    ASSERT_EQ(insurance40.size(), 40);
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "WORTHINGTON"},
                                             {"FirstName", "ALEX"},
                                             {"BRANCH", 6},
                                             {"BranchOther", "NOAA"},
                                             {"Status", 1},
                                             {"Address", "12 MAIN ST"},
                                             {"NO_DEP", 3},
                                             {"Exp_Date", "2025-06-30"},
                                             {"AutoInsurance", insurance40}});
    const Sheet sheet = printSheet(pid);
    const QList<PdfWord>& words = sheet.words;
    EXPECT_EQ(sheet.pages, 1);
    EXPECT_EQ(sheet.label, "Page 1 of 1");
    EXPECT_FALSE(sheet.nextPage);

    ExpectAt(words, "TESTVILLE", 24, 16, 163);
    ExpectAt(words, "PERSONNEL DATA SHEET", 24, 20, 163);
    ExpectAt(words, "Last name", 25.5, 27);
    ExpectAt(words, "Duty station/Employer (Department, Command, Division, Unit)", 25.5, 45);
    // Labels are placed by their right edge and sit 1 mm lower than the value beside them, here 55
    // against 54.
    ExpectEndsAt(words, "Address:", 35, 55);
    ExpectEndsAt(words, "Resident status:", 138, 61);
    ExpectEndsAt(words, "Auto Ins:", 35, 94.5);
    ExpectAt(words, "WORTHINGTON", 25.5, 30);
    ExpectAt(words, "ALEX", 61, 30);
    ExpectAt(words, "NOAA", 25.5, 39);
    ExpectAt(words, "Active", 101.5, 39);
    ExpectAt(words, "12 MAIN ST", 36.5, 54);
    ExpectAt(words, "3", 174, 60, 13);
    ExpectAt(words, "2025/06/30", 163.5, 66);
    ExpectAt(words, "U", 94.5, 71.5); // no sex code
    // Forty characters run past the line at 112 mm: the box keeps those that fit.
    ExpectAt(words, insurance40.left(34), 36.5, 93.5);
    // The second line of the insurance stays empty: 40 characters still count as one line,
    // although the box shows only 34 of them.
    EXPECT_EQ(LineAt(words, 98.5), "");
    EXPECT_EQ(LineAt(words, 77), "") << "an empty race and no dates print nothing";
}

// One character more than in the test before makes the insurance split behind "JUNE ", so "20255"
// moves down. The other text has 36 characters and no break, so it is cut after 29 and goes on
// with "3456789". Its box shows 27 of the first 29, so "1" and "2" are on neither line.
TEST_F(DataSheet, TwoLineTextsSplitAtTheirLastBreakOrAfterTheLimit) {
    const QString insurance41 = "GEICO POLICY 12345678, EXPIRES JUNE 20255";
    ASSERT_EQ(insurance41.size(), 41);
    const QString other = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const qint64 pid =
        seed("tblPERSONNEL", {{"LastName", "LEE"}, {"AutoInsurance", insurance41}, {"OTHERINFO", other}});
    const QList<PdfWord> words = printSheet(pid).words;
    // Each line is cut where its box ends: at the line at 112 mm, at the block's right side.
    ExpectAt(words, "GEICO POLICY 12345678, EXPIRES JUN", 36.5, 93.5);
    ExpectAt(words, "20255", 36.5, 98.5);
    ExpectAt(words, other.left(27), 127.5, 93.5);
    ExpectAt(words, other.mid(29), 127.5, 98.5);
}

TEST_F(DataSheet, AMissingPersonGivesTheBlockWithCaptionsAndLabelsOnly) {
    const QList<PdfWord> words = printSheet(987654).words;
    ExpectAt(words, "PERSONNEL DATA SHEET", 24, 20, 163);
    ExpectAt(words, "Rate", 168, 27);
    ExpectEndsAt(words, "Other info:", 126, 94.5);
    // These are the heights of the values. The labels 1 mm below them are outside the tolerance,
    // so each line has to read as empty although the labels are printed.
    for (double y : {30.0, 39.0, 48.0, 54.0, 60.0, 66.0, 71.5, 77.0, 82.5, 88.0, 93.5})
        EXPECT_EQ(LineAt(words, y), "") << y;
    // A person that does not exist is no error for the sheet, unlike a register row that
    // disappears after the plan.
    EXPECT_EQ(Errors(), QStringList());
}

// A title takes 4 mm and a vehicle or weapon row 18, with the values 4 mm below the row's top: the
// title at 106 puts rows at 110, 128 and 146 and plates at 114, 132 and 150. The next title comes
// 4 mm after the last row, 164 + 4 = 168. The weapons end at 208, and the citation section moves
// to the second page as a whole, title included.
TEST_F(DataSheet, RegisterRowsFollowThePersonInSectionsAcrossPages) {
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "LEE"}});
    for (const char* plate : {"PLATE1", "PLATE2", "PLATE3"})
        seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", plate}, {"VehStyle", 9}, {"VehStyleOther", "LIMO"}});
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R-1"}, {"DATE", "2024-03-05"}});
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R-2"}});
    seed("TRAFFIC", {{"PID", pid}, {"CIT_NO", "C-77"}, {"TIME", "1899-12-30 14:15:00"}, {"POINTS", 4}});
    const Sheet sheet = printSheet(pid);
    const QList<PdfWord>& words = sheet.words;
    EXPECT_EQ(sheet.pages, 2);
    EXPECT_EQ(sheet.label, "Page 1 of 2");
    EXPECT_TRUE(sheet.nextPage);

    ExpectAt(words, "VEHICLE REGISTRATIONS", 30, 106);
    ExpectAt(words, "VEH LICENSE #", 31.5, 111);
    for (const auto& [plate, y] : {std::pair{"PLATE1", 114}, {"PLATE2", 132}, {"PLATE3", 150}}) {
        ExpectAt(words, plate, 31.5, y);
        ExpectAt(words, "LIMO", 106.5, y);
    }
    ExpectAt(words, "WEAPON REGISTRATIONS", 30, 168);
    ExpectAt(words, "R-1", 31.5, 176);
    ExpectAt(words, "2024/03/05", 56, 176, 24);
    ExpectAt(words, "R-2", 31.5, 194);
    ExpectAt(words, "REMARKS", 31.5, 200);

    // On a further page the title stands at 10 and the first row begins at 14.
    ExpectAt(words, "TRAFFIC CITATIONS", 30, 10, 0, 2);
    ExpectAt(words, "CITATION/TICKET #:", 31.5, 15, 0, 2);
    ExpectAt(words, "C-77", 31.5, 18, 0, 2);
    ExpectAt(words, "1415", 131.5, 18, 25, 2);
    ExpectAt(words, "4", 92, 27, 13, 2);
    std::set<QString> second;
    for (const PdfWord& w : words)
        if (w.page == 2)
            second.insert(w.text);
    // The second page repeats neither the person nor an earlier section, and carries no page
    // number.
    EXPECT_EQ(second.count("LEE") + second.count("PERSONNEL") + second.count("VEHICLE") + second.count("Page"), 0u);
}

// Page 1 has room for six vehicles below the person, the last one at 110 + 5 * 18 + 4 = 204. Page
// 2 takes twelve and page 3 the one that is left.
TEST_F(DataSheet, ContinuedSectionsStartAtTheTopWithoutATitle) {
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "LEE"}});
    for (int i = 1; i <= 19; ++i)
        seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", QString("V%1").arg(i)}});
    const Sheet sheet = printSheet(pid);
    EXPECT_EQ(sheet.pages, 3);
    ExpectAt(sheet.words, "V6", 31.5, 204);
    for (int i = 7; i <= 18; ++i)
        ExpectAt(sheet.words, QString("V%1").arg(i), 31.5, 14 + 18 * (i - 7) + 4, 0, 2);
    // This is where a title would stand. The rows start at 14 all the same, so a continued page
    // keeps the title's space free.
    EXPECT_EQ(LineAt(sheet.words, 10, 2), "");
    ExpectAt(sheet.words, "V19", 31.5, 18, 0, 3);
}

TEST_F(DataSheet, LongMakesSplitAndCitationRemarksRunOnInTheirBand) {
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "LEE"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehMake", "GENERAL MOTORS"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehMake", "LAND ROVER"}});
    const QString remarks = QString("driver stated he was late for duty at the gate ").repeated(6).left(250);
    seed("TRAFFIC", {{"PID", pid}, {"REMARKS", remarks}});
    // Cleared so that the checks at the end see what this print has set.
    gFrameHeight = gLineHeight = 0;
    const QList<PdfWord> words = printSheet(pid).words;

    // 14 characters are split at the blank and printed 3 and 5.5 mm below the row's top. The ten
    // of "LAND ROVER" fit on one line at the usual 4 mm.
    ExpectAt(words, "GENERAL", 63.5, 110 + 3);
    ExpectAt(words, "MOTORS", 63.5, 110 + 5.5);
    ExpectAt(words, "LAND ROVER", 63.5, 128 + 4);
    // The citation section: title at 150, row at 154, remarks from 176.
    ExpectAt(words, "TRAFFIC CITATIONS", 30, 150);
    QStringList lines;
    // Looks at the six places from 176 to 191 at which a line of the remarks can stand. How many
    // are filled depends on the letters' widths, so four or five are accepted, as long as no word
    // is lost.
    for (double y = 176; y < 192; y += 3) {
        if (!LineAt(words, y).isEmpty())
            lines << LineAt(words, y);
    }
    EXPECT_GE(lines.size(), 4);
    EXPECT_LE(lines.size(), 5);
    EXPECT_EQ(lines.join(' '), remarks.simplified());
    EXPECT_EQ(gFrameHeight, 258);
    EXPECT_EQ(gLineHeight, 3);
}

// A row deleted at another workstation after the plan: its routine reports, the page goes on.
TEST_F(DataSheet, ARowGoneAfterThePlanIsReportedAndThePageGoesOn) {
    const qint64 pid = seed("tblPERSONNEL", {{"LastName", "LEE"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "PLATE1"}});
    const qint64 second = seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "PLATE2"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "PLATE3"}});
    // The row is deleted in the open preview, when its place on the page is already planned.
    const QList<PdfWord> words =
        printSheet(pid, [&] { ExecuteSQL("DELETE FROM tblVEHICLE WHERE VID = ?", {second}); }).words;
    ExpectAt(words, "PLATE1", 31.5, 114);
    ExpectAt(words, "PLATE3", 31.5, 150);
    // The missing row keeps its place: its captions are printed at 129, its values are absent, and
    // PLATE3 stays at 150 instead of moving up.
    ExpectAt(words, "VEH LICENSE #", 31.5, 129);
    EXPECT_EQ(LineAt(words, 132), "");
    // One report for the one missing row. The rows before and after it must not add any.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains("PrintVWTI - PrintCardRecord_PersonnelV")) << Errors()[0].toStdString();
}

// The plan is the new person's alone, whatever the sheet before held.
TEST_F(DataSheet, ASheetAfterAnotherKeepsNoneOfItsRows) {
    const qint64 first = seed("tblPERSONNEL", {{"LastName", "AMES"}});
    for (int i = 1; i <= 60; ++i)
        seed("tblVEHICLE", {{"PID", first}, {"VehPlate", QString("A%1").arg(i)}});
    const qint64 next = seed("tblPERSONNEL", {{"LastName", "BELL"}});
    for (int i = 1; i <= 50; ++i)
        seed("WEAPONS", {{"PID", next}, {"REG_NO", QString("B%1").arg(i)}});
    // Six rows on the first page leave 54 at twelve a page, so five more pages. Of the next
    // person's 50 weapons 44 are left, which need four more.
    EXPECT_EQ(printSheet(first).pages, 6);
    const Sheet sheet = printSheet(next);
    EXPECT_EQ(sheet.pages, 5);
    // The plan is kept in a global. It has to equal one made from the new person's counts alone,
    // with no vehicles and 50 weapons, and hold no pages of the longer sheet before.
    EXPECT_EQ(gPersonnelPages, PlanPersonnelPages({0, 50, 0, 0}));
    // The first person's plates are an A followed by a number, so ordinary words with an A do not
    // count. The length is checked before the second character is read.
    for (const PdfWord& w : sheet.words)
        EXPECT_FALSE(w.text.startsWith("A") && w.text.size() > 1 && w.text.at(1).isDigit()) << w.text.toStdString();
}

TEST_F(DataSheet, ThePersonAndHousingListsPrintTheCurrentPersonsSheet) {
    seed("tblPERSONNEL", {{"LastName", "AMES"}});
    const qint64 bell = seed("tblPERSONNEL", {{"LastName", "BELL"}});
    seed("tblVEHICLE", {{"PID", bell}, {"VehPlate", "PLATE1"}});
    for (const auto& [form, dialog] : {std::pair{"frmPerson", "frmPersonnelList"}, {"frmHousing", "frmHousingList"}}) {
        SCOPED_TRACE(form);
        RegisterPrintChoice(dialog, [](int) { return PrintChoice{0, {}}; });
        ListWindow* w = open(form);
        ASSERT_NE(w, nullptr);
        // Row 1 is the second person. Both the grid and the window's data are moved to it, so that
        // printing the first person would show up as a wrong name.
        w->grid()->setCurrentIndex(w->grid()->model()->index(1, 0));
        w->Data1().Move(1);
        printNextPreview();
        w->findChild<QPushButton*>("cmdPrint")->click();
        EXPECT_TRUE(Modal::allDone());
        // The class's TearDown does not clear print choices, so each one is taken back here.
        RegisterPrintChoice(dialog, {});
        const QList<PdfWord> words = PdfWords(pdf());
        ExpectAt(words, "BELL", 25.5, 30);
        ExpectAt(words, "PLATE1", 31.5, 114);
        // Both record sets have to be released after the print, the person's and the vehicles'.
        EXPECT_EQ(gPrintRS, nullptr);
        EXPECT_EQ(gPrintRSVehicle, nullptr);
    }
}

} // namespace
