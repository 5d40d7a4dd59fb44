/*
 * Fixtures for tests of the QuickText windows: each test starts signed on with both tables empty,
 * seeds rows, opens a list window by its menu item and reads rows back as joined text. Dialog
 * answers are queued before the click that raises the dialog, because that click returns only once
 * the dialog has closed. The listing fixture fixes the clock, prints through the preview into a
 * PDF and looks words up by their place in the frame.
 */
#include "qtfixture.h"
#include "support/modal.h"
#include "support/printfixture.h"

#include "core/app/frmMDIMain.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "core/ui/ProgramDialog.h"
#include "print/PrinterTarget.h"
#include "quicktext/quicktextwindows.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>

namespace {

// The printable area's top left corner on the US Letter sheet, and the 180 x 245 frame's origin on
// it, in millimetres.
constexpr double kFrameX = (215.9 - 203.2002) / 2 + (203.2002 - 180) / 2;
// The margins add up to (279.4 - 245) / 2 = 17.2, less 2, so the frame starts 15.2 mm down;
// across, it starts at 17.95 mm.
constexpr double kFrameY = (279.4 - 263.49) / 2 + (263.49 - 245) / 2 - 2;
constexpr double kTolerance = 0.5;

} // namespace

void QuickTextTest::SetUp() {
    SignedOnTest::SetUp();
    RegisterQuickTextWindows();
    administrator().SetPermissions("Users", "DEFAULTS", Rights::Read);
    logIn("admin", "");
    ExecuteSQL("DELETE FROM QTCL");
    ExecuteSQL("DELETE FROM QUICKTXT");
}

void QuickTextTest::TearDown() {
    gPermQTCL = "tttt";
    SignedOnTest::TearDown();
}

ListWindow* QuickTextTest::open(const QString& menuItem, const QString& formName) {
    frmMDIMain* main = frmMDIMain::instance();
    main->findChild<QAction*>(menuItem)->trigger();
    return main->MDIClient()->findChild<ListWindow*>(formName);
}

void QuickTextTest::seed(const QList<Phrase>& rows) {
    {
        // Qt wants no QSqlDatabase in use when its connection is removed, so the inner block ends
        // this handle before CloseConnection.
        const QSqlDatabase db = OpenConnection("seed", gDbPath);
        for (const Phrase& p : rows) {
            if (p.type == 0)
                ExecuteSQL("INSERT INTO QTCL (CODE, TEXT) VALUES (?, ?)", {p.code, p.text}, db);
            else
                ExecuteSQL("INSERT INTO QUICKTXT (CODE, TEXT, TYPE) VALUES (?, ?, ?)", {p.code, p.text, p.type}, db);
        }
    }
    CloseConnection("seed");
}

QStringList QuickTextTest::stored(int type) {
    // The literal NULL gives both queries three columns, so the loop below serves either table.
    QSqlQuery q = type == 0
                      ? Query("SELECT CODE, TEXT, NULL FROM QTCL ORDER BY vorna_rowid")
                      : Query("SELECT CODE, TEXT, TYPE FROM QUICKTXT WHERE TYPE = ? ORDER BY vorna_rowid", {type});
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < 3; ++i)
            values << (q.isNull(i) ? QString("<null>") : q.value(i).toString());
        rows << values.join('|');
    }
    return rows;
}

QStringList QuickTextTest::column(ListWindow* window, int column) {
    const QAbstractItemModel* model = window->grid()->model();
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->data(model->index(r, column)).toString();
    return texts;
}

bool QuickTextTest::enabled(ListWindow* window, const QString& button) {
    return window->findChild<QPushButton*>(button)->isEnabled();
}

void QuickTextTest::click(ListWindow* window, const QString& button) {
    window->findChild<QPushButton*>(button)->click();
}

// Call this before the step that raises the box, which must be a ProgramDialog for the cast to
// hold. The box is noted first, as the click may close it.
void QuickTextTest::answer(const QString& button) {
    Modal::next([this, button](QWidget* d) {
        shown.append({d->windowTitle(), Modal::text(d, "lblmsg"), static_cast<ProgramDialog*>(d)->helpId()});
        Modal::click(d, button);
    });
}

void QuickTextTest::expectDialog(std::function<void(QWidget*)> act) {
    Modal::next(std::move(act));
}

void QuickTextListingTest::SetUp() {
    QuickTextTest::SetUp();
    gSiteName = "TESTVILLE";
    gService = "SECURITY";
    Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    Printer().SetOrientation(1);
    Printer().PrintToFile(pdf());
}

void QuickTextListingTest::TearDown() {
    Printer().EndDoc();
    QuickTextTest::TearDown();
}

QString QuickTextListingTest::pdf() const {
    return folder->file("listing.pdf");
}

QString QuickTextListingTest::print(ListWindow* w) {
    QString label;
    // The range and file dialogs open inside the click on the preview's cmdPrint, so their answers
    // are queued before it. The label is read while the preview is still open.
    Modal::next([&](QWidget* preview) {
        label = Modal::text(preview, "lblNumber");
        Modal::press("cmdOK"); // the print range: all pages, one copy
        AnswerPdfFile(pdf());
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    click(w, "cmdPrint");
    return label;
}

// The text needs at least one word. Only the first matching run on the line is measured; a later
// repeat in the right place does not count.
void QuickTextListingTest::expectAt(const QList<PdfWord>& words, int page, const QString& text, double x, double y,
                                    int centredIn) {
    QList<PdfWord> line;
    for (const PdfWord& w : words) {
        if (w.page == page && std::abs(w.yMin - kFrameY - y) < kTolerance)
            line.append(w);
    }
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    // With five words on the line and two to find, first runs from 0 to 3; a line shorter than the
    // text goes straight to the failure.
    for (qsizetype first = 0; first + parts.size() <= line.size(); ++first) {
        bool match = true;
        for (qsizetype i = 0; i < parts.size() && match; ++i)
            match = line[first + i].text == parts[i];
        if (!match)
            continue;
        const double left = line[first].xMin - kFrameX, right = line[first + parts.size() - 1].xMax - kFrameX;
        // Centred text is judged by its middle: x 0 and centredIn 180 want it at 90.
        if (centredIn > 0)
            EXPECT_NEAR((left + right) / 2, x + centredIn / 2.0, kTolerance) << text.toStdString();
        else
            EXPECT_NEAR(left, x, kTolerance) << text.toStdString();
        return;
    }
    QStringList found;
    for (const PdfWord& w : line)
        found << w.text;
    ADD_FAILURE() << "page " << page << ": no \"" << text.toStdString() << "\" at y " << y << "; the line holds "
                  << found.join(' ').toStdString();
}

// Matches whole single words and rounds y to a tenth, 52.34 to 52.3, so that places compare with
// plain numbers.
QList<std::pair<int, double>> QuickTextListingTest::placesOf(const QList<PdfWord>& words, const QString& text) {
    QList<std::pair<int, double>> places;
    for (const PdfWord& w : words) {
        if (w.text == text)
            places.append({w.page, std::round((w.yMin - kFrameY) * 10) / 10});
    }
    return places;
}
