/*
 * Follows a PDF printout from the choice of its file to its end and compares the bytes on disk at
 * each stage. PrinterReady asks for the file, text then goes to the shared Printer(), and EndDoc
 * puts the result in place while KillDoc drops it.
 */
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/printfixture.h"

#include "core/data/state.h"
#include "print/PrinterTarget.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace {

class PrintToFile : public PrintTest {
protected:
    // Answers the file dialog's own question whether to replace a file that exists with Yes.
    static void replaceIt() {
        Modal::next([](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr) << d->objectName().toStdString();
            box->button(QMessageBox::Yes)->click();
        });
    }
    static void printLine() {
        Printer().CurrentX = 10;
        Printer().CurrentY = 10;
        Printer().Print("Listing");
    }
};

TEST_F(PrintToFile, AProgramFileIsRefusedAndTheChosenFileIsReplacedOnlyByAWholePrintout) {
    const QString path = folder->file("listing.pdf");
    WriteBytes(path, "an earlier printout");
    WriteBytes(folder->file("custom.dic"), "words\r\n");
    QString refusal;
    // The answers are used up in the order queued: the program's own file, Yes to replacing it,
    // the refusal, then the second choice and its Yes. All of them are needed within the one
    // PrinterReady call, as allDone confirms.
    AnswerPdfFile(folder->file("custom.dic"));
    replaceIt();
    Modal::next([&](QWidget* d) {
        refusal = d->windowTitle() + ": " + Modal::text(d, "lblmsg");
        Modal::click(d, "cmdOK");
    });
    AnswerPdfFile(path);
    replaceIt();
    ASSERT_TRUE(PrinterReady(nullptr));
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(refusal, "Print to File: " + folder->file("custom.dic") +
                           " is one of V*O*R*N*A's own files and cannot be replaced.\r\nPlease choose another file.");
    printLine();
    // Text has been printed but the document is still open, so the chosen file must not have
    // changed yet.
    EXPECT_EQ(FileBytes(path), "an earlier printout");
    Printer().EndDoc();
    const QByteArray printed = FileBytes(path);
    EXPECT_TRUE(printed.startsWith("%PDF")) << printed.left(20).toStdString();
    // Yes was answered for this file too, yet the refusal kept its contents.
    EXPECT_EQ(FileBytes(folder->file("custom.dic")), "words\r\n");

    // A printout abandoned leaves the file as it was.
    AnswerPdfFile(path);
    replaceIt();
    ASSERT_TRUE(PrinterReady(nullptr));
    printLine();
    Printer().KillDoc();
    EXPECT_EQ(FileBytes(path), printed);
    // Hidden files are listed as well, so a leftover partial file cannot escape notice by being
    // hidden.
    EXPECT_EQ(QDir(folder->path()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
