/*
 * Tests the statement and waiver dialogs of a report's people, from the grid that opens them to
 * the printed page. Printing is checked in two ways: a recording target catches the texts and
 * their positions, or the form is printed to a PDF whose words are located on the sheet. The
 * printer, scale mode, date format and clock are global, so the fixture sets them before a test
 * and puts them back afterwards. A PDF is read only after EndDoc has finished it.
 */
#include "detailfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"
#include "support/pdftext.h"
#include "support/printfixture.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/rights.h"
#include "core/security/sitedata.h"
#include "core/ui/DataGrid.h"
#include "core/ui/textcontrol.h"
#include "icr/details/StatementDialog.h"
#include "icr/details/waivertitles.h"
#include "print/PrinterTarget.h"
#include "print/printstate.h"
#include "print/textwrap.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// The top left corner of the printable area on the US Letter sheet, in millimetres.
constexpr double kOriginX = (215.9 - 203.2002) / 2;
// Half the difference between sheet and printable area on either axis, about 6.35 mm across and
// 7.96 mm down. Form positions are relative to this corner, PDF positions to the sheet.
constexpr double kOriginY = (279.4 - 263.49) / 2;
// Tolerance in millimetres when comparing printed positions.
constexpr double kNear = 0.3;

// Numbered lines without a trailing break: a count of 2 gives line1 and line2, so the count equals
// the number of lines.
QString Lines(int count, const QString& prefix = "line") {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << prefix + QString::number(i);
    return lines.join(gCrLf);
}

// `names` is SWS for the statement and SWW for the waiver; the same part also names the buttons
// and the phrase list of the dialog.
QPlainTextEdit* Box(QWidget* d, const QString& names) {
    return d->findChild<QPlainTextEdit*>("txt" + names + "_2");
}

class Statements : public DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        ExecuteSQL("INSERT INTO tblTypePeople (SortOrder, Type, Description) VALUES (1, 'C', 'Complainant'), "
                   "(2, 'V', 'Victim'), (3, 'W', 'Witness')");
        gPrintTarget = nullptr;
        // Starts as true so a test can see that printing switches it off and then restores it.
        gICRScaleMode = true;
        gICRRatio = 192.0f / 318;
        gTotalPages = 0;
        gOrientation = 1;
        Printer().SetOrientation(1);
        Printer().PrintToFile(pdf());
        Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
        // Kept because a test changes the format; TearDown restores it.
        m_dateFormat = gDateFormat;
    }
    // The print target is cleared first because it may still point at a recorder local to the
    // finished test. EndDoc closes a print job that is still open before the base class cleans up.
    void TearDown() override {
        gPrintTarget = nullptr;
        gPrinting = false;
        gICRScaleMode = false;
        gICRRatio = 0;
        Printer().EndDoc();
        Clock::reset();
        gDateFormat = m_dateFormat;
        DetailTest::TearDown();
    }
    QString m_dateFormat;
    QString pdf() const { return folder->file("statement.pdf"); }

    // Opens the statements and waivers window and presses the button of the person's row (the
    // grid's row) in the column, running `action` on the statement or waiver dialog.
    void openDocument(int row, int column, std::function<void(QWidget*)> action) {
        Recordset report("SELECT * FROM tblICR WHERE IncidID = ?", {incidId});
        open("frmDetailSW", report, [&](QWidget* w) {
            auto* grid = w->findChild<DataGrid*>("dbgdSW");
            Modal::next(action);
            grid->setCurrentIndex(grid->model()->index(row, column));
            emit grid->BtnClick();
            w->close();
        });
    }
    // The cells of the grid as shown, one row a line.
    QStringList gridRows(QWidget* w) {
        auto* grid = w->findChild<DataGrid*>("dbgdSW");
        QStringList rows;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 10; ++c)
                cells << grid->model()->index(r, c).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }
    // Prints every page of the dialog's form to the PDF through its preview.
    void printToPdf(QWidget* d, const QString& names, QString* label = nullptr) {
        Modal::next([&](QWidget* preview) {
            if (label)
                *label = Modal::text(preview, "lblNumber");
            Modal::press("cmdOK"); // the print range dialog: all pages
            AnswerPdfFile(pdf());
            Modal::click(preview, "cmdPrint");
            Modal::click(preview, "cmdClose");
        });
        Modal::click(d, "cmd" + names + "_1");
    }
    // Returns the first exact match, so "line1" does not find "line10". A missing word is recorded
    // as a failure and an empty word is returned, so the test goes on to its remaining checks.
    PdfWord word(const QString& text, int page = 1) {
        for (const PdfWord& w : PdfWords(pdf()))
            if (w.text == text && w.page == page)
                return w;
        ADD_FAILURE() << "no word " << text.toStdString();
        return {};
    }
    void expectAt(const QString& text, double x, double y) {
        SCOPED_TRACE(text.toStdString());
        const PdfWord w = word(text);
        EXPECT_NEAR(w.xMin, kOriginX + x, kNear);
        EXPECT_NEAR(w.yMin, kOriginY + y, kNear);
    }
    // A phrase of two words centred over x from..to at y.
    void expectCentred(const QString& first, const QString& last, double from, double to, double y) {
        SCOPED_TRACE(first.toStdString());
        const PdfWord a = word(first), b = word(last);
        EXPECT_NEAR((a.xMin + b.xMax) / 2, kOriginX + (from + to) / 2, kNear);
        EXPECT_NEAR(a.yMin, kOriginY + y, kNear);
    }
};

