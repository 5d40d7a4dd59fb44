/*
 * Drives the roster's real windows and preview to print into a PDF, then measures where the words
 * landed on the sheet. A test seeds rows, queues the answers for the preview and its dialogs, and
 * only then starts the print, which runs through those answers before it returns. The expectations
 * all go through Line, which picks the words of one printed line. They take millimetres from the
 * printable area's corner and add the sheet's margins themselves.
 */
#include "cardfixture.h"
#include "support/modal.h"
#include "support/printfixture.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "print/PrinterTarget.h"
#include "print/printstate.h"
#include "roster/rosterwindows.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QSqlQuery>
#include <optional>

namespace {

// The printable area's top left corner on the US Letter sheet, in millimetres.
constexpr double kSheetX = (215.9 - 203.2002) / 2;
// Comes to 7.955 mm, so a line expected at y 36 is looked for 43.955 mm below the sheet's upper
// edge.
constexpr double kSheetY = (279.4 - 263.49) / 2;
// Half a millimetre either way, which still keeps apart labels and values that are printed 1 mm
// from each other, such as those at 94.5 and 93.5 on the data sheet.
constexpr double kTolerance = 0.5;

QList<PdfWord> Line(const QList<PdfWord>& words, double y, int page = 1) {
    QList<PdfWord> line;
    for (const PdfWord& w : words) {
        if (w.page == page && std::abs(w.yMin - (kSheetY + y)) < kTolerance)
            line.append(w);
    }
    // Span compares neighbouring words and LineAt joins them, so both need them from left to
    // right, whatever their order in the PDF.
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return line;
}

} // namespace

// The base class goes first because pdf() needs its folder. The print globals outlive a test and
// are put back here, so that no test starts with the target or page count of the one before.
void CardTest::SetUp() {
    SignedOnTest::SetUp();
    logIn("admin", "");
    RegisterRosterWindows();
    gSiteName = "TESTVILLE";
    gPrintTarget = nullptr;
    gTotalPages = 0;
    Printer().SetOrientation(1);
    Printer().PrintToFile(pdf());
}

// The print document is ended while what the base class set up still stands.
void CardTest::TearDown() {
    Printer().EndDoc();
    SignedOnTest::TearDown();
}

// QMap gives its keys and its values in the same ascending key order, so each name meets its own
// value: PID and VehPlate become "(PID, VehPlate) VALUES (?, ?)". The key returned is the table's
// highest rowid, which is the new row's as long as no row was stored with a higher one. At least
// one column is needed.
qint64 CardTest::seed(const QString& table, const QMap<QString, QVariant>& columns) {
    const QStringList marks(columns.size(), "?");
    ExecuteSQL("INSERT INTO " + table + " (" + columns.keys().join(", ") + ") VALUES (" + marks.join(", ") + ")",
               columns.values());
    QSqlQuery q = Query("SELECT max(rowid) FROM " + table);
    return q.next() ? q.value(0).toLongLong() : 0;
}

void CardTest::printNextPreview(QString* label) {
    // Without this, a print that failed to write would leave the words of the print before it to
    // be read.
    QFile::remove(pdf());
    Modal::next([this, label](QWidget* preview) {
        if (label)
            *label = Modal::text(preview, "lblNumber");
        // Both answers are prepared before the click on Print, because that click brings up the
        // dialogs they are for.
        Modal::press("cmdOK"); // the print range: all pages, one copy
        AnswerPdfFile(pdf());
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
}

// The preview has closed when the call returns, so the PDF can be read. An answer still waiting
// means that a dialog never came up.
QList<PdfWord> CardTest::printCard(Register which, qint64 pid, qint64 key) {
    printNextPreview();
    PreviewRegisterCard(which, QString::number(pid), QString::number(key));
    EXPECT_TRUE(Modal::allDone());
    return PdfWords(pdf());
}

// The form name has to be one of the map's keys. The result is null when the menu item opened no
// window of that name.
ListWindow* CardTest::open(const QString& formName) {
    const QMap<QString, QString> items{{"frmPerson", "mnuVornaPhvwtiP"},  {"frmHousing", "mnuVornaPhvwtiH"},
                                       {"frmVehicle", "mnuVornaPhvwtiV"}, {"frmTraffic", "mnuVornaPhvwtiT"},
                                       {"frmWeapon", "mnuVornaPhvwtiW"},  {"frmInterview", "mnuVornaPhvwtiI"}};
    frmMDIMain* main = frmMDIMain::instance();
    main->findChild<QAction*>(items.value(formName))->trigger();
    return main->MDIClient()->findChild<ListWindow*>(formName);
}

namespace {

// The left and right edge of the words of the text on one line of the page with their top at y.
std::optional<std::pair<double, double>> Span(const QList<PdfWord>& words, const QString& text, double y, int page) {
    const QList<PdfWord> line = Line(words, y, page);
    // The PDF is read word by word, so the text is compared word by word too and the width of its
    // blanks does not matter.
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    // Slides the text along the line: "JOHN SMITH" on the line "LT JOHN SMITH" matches from the
    // second word and gives JOHN's left and SMITH's right edge. Where the text stands twice, the
    // leftmost is measured.
    for (qsizetype first = 0; first + parts.size() <= line.size(); ++first) {
        bool match = true;
        for (qsizetype i = 0; i < parts.size() && match; ++i)
            match = line[first + i].text == parts[i];
        if (match)
            return std::pair{line[first].xMin, line[first + parts.size() - 1].xMax};
    }
    ADD_FAILURE() << "no \"" << text.toStdString() << "\" at y " << y << " of page " << page << "; the line holds \""
                  << LineAt(words, y, page).toStdString() << "\"";
    return std::nullopt;
}

} // namespace

// A centred text is judged by its middle: x 30 over 150 mm puts it at 105 mm, plus the margin of
// 6.35. When the text is not found, Span has already recorded the failure.
void ExpectAt(const QList<PdfWord>& words, const QString& text, double x, double y, int centredIn, int page) {
    const auto span = Span(words, text, y, page);
    if (!span)
        return;
    const auto [left, right] = *span;
    if (centredIn > 0)
        EXPECT_NEAR((left + right) / 2, kSheetX + x + centredIn / 2.0, kTolerance) << text.toStdString();
    else
        EXPECT_NEAR(left, kSheetX + x, kTolerance) << text.toStdString();
}

void ExpectEndsAt(const QList<PdfWord>& words, const QString& text, double x, double y) {
    if (const auto span = Span(words, text, y, 1)) {
        EXPECT_NEAR(span->second, kSheetX + x, kTolerance) << text.toStdString();
    }
}

// Looks at left edges only: a word that begins further left and runs across x does not count.
void ExpectNothingAt(const QList<PdfWord>& words, double x, double y) {
    for (const PdfWord& w : Line(words, y))
        EXPECT_GT(std::abs(w.xMin - (kSheetX + x)), kTolerance) << "\"" << w.text.toStdString() << "\" at y " << y;
}

// Gives an empty string when no word stands at that height, which is how the tests check that a
// line is blank.
QString LineAt(const QList<PdfWord>& words, double y, int page) {
    QStringList texts;
    for (const PdfWord& w : Line(words, y, page))
        texts << w.text;
    return texts.join(' ');
}
