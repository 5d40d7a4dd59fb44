/*
 * Drives the CommLog and Desk Journal export dialogs at destinations where an existing file must
 * survive, and compares its bytes before and after. One test walks a table of the program's own
 * files, named directly, in another letter case or through links, and expects one refusal message
 * for each. The other lets the write fail partway and expects the earlier file whole. Both type
 * January 2024 as the range, so that the entry seeded in SetUp falls inside it, and both finish by
 * looking for leftover .part files in the program's folder.
 */
#include "exchangefixture.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/modal.h"

#include "core/data/state.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The part that all refusals share. It starts with a space because the test puts the caption and
// the chosen path before it, and the help number in parentheses after it.
const QString kRefusal = " is one of V*O*R*N*A's own files and cannot be replaced.\r\nPlease choose another file.";

class ExportRefusal : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        signOnAdmin();
        seed("COMMLOG", {"LOG_DATE", "LOG_TIME", "UNIT_TO", "MESSAGE"},
             {{"2024-01-10", "1899-12-30 08:00:00", "U1", "first"}});
    }

    // Exports the log entries of January through `form`, into the database or (asText) the pendrove
    // text file: the file dialog gets `path`, then Cancel, and the export dialog is cancelled.
    void exportTo(const QString& form, bool asText, const QString& path) {
        open(
            form,
            [&](QWidget* d) {
                typeAndLeave(d, "txtAdd1_0", "20240101");
                typeAndLeave(d, "txtAdd1_1", "20240131");
                if (asText)
                    d->findChild<QCheckBox*>("chkExportWeb")->setChecked(true);
                Modal::click(d, "cmdOK");
                // A refused export leaves the dialog open after OK, so it has to be closed here.
                Modal::click(d, "cmdCancel");
            },
            [&] {
                answerFile(path);
                answerMessage();
                answerFile("");
            });
        // A failed ASSERT returns from this helper alone; the loop that called it goes on with its
        // checks and the next case.
        ASSERT_TRUE(Modal::allDone());
    }
};

TEST_F(ExportRefusal, EveryExportRefusesTheProgramsOwnFilesAndLeavesThemAsTheyWere) {
    QTemporaryDir elsewhere;
    WriteBytes(folder->file("VORNABAK.MDB"), "backup");
    WriteBytes(folder->file("icrlock.txt"), "12  from ANN\r\n");
    // Both links lie outside the program's folder yet lead to the database, one as a link to the
    // file and one through a linked folder, so comparing path text alone would not recognise it.
    ASSERT_TRUE(QFile::link(gDbPath, elsewhere.filePath("shortcut.mdb")));
    ASSERT_TRUE(QFile::link(folder->path(), elsewhere.filePath("program")));
    const struct {
        const char* form;
        bool asText;
        QString path;
        QString file; // the program's file that the path leads to
        const char* caption;
    } cases[] = {
        {"frmUtExCL", false, gDbPath, gDbPath, "CommLog Export"},
        {"frmUtExDJ", false, folder->file("trelkano.mdw"), folder->file("trelkano.mdw"), "Desk Journal Export"},
        {"frmUtExCL", false, folder->file("STRU2000.MDB"), folder->file("stru2000.mdb"), "CommLog Export"},
        {"frmUtExCL", false, folder->file("TRELKAN0.MDW"), folder->file("TRELKAN0.MDW"), "CommLog Export"},
        {"frmUtExDJ", false, folder->file("VORNABAK.MDB"), folder->file("VORNABAK.MDB"), "Desk Journal Export"},
        {"frmUtExCL", true, folder->file("custom.dic"), folder->file("custom.dic"), "CommLog Export"},
        {"frmUtExDJ", true, folder->file("CUSTOM0.DIC"), folder->file("CUSTOM0.DIC"), "Desk Journal Export"},
        {"frmUtExCL", true, folder->file("icrlock.txt"), folder->file("icrlock.txt"), "CommLog Export"},
        {"frmUtExCL", true, folder->file("qmxusers.txt"), folder->file("qmxusers.txt"), "CommLog Export"},
        {"frmUtExDJ", true, folder->file("presence.lck"), folder->file("presence.lck"), "Desk Journal Export"},
        {"frmUtExCL", false, elsewhere.filePath("shortcut.mdb"), gDbPath, "CommLog Export"},
        {"frmUtExDJ", true, elsewhere.filePath("program/vornadb.mdb"), gDbPath, "Desk Journal Export"},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, before the export. Existence is noted as well as content, so
        // that an export which creates a file that was absent fails too.
        const QByteArray before = FileBytes(c.file);
        const bool existed = QFile::exists(c.file);
        // The list gathers messages across exports; without clearing it, the second case would be
        // compared with two entries.
        messages.clear();
        exportTo(c.form, c.asText, c.path);
        const QString help = QString(c.form) == "frmUtExCL" ? "2110" : "2140";
        // The message must quote the path as it was typed, not the file it leads to: the
        // shortcut.mdb row expects the link's own path. Comparing whole lists also proves that
        // exactly one message appeared.
        EXPECT_EQ(messages, QStringList{QString(c.caption) + ": " + c.path + kRefusal + " (" + help + ")"})
            << c.path.toStdString();
        EXPECT_EQ(QFile::exists(c.file), existed) << c.path.toStdString();
        EXPECT_EQ(FileBytes(c.file), before) << c.path.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    // QDir::Hidden is needed because names that begin with a dot are otherwise left out of the
    // listing.
    EXPECT_EQ(QDir(folder->path()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ExportRefusal, AFailedTextExportLeavesTheEarlierFileWhole) {
    const QString path = folder->file("CLN0001.txt");
    // The old content is longer than the limit below and unlike an exported line, so a truncated,
    // overwritten or half-written file would show.
    WriteBytes(path, QByteArray(300, 'o'));
    {
        const FileSizeLimit full(10); // less than the entry's line
        open(
            "frmUtExCL",
            [&](QWidget* d) {
                typeAndLeave(d, "txtAdd1_0", "20240101");
                typeAndLeave(d, "txtAdd1_1", "20240131");
                d->findChild<QCheckBox*>("chkExportWeb")->setChecked(true);
                Modal::click(d, "cmdOK");
                // Cancel is pressed only if the dialog is still open after the failure.
                if (d->isVisible())
                    Modal::click(d, "cmdCancel");
            },
            [&] {
                answerFile(path);
                answerMessage(true);
                answerError();
            });
        ASSERT_TRUE(Modal::allDone());
    }
    EXPECT_EQ(errors, QStringList{"UtExCL - cmdOk_Click"});
    EXPECT_EQ(FileBytes(path), QByteArray(300, 'o'));
    EXPECT_EQ(QDir(folder->path()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