// Empty lines around the headings are skipped and blanks trimmed, and a second title is taken only
// if a line is left for the body. Empty lines inside the body stay. In these cases the body ends
// with exactly one line break, even when the text is empty or already ended with one.
TEST(WaiverTitles, TheFirstLinesOfTheTextBecomeTheTitleLines) {
    const QString soft = gSoftLineBreak;
    struct Case {
        const char* name;
        QString text, title1, title2, body;
    };
    const Case cases[] = {
        {"one-character lines A, B, C", "A\r\nB\r\nC", "B", "", "C\r\n"},
        {"heading, sub-heading, body with empty lines between",
         "RIGHTS\r\n\r\n\r\nSUSPECT\r\n\r\nI understand.\r\n\r\nSigned", "RIGHTS", "SUSPECT",
         "I understand.\r\n\r\nSigned\r\n"},
        {"two lines", "RIGHTS\r\nI understand.", "RIGHTS", "", "I understand.\r\n"},
        {"one line", "RIGHTS", "RIGHTS", "", "\r\n"},
        {"soft line breaks and blanks around the lines", "\r\n  RIGHTS  " + soft + " SUSPECT " + soft + "Body\r\n",
         "RIGHTS", "SUSPECT", "Body\r\n"},
        {"empty text", "", "", "", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WaiverPrintout out = SplitWaiverText(c.text);
        EXPECT_EQ(out.title1, c.title1);
        EXPECT_EQ(out.title2, c.title2);
        EXPECT_EQ(out.body, c.body);
    }
}

// A page holds 35 body lines. Counting must wrap the text as printing does: by the 54 lines of
// GetStringLines the long text would need two pages, but it prints as 71 lines, 30 short ones and
// 41 from the paragraph, and the last of them falls on page 3.
TEST_F(Statements, PagesAreCountedWithTheWrappingThatPrintsThem) {
    // Cut at its commas this paragraph needs 24 lines, cut at its blanks as it prints 41.
    QString commas;
    for (int i = 0; i < 20; ++i)
        commas += QString(10, u'x') + " " + QString("y,").repeated(40);
    const QString longText = Lines(30) + gCrLf + commas;
    ASSERT_EQ(GetStringLines(longText, 78), 54);
    struct Case {
        const char* name;
        QString text;
        int lines, pages;
    };
    const Case cases[] = {{"35 lines", Lines(35), 35, 1},
                          {"36 lines", Lines(36), 36, 2},
                          {"70 lines", Lines(70), 70, 2},
                          {"a long paragraph full of commas", longText, 71, 3}};
    // Printing positions are wanted here, not the scaled ones of the screen.
    gICRScaleMode = false;
    RecordingTarget printer;
    gPrintTarget = &printer;
    // Counts texts at the body's left edge, x 11, between its first line at y 37 and the footer.
    // Headings and footer texts start elsewhere and are left out.
    const auto bodyLines = [&printer] {
        int lines = 0;
        for (const auto& t : printer.texts)
            lines += std::abs(t.x - 11) < 0.01 && t.y >= 37 && t.y < 255;
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatementDialog d(kStatementDesign);
        Box(&d, "SWS")->setPlainText(ShownLines(c.text));
        // Cleared so that the count checked below can only come from this call of PrintPage.
        gTotalPages = 0;
        printer.texts.clear();
        d.PrintPage(1, 1);
        EXPECT_EQ(gTotalPages, c.pages);
        // The first page was printed above, so only the remaining ones are added before the lines
        // are totalled.
        for (int page = 2; page <= c.pages; ++page)
            d.PrintPage(page, page);
        EXPECT_EQ(bodyLines(), c.lines) << "every line printed within the pages counted";
        printer.texts.clear();
        // A page beyond the counted ones must print no body text, which shows that nothing was
        // left over.
        d.PrintPage(c.pages + 1, c.pages + 1);
        EXPECT_EQ(bodyLines(), 0);
    }
}

TEST_F(Statements, TheStatementFormPrintsAtItsPlacesWithTheClocksDate) {
    gDateFormat = "mm/dd/yyyy";
    gService = "Security Department";
    gSiteName = "Naval Station";
    const qint64 id = addPerson({{"Statement", Lines(40)}, {"StatementYes", 1}});
    Recordset person("SELECT * FROM tblPeople WHERE PersonID = ?", {id});
    QString label;
    // Starts with the opposite of what is expected, so the check fails if the preview was never
    // reached.
    bool scaleModeDuring = true;
    Modal::next([&](QWidget* d) {
        Modal::next([&](QWidget* preview) {
            scaleModeDuring = gICRScaleMode;
            label = Modal::text(preview, "lblNumber");
            Modal::press("cmdOK");
            AnswerPdfFile(pdf());
            Modal::click(preview, "cmdPrint");
            Modal::click(preview, "cmdClose");
        });
        Modal::click(d, "cmdSWS_1");
        Modal::click(d, "cmdCancel");
    });
    // Display blocks until the dialog is closed, so the handlers for it and for the preview are
    // set up first.
    StatementDialog(kStatementDesign).Display(person, kIncidNo);
    ASSERT_TRUE(Modal::allDone());
    // Completes the PDF; the checks below read the file.
    Printer().EndDoc();
    EXPECT_EQ(label, "Page 1 of 2");
    EXPECT_FALSE(scaleModeDuring);
    EXPECT_TRUE(gICRScaleMode) << "the scale mode gets its earlier value back";
    expectCentred("VOLUNTARY", "STATEMENT", 8, 88, 23);
    expectAt("1.", 90, 12);
    expectAt("2.", 90, 24);
    expectAt("03/04/2026", 98, 30);
    expectAt("line1", 11, 37);
    // Body lines are 6 mm apart: 37 for the first, 43 for the second.
    expectAt("line2", 11, 43);
    expectAt("OPNAV", 8, 257);
    expectAt("Incident", 138, 257);
    EXPECT_TRUE(PdfLayoutText(pdf()).contains("Incident #: " + kIncidNo));
    // Of the 40 lines, 35 fit on page 1, so line36 opens page 2 at the same height as line1 on the
    // first.
    EXPECT_NEAR(word("line36", 2).yMin, kOriginY + 37, kNear);
}

// The two heading lines are centred across the form, with the blank line between them left out,
// and the body starts below them at y 30.
TEST_F(Statements, TheWaiverPrintsItsTitleLinesOverTheBody) {
    const qint64 id =
        addPerson({{"Waiver", "RIGHTS ADVISEMENT\r\n\r\nSUSPECT WITNESS\r\nFirst line"}, {"WaiverYes", 1}});
    Recordset person("SELECT * FROM tblPeople WHERE PersonID = ?", {id});
    Modal::next([&](QWidget* d) {
        printToPdf(d, "SWW");
        Modal::click(d, "cmdCancel");
    });
    StatementDialog(kWaiverDesign).Display(person, kIncidNo);
    ASSERT_TRUE(Modal::allDone());
    Printer().EndDoc();
    expectCentred("RIGHTS", "ADVISEMENT", 8, 198, 15);
    expectCentred("SUSPECT", "WITNESS", 8, 198, 23);
    expectAt("First", 11, 30);
    expectAt("OPNAV", 8, 252);
    expectAt("Incident", 138, 252);
    EXPECT_TRUE(PdfLayoutText(pdf()).contains("OPNAV 5580/3 (12-82) Page 1 of 1 pages"));
}

TEST_F(Statements, TheGridListsThePeopleByTypeWithTheirMarksAndClearingAStatementRemovesIt) {
    addPerson({{"Type", "W"}, {"SequenceNo", "1"}, {"LastName", "Wit"}, {"Grade", QVariant()}});
    const qint64 id = addPerson({{"Type", "C"},
                                 {"SequenceNo", "2"},
                                 {"LastName", "Second"},
                                 {"Statement", "Said."},
                                 {"StatementYes", 1},
                                 {"WaiverYes", 0}});
    addPerson({{"Type", "C"}, {"SequenceNo", "10"}, {"LastName", "Tenth"}});
    // Type Z has no entry in tblTypePeople, so this person is not listed.
    addPerson({{"Type", "Z"}, {"SequenceNo", "1"}, {"LastName", "Unknown type"}});
    Recordset report("SELECT * FROM tblICR WHERE IncidID = ?", {incidId});
    QStringList before, after, labels;
    QString caption;
    open("frmDetailSW", report, [&](QWidget* w) {
        caption = w->windowTitle();
        before = gridRows(w);
        auto* grid = w->findChild<DataGrid*>("dbgdSW");
        Modal::next([&](QWidget* d) {
            labels << Modal::text(d, "lblSWS_0") << Modal::text(d, "lblSWS_1") << d->windowTitle();
            // Emptying the box and pressing OK stores NULL and takes the mark back, both in the
            // table and in the grid.
            Box(d, "SWS")->clear();
            Modal::click(d, "cmdOK");
        });
        // Row 1 is the person named Second, because "10" sorts before "2"; column 5 is the
        // statement button.
        grid->setCurrentIndex(grid->model()->index(1, 5));
        emit grid->BtnClick();
        after = gridRows(w);
        // No key reaches a cell.
        grid->setCurrentIndex(grid->model()->index(0, 6));
        QTest::keyClicks(grid, "x");
        EXPECT_EQ(gridRows(w), after);
        w->close();
    });
    EXPECT_EQ(caption, "STATEMENTS / WAIVERS - " + kIncidNo);
    // Sequence numbers are texts: "10" comes before "2".
    EXPECT_EQ(before, QStringList({"Complainant|10|Tenth|Jane|E-5|||||", "Complainant|2|Second|Jane|E-5||x|||",
                                   "Witness|1|Wit|Jane||||||"}));
    EXPECT_EQ(labels, QStringList({"Complainant #: 2", "E-5 Jane Second", "VOLUNTARY STATEMENT - " + kIncidNo}));
    EXPECT_EQ(after.value(1), "Complainant|2|Second|Jane|E-5|||||");
    const QVariantMap row = stored(id);
    EXPECT_TRUE(row.value("Statement").isNull());
    EXPECT_FALSE(row.value("StatementYes").toBool());
}

// A phrase is inserted only while the box is empty. Even a single blank keeps it out, and text
// made up of just that blank is stored as NULL with WaiverYes off.
TEST_F(Statements, QuickTextFillsOnlyAnEmptyBoxAndLineBreaksReadBackUnchanged) {
    ExecuteSQL("INSERT INTO QUICKTXT (CODE, TEXT, TYPE) VALUES ('RIGHTS', 'You have the right.', 3)");
    struct Case {
        const char* name;
        QString stored;   // before
        QString typed;    // appended to the box, or nothing
        QString expected; // stored afterwards
    };
    const QString soft = gSoftLineBreak;
    const Case cases[] = {
        {"empty box takes the phrase", QString(), QString(), "You have the right."},
        {"a blank keeps the phrase out", QString(), " ", "<null>"},
        {"CR LF and soft breaks read back as CR LF", "One\r\n\r\nTwo" + soft + "Three", "\nFour",
         "One\r\n\r\nTwo\r\nThree\r\nFour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = addPerson({{"Waiver", c.stored.isEmpty() ? QVariant() : QVariant(c.stored)}});
        openDocument(0, 7, [&](QWidget* d) {
            QPlainTextEdit* box = Box(d, "SWW");
            // The box separates lines with a single LF, so this text goes in with other breaks
            // than it was stored with. Saving must turn them into CR LF again, soft breaks
            // included.
            if (!c.typed.isEmpty())
                box->setPlainText(box->toPlainText() + c.typed);
            auto* combo = d->findChild<QComboBox*>("cmbSWW");
            combo->setCurrentIndex(0);
            // Setting the index in code does not emit activated, which Qt sends only for a choice
            // by the user, so the test emits it.
            emit combo->activated(0);
            Modal::click(d, "cmdOK");
        });
        const QVariant waiver = stored(id).value("Waiver");
        EXPECT_EQ(waiver.isNull() ? "<null>" : waiver.toString(), c.expected);
        EXPECT_EQ(stored(id).value("WaiverYes").toBool(), c.expected != "<null>");
        // Leaves the next case's person alone in the grid, so that row 0 is the right one.
        ExecuteSQL("DELETE FROM tblPeople");
    }
}

TEST_F(Statements, WithoutTheEditRightTheTextIsLockedButPrints) {
    gPermEnclosure = "ttft";
    addPerson({{"Statement", "Said."}, {"StatementYes", 1}});
    // Both start at the value that fails, so a dialog or preview that does not open is noticed.
    bool editable = true, previewed = false;
    openDocument(0, 5, [&](QWidget* d) {
        // The box, the phrase list and the first button must all be disabled; one enabled control
        // makes this true.
        editable = Box(d, "SWS")->isEnabled() || d->findChild<QWidget*>("cmbSWS")->isEnabled() ||
                   d->findChild<QWidget*>("cmdSWS_0")->isEnabled();
        Modal::next([&](QWidget* preview) {
            previewed = true;
            Modal::click(preview, "cmdClose");
        });
        Modal::click(d, "cmdSWS_1");
        Modal::click(d, "cmdOK");
    });
    EXPECT_FALSE(editable);
    EXPECT_TRUE(previewed);
}

TEST_F(Statements, ARowLockedOrDeletedByAnotherUserKeepsTheDialogOpenWithItsText) {
    struct Case {
        const char* name;
        QString meanwhile;
        QString message;
    };
    const Case cases[] = {
        {"locked", "BEGIN IMMEDIATE", "Data Alert: This record is currently open for use by another user."},
        {"deleted", "DELETE FROM tblPeople WHERE PersonID = ?",
         "Delete Alert: This record has been deleted by another user."},
    };
    // Shortens the wait for a locked database, so the save in the "locked" case gives up quickly.
    SetBusyTimeout(200);
    QSqlDatabase other = OpenConnection("other", Db().databaseName());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = addPerson();
        QStringList shown;
        bool openAfter = false;
        QString textAfter;
        openDocument(0, 5, [&](QWidget* d) {
            Box(d, "SWS")->setPlainText("My statement.");
            const bool lock = c.meanwhile.startsWith("BEGIN");
            // BEGIN IMMEDIATE takes SQLite's write lock on the second connection: the dialog can
            // still read but not save. Only the DELETE has a placeholder, so only it gets the id.
            ExecuteSQL(c.meanwhile, lock ? QVariantList() : QVariantList{id}, other);
            Modal::next([&](QWidget* box) {
                shown << box->windowTitle() + ": " + Modal::text(box, "lblmsg");
                Modal::click(box, "cmdOK");
            });
            Modal::click(d, "cmdOK");
            openAfter = d->isVisible();
            textAfter = Box(d, "SWS")->toPlainText();
            // After the lock is released, a second OK must save the text that was kept. For a
            // deleted person there is no row to save to, so the dialog is left through Cancel,
            // with the answer to discard the text queued beforehand.
            if (lock) {
                ExecuteSQL("ROLLBACK", {}, other);
                Modal::click(d, "cmdOK");
            } else {
                AnswerDiscard();
                Modal::click(d, "cmdCancel");
            }
        });
        EXPECT_EQ(shown, QStringList{c.message});
        EXPECT_TRUE(openAfter);
        EXPECT_EQ(textAfter, "My statement.");
        const bool lock = c.meanwhile.startsWith("BEGIN");
        EXPECT_EQ(count("SELECT count(*) FROM tblPeople WHERE PersonID = ?", {id}), lock ? 1 : 0)
            << "a deleted person is never added again";
        if (lock) {
            EXPECT_EQ(stored(id).value("Statement").toString(), "My statement.");
        }
        ExecuteSQL("DELETE FROM tblPeople");
    }
    // Qt wants no copy of a connection left when it is removed, so the handle is emptied before
    // closing.
    other = QSqlDatabase();
    CloseConnection("other");
    // The timeout was changed for this test only and is put back for those that follow.
    SetBusyTimeout(kBusyTimeoutMs);
}

} // namespace
