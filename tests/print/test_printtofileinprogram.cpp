// Print to File in the running program: a printout replaces the chosen file only when written
// whole, and one that failed spoils none that follows.
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"
#include "support/runningprogram.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>

namespace {

class PrintToFileInTheProgram : public RunningProgram {
protected:
    // Prints the security listing of the users through its preview into `path`, answering the
    // file dialog's question whether to replace it when it exists; `whilePrinting` wraps the press
    // of Print and queues what its failure shows.
    void printListing(const QString& path, const std::function<void(const std::function<void()>&)>& whilePrinting) {
        const bool exists = QFile::exists(path);
        User::nextDialog([&](QWidget* d) {
            User::nextDialog([&](QWidget* preview) {
                User::nextDialog([](QWidget* range) { User::press(range, "cmdOK"); });
                User::nextDialog([&](QWidget* files) {
                    User::retype(User::find(files, "fileNameEdit"), path);
                    User::key(files, Qt::Key_Return);
                });
                if (exists)
                    User::nextDialog([](QWidget* box) { User::press(box, "Yes"); });
                whilePrinting([&] { User::press(preview, "cmdPrint"); });
                User::press(preview, "cmdClose");
            });
            User::press(d, "cmdOK");
            User::press(d, "cmdCancel");
        });
        User::menu("Configure/Security/Print Security");
        ASSERT_TRUE(User::dialogsDone()) << path.toStdString();
    }
    static void expectWholeListing(const QString& pdf) {
        const QByteArray bytes = FileBytes(pdf);
        EXPECT_TRUE(bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF")) << pdf.toStdString();
        EXPECT_TRUE(PdfLayoutText(pdf).contains("Admins")) << pdf.toStdString();
    }
};

} // namespace

TEST_F(PrintToFileInTheProgram, AFullDiskKeepsTheEarlierFileSaysSoAndTheNextPrintoutIsWhole) {
    User::nextDialog([](QWidget* d) {
        User::choose(User::find<QComboBox>(d, "cboPrinter"), "PDF file");
        User::press(d, "cmdOK");
    });
    User::menu("File/Print Setup...");
    ASSERT_TRUE(User::dialogsDone());
    QTemporaryDir documents, elsewhere;
    const QString listing = documents.filePath("listing.pdf");
    const auto plainly = [](const std::function<void()>& print) { print(); };

    printListing(listing, plainly);
    expectWholeListing(listing);
    const QByteArray earlier = FileBytes(listing);

    QString report;
    printListing(listing, [&](const std::function<void()>& print) {
        User::nextDialog([&](QWidget* box) {
            report = qobject_cast<QMessageBox*>(box)->text();
            User::press(box, "OK");
        });
        const FileSizeLimit full(2000);
        print();
    });
    EXPECT_TRUE(report.startsWith("Disk full: there is no room left on the disk to write " +
                                  QDir::toNativeSeparators(listing)) &&
                !report.contains(".part"))
        << report.toStdString();
    EXPECT_EQ(FileBytes(listing), earlier);
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"listing.pdf"});

    // The printouts that follow, into another folder and over the earlier file, are whole.
    printListing(elsewhere.filePath("again.pdf"), plainly);
    expectWholeListing(elsewhere.filePath("again.pdf"));
    WriteBytes(listing, "an earlier printout");
    printListing(listing, plainly);
    expectWholeListing(listing);
}
