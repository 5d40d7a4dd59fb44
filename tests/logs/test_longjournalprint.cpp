// A desk journal day of one entry of a million characters, printed from the running program into
// a PDF: every page whole, and a printout that the user cancels from its progress box.
#include "support/journalprint.h"
#include "support/pdftext.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"

#include "core/data/clock.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace {

class LongJournalPrint : public RunningProgram {
protected:
    // An entry of yesterday, the journal's own printing period, of `chars` characters between its
    // first and its last word.
    void beforeStart() override {
        store("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, INCIDENT, ACTION) VALUES (?, ?, ?, ?)",
              {Clock::today().addDays(-1).toString("yyyy-MM-dd"), "1899-12-30 08:00:00",
               "Opening " + kWords.repeated(repeats()) + "closing", "Logged."});
    }

    // Chooses the PDF file in Print Setup, opens the desk journal and starts its printout of
    // yesterday, the preview acted on by `inPreview`.
    void printJournal(const std::function<void(QWidget* preview)>& inPreview) {
        User::nextDialog([](QWidget* d) {
            User::choose(User::find<QComboBox>(d, "cboPrinter"), "PDF file");
            User::press(d, "cmdOK");
        });
        User::menu("File/Print Setup...");
        ASSERT_TRUE(User::dialogsDone());
        PrintYesterdaysJournal(inPreview);
    }

    int repeats() const { return chars / int(kWords.size()); }

    // Two sentences a paragraph, as a pasted report holds them.
    const QString kWords = "the patrol checked gate four and found the lock secure, "
                           "then walked the fence to the north tower.\r\n";
    int chars = 1000000;
    QTemporaryDir documents;
    const QString pdf = documents.filePath("journal.pdf");
};

TEST_F(LongJournalPrint, AMillionCharacterEntryPrintsWholeOnItsPages) {
    printJournal([this](QWidget* preview) {
        User::nextDialog([](QWidget* range) { User::press(range, "cmdOK"); });
        AnswerPdfFile(pdf);
        User::press(preview, "cmdPrint");
        User::press(preview, "cmdClose");
    });
    const int pages = int(PdfPageSizes(pdf).size());
    EXPECT_GT(pages, 400);
    EXPECT_LT(pages, 700);
    const QList<PdfWord> words = PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    // Every page is numbered "k of N" in its page box, in order.
    int numbered = 0;
    for (qsizetype i = 0; i + 2 < words.size(); ++i) {
        if (words[i + 1].text == "of" && words[i + 2].text == QString::number(pages) &&
            words[i].text == QString::number(words[i].page) && words[i].page == numbered + 1)
            ++numbered;
    }
    EXPECT_EQ(numbered, pages);
    const auto pageOf = [&](const QString& word) {
        for (const PdfWord& w : words) {
            if (w.text == word)
                return w.page;
        }
        return 0;
    };
    EXPECT_EQ(pageOf("Opening"), 1);
    EXPECT_EQ(pageOf("closing"), pages);
    // No line of the entry is lost or printed twice where a page ends.
    EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "patrol"; }),
              repeats());
}

// Cancel in the progress box, as a user presses it, ends the printout without a file.
class LongJournalCancel : public LongJournalPrint {
protected:
    void beforeStart() override {
        chars = 3000000;
        LongJournalPrint::beforeStart();
    }
};

TEST_F(LongJournalCancel, TheProgressBoxShowsThePagesAndCancelLeavesNoFile) {
    QString shown;
    bool previewAnswers = false;
    printJournal([&](QWidget* preview) {
        User::nextDialog([](QWidget* range) { User::press(range, "cmdOK"); });
        AnswerPdfFile(pdf);
        User::nextDialog([&](QWidget* box) {
            EXPECT_EQ(box->objectName(), "frmPrintProgress");
            EXPECT_TRUE(box->isVisible());
            shown = User::text(box, "lblProgress");
            User::press(box, "cmdCancel");
        });
        User::press(preview, "cmdPrint");
        // The preview answers again after the cancelled printout.
        previewAnswers = User::press(User::find(preview, "cmdNextPage"));
        User::press(preview, "cmdClose");
    });
    const QRegularExpressionMatch progress = QRegularExpression("^Printing page (\\d+) of (\\d+)$").match(shown);
    ASSERT_TRUE(progress.hasMatch()) << shown.toStdString();
    EXPECT_GT(progress.captured(1).toInt(), 1);
    EXPECT_GT(progress.captured(2).toInt(), 1000);
    EXPECT_TRUE(previewAnswers);
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
