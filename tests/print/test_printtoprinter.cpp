// Printouts to a printer of the print system, sent from the running program as a user sends them:
// a printout is done only when the print system took it whole, a cancelled one sends it nothing,
// and a printer that takes none is named.
#include "support/filebytes.h"
#include "support/journalprint.h"
#include "support/modal.h"
#include "support/pdftext.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"
#include "support/testprintsystem.h"

#include "core/data/clock.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

using State = PrintSystem::PrinterState;

class PrintToPrinter : public RunningProgram {
protected:
    // A desk journal entry of yesterday, the journal's own printing period, of about `chars`
    // characters: a printout of many pages.
    void beforeStart() override {
        const QString words = "the patrol checked gate four and found the lock secure, "
                              "then walked the fence to the north tower.\r\n";
        store("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, INCIDENT, ACTION) VALUES (?, ?, ?, ?)",
              {Clock::today().addDays(-1).toString("yyyy-MM-dd"), "1899-12-30 08:00:00",
               "Opening " + words.repeated(chars / int(words.size())) + "closing", "Logged."});
    }

    // The choices that Print Setup offers; chooses `printer` among them.
    QStringList choosePrinter(const QString& printer) {
        QStringList offered;
        User::nextDialog([&](QWidget* d) {
            auto* choice = User::find<QComboBox>(d, "cboPrinter");
            for (int i = 0; i < choice->count(); ++i)
                offered << choice->itemText(i);
            User::choose(choice, printer);
            User::press(d, "cmdOK");
        });
        User::menu("File/Print Setup...");
        EXPECT_TRUE(User::dialogsDone());
        return offered;
    }

    // Prints the security listing of the users through its preview; `afterPrint` is queued for
    // what the printout shows after Print.
    void printListing(const std::function<void()>& afterPrint = [] {}) {
        User::nextDialog([&](QWidget* d) {
            User::nextDialog([&](QWidget* preview) {
                User::nextDialog([](QWidget* range) { User::press(range, "cmdOK"); });
                afterPrint();
                User::press(preview, "cmdPrint");
                User::press(preview, "cmdClose");
            });
            User::press(d, "cmdOK");
            User::press(d, "cmdCancel");
        });
        User::menu("Configure/Security/Print Security");
        ASSERT_TRUE(User::dialogsDone());
    }

    // The text of the next message (an error box or the program's message box), which OK closes.
    static void readMessage(QString& text) {
        User::nextDialog([&text](QWidget* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                text = box->text();
                User::press(box, "OK");
            } else {
                text = User::text(d, "lblmsg");
                User::press(d, "cmdOK");
            }
        });
    }

    QString jobText(int job) const {
        const QString pdf = documents.filePath("job.pdf");
        WriteBytes(pdf, printers.jobs.at(job).pdf);
        return PdfLayoutText(pdf);
    }

    int chars = 3000;
    TestPrintSystem& printers = TestPrinters();
    QTemporaryDir documents;
};

TEST_F(PrintToPrinter, PrintSetupOffersThePrintersAndThePrintoutReachesTheChosenOneWhole) {
    printers.printers = {{"Armory", State::Ready}, {"Front desk", State::Ready}};
    EXPECT_EQ(choosePrinter("Front desk"), (QStringList{"Armory", "Front desk", "PDF file"}));
    printListing();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "Front desk");
    EXPECT_TRUE(jobText(0).contains("Admins"));

    // Back to PDF files: the next printout asks for its file and the printer gets nothing more.
    choosePrinter("PDF file");
    const QString pdf = documents.filePath("listing.pdf");
    printListing([&] { AnswerPdfFile(pdf); });
    EXPECT_TRUE(PdfLayoutText(pdf).contains("Admins"));
    EXPECT_EQ(printers.jobs.size(), 1u);
}

struct Refusal {
    const char* name;
    std::function<void(TestPrintSystem&)> meanwhile; // after the printer was chosen
    QString said;
    size_t handedOver = 0; // jobs that reached the print system
};

class PrinterTakingNothing : public PrintToPrinter, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PrinterTakingNothing, IsNamedAndTheMessageSaysThatNothingWasPrinted) {
    printers.printers = {{"Front desk", State::Ready}};
    choosePrinter("Front desk");
    GetParam().meanwhile(printers);
    QString message;
    printListing([&] { readMessage(message); });
    EXPECT_TRUE(message.startsWith("The printer \"Front desk\" " + GetParam().said)) << message.toStdString();
    EXPECT_TRUE(message.contains("othing was printed.")) << message.toStdString();
    EXPECT_EQ(printers.jobs.size(), GetParam().handedOver);

    // Once the printer takes jobs again, the same printout reaches it.
    printers.clear();
    printers.printers = {{"Front desk", State::Ready}};
    printListing();
    EXPECT_EQ(printers.jobs.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterTakingNothing,
    ::testing::Values(Refusal{"Refusing", [](TestPrintSystem& s) { s.printers["Front desk"] = State::Refusing; },
                              "does not accept print jobs"},
                      Refusal{"Removed", [](TestPrintSystem& s) { s.printers.clear(); }, "is not installed"},
                      Refusal{"ServerDown", [](TestPrintSystem& s) { s.unreachable = true; }, "cannot be reached"},
                      // Taken, then ended by the print system at once.
                      Refusal{"JobAborted", [](TestPrintSystem& s) { s.jobsBecome = PrintSystem::JobState::Ended; },
                              "did not take the printout", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintToPrinter, APausedPrinterIsNamedAsHoldingThePrintout) {
    printers.printers = {{"Front desk", State::Paused}};
    choosePrinter("Front desk");
    QString message;
    printListing([&] { readMessage(message); });
    EXPECT_EQ(message, "The printer \"Front desk\" is paused: it holds the printout and prints it when it is resumed.");
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(jobText(0).contains("Admins"));
}

// A printout of more than a thousand pages, which shows its progress box.
class ManyPages : public PrintToPrinter {
protected:
    void beforeStart() override {
        chars = 3000000;
        PrintToPrinter::beforeStart();
    }
};

// The three ways out of the progress box.
enum class Way { Cancel, Esc, CloseBox };

class LongPrintout : public ManyPages, public ::testing::WithParamInterface<Way> {};

TEST_P(LongPrintout, CancelledInItsProgressBoxSendsThePrinterNothing) {
    printers.printers = {{"Front desk", State::Ready}};
    choosePrinter("Front desk");
    bool previewAnswers = false;
    PrintYesterdaysJournal([&](QWidget* preview) {
        User::nextDialog([](QWidget* range) { User::press(range, "cmdOK"); });
        User::nextDialog([](QWidget* box) {
            EXPECT_EQ(box->objectName(), "frmPrintProgress");
            switch (GetParam()) {
            case Way::Cancel:
                User::press(box, "cmdCancel");
                break;
            case Way::Esc:
                User::key(box, Qt::Key_Escape);
                break;
            case Way::CloseBox:
                User::closeBox(box);
                break;
            }
        });
        User::press(preview, "cmdPrint");
        previewAnswers = User::press(User::find(preview, "cmdNextPage"));
        User::press(preview, "cmdClose");
    });
    EXPECT_TRUE(previewAnswers);
    EXPECT_TRUE(printers.jobs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LongPrintout, ::testing::Values(Way::Cancel, Way::Esc, Way::CloseBox), [](const auto& info) {
        return std::string(info.param == Way::Cancel ? "Cancel" : info.param == Way::Esc ? "Esc" : "CloseBox");
    });

// Esc pressed at once after Print, long before the progress box shows, cancels the printout: to
// the printer nothing is sent, and a file chosen keeps what it held.
class EscAtOnce : public ManyPages {};

TEST_F(EscAtOnce, CancelsThePrintoutToThePrinterAndToAFile) {
    const QString pdf = documents.filePath("journal.pdf");
    WriteBytes(pdf, "an earlier printout");
    printers.printers = {{"Front desk", State::Ready}};
    for (const QString& printer : {"Front desk", "PDF file"}) {
        SCOPED_TRACE(printer.toStdString());
        choosePrinter(printer);
        bool previewAnswers = false;
        PrintYesterdaysJournal([&](QWidget* preview) {
            // Esc a fifth of a second after the last dialog before the printout closed.
            const auto escSoon = [preview] {
                QTimer::singleShot(200, preview, [preview] { User::key(preview, Qt::Key_Escape); });
            };
            User::nextDialog([&](QWidget* range) {
                if (printer != "PDF file")
                    escSoon();
                User::press(range, "cmdOK");
            });
            if (printer == "PDF file") {
                AnswerPdfFile(pdf);
                User::nextDialog([&](QWidget* box) {
                    escSoon();
                    User::press(box, "Yes");
                });
            }
            User::press(preview, "cmdPrint");
            previewAnswers = User::press(User::find(preview, "cmdNextPage"));
            User::press(preview, "cmdClose");
        });
        EXPECT_TRUE(previewAnswers);
    }
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(FileBytes(pdf), "an earlier printout");
}

// A journal of more than 3000 pages: one message says so, and no preview opens.
class TooLongPrintout : public PrintToPrinter {
protected:
    void beforeStart() override {
        chars = 7000000;
        PrintToPrinter::beforeStart();
    }
};

TEST_F(TooLongPrintout, SaysSoOnceAndOpensNoPreview) {
    User::icon("DJ");
    QWidget* desk = User::activeWindow();
    ASSERT_NE(desk, nullptr);
    QStringList shown;
    User::nextDialog([](QWidget* period) { User::press(period, "cmdOK_1"); });
    for (int i = 0; i < 3; ++i) {
        User::nextDialog([&shown](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            shown << (box ? box->text().section('\r', 0, 0) : d->objectName());
            if (box)
                User::press(box, "OK");
            else
                User::closeBox(d);
        });
    }
    User::press(desk, "cmdPrint");
    QTest::qWait(500);
    ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
    EXPECT_TRUE(shown[0].startsWith("The printout needs more than 3000 pages")) << shown[0].toStdString();
    Modal::reset(); // the actions left for a second message and a preview
}

} // namespace
