/*
 * Runs the checks that precede the main window: the single-copy lock, a writable program folder,
 * the required files, the date pattern and the component versions. A failed check shows one modal
 * dialog and returns false, so a test queues its answer to that dialog first and then calls Main
 * or CheckFiles. Both work on the temporary program folder of the fixture, which a test spoils
 * beforehand by removing files or taking the write permission away. The date and component tests
 * need no folder and call their functions directly.
 */
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/app/components.h"
#include "core/app/singlecopy.h"
#include "core/app/startup.h"
#include "core/data/general.h"
#include "core/data/state.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

class StartupTest : public ProgramTest {};

TEST_F(StartupTest, ASecondCopyOnTheMachineIsRefused) {
    const QString lockPath = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vorna.lock";
    // The runtime folder may not exist yet, and QLockFile cannot create its file in a folder that
    // is missing.
    QDir().mkpath(QFileInfo(lockPath).path());
    QLockFile other(lockPath);
    // A lock held by this test process stands for the other copy; the timeout of 0 makes the
    // attempt fail at once instead of waiting.
    ASSERT_TRUE(other.tryLock(0));
    QStringList shown;
    QIcon icon;
    // The handler has to be queued before Main, because the dialog opens inside that call and
    // blocks it until cmdOK is pressed.
    Modal::next([&](QWidget* d) {
        shown = QStringList{d->objectName(), d->windowTitle()} + Modal::labels(d);
        icon = d->windowIcon();
        Modal::click(d, "cmdOK");
    });
    EXPECT_FALSE(Main(folder->path()));
    EXPECT_FALSE(icon.isNull()); // the program's own, from the first window on
    EXPECT_EQ(shown.mid(0, 5), (QStringList{"frmWarning7", "V*O*R*N*A", "A copy of V*O*R*N*A", "is already running",
                                            "on this machine."}));
}

// Makes the folder read-only, by its permissions or, for root, by the immutable attribute; false
// where neither can be done here. The guard makes it writable again.
bool MakeReadOnly(const QString& folder) {
    // Tries a real write instead of reading the permission bits, since root may write in spite of
    // them. The temporary file is removed as soon as the expression ends, so the probe leaves
    // nothing in the folder.
    const auto writable = [&] { return QTemporaryFile(folder + "/probe_XXXXXX").open(); };
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    if (writable())
        QProcess::execute("chattr", {"+i", folder});
    return !writable();
}

void MakeWritable(const QString& folder) {
    // The attribute has to go first, because the permissions of an immutable folder cannot be
    // changed. Where it was never set, this call changes nothing and its result is ignored.
    QProcess::execute("chattr", {"-i", folder});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(StartupTest, AProgramFolderThatCannotBeWrittenIsNamed) {
    // The second pass adds a database, which can be copied only because the guard of the first
    // pass has made the folder writable again.
    for (const bool withDatabase : {false, true}) {
        if (withDatabase)
            QFile::copy(folder->file("stru2000.mdb"), gDbPath);
        // Set before the folder is changed, so that it also runs when the skip below leaves the
        // test half way.
        const auto restore = qScopeGuard([&] { MakeWritable(folder->path()); });
        if (!MakeReadOnly(folder->path()))
            GTEST_SKIP() << "the folder cannot be made read-only here";
        QString title, message;
        Modal::next([&](QWidget* d) {
            title = d->windowTitle();
            message = Modal::text(d, "lblmsg");
            Modal::click(d, "cmdOK");
        });
        EXPECT_FALSE(Main(folder->path()));
        EXPECT_EQ(title, "File Error") << withDatabase;
        EXPECT_TRUE(message.contains("cannot write to its program folder\r\n" + QDir::toNativeSeparators(gAppPath)))
            << message.toStdString();
        // The refused start neither creates a database in the first pass nor removes the existing
        // one in the second.
        EXPECT_EQ(QFile::exists(gDbPath), withDatabase);
    }
}

// The files to delete and the one name that the message must end with. The two differ where a
// template is deleted: without TRELKAN0.MDW (digit zero) the message names TRELKANO.MDW (letter
// O), the file that would have been copied from it.
struct MissingFileCase {
    QStringList remove;
    QString named;
};

void PrintTo(const MissingFileCase& c, std::ostream* os) {
    *os << c.remove.join('+').toStdString();
}

class MissingFiles : public StartupTest, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(MissingFiles, FileErrorNamesTheFirstMissingFile) {
    for (const QString& name : GetParam().remove)
        QFile::remove(folder->file(name));
    QString message, title;
    Modal::next([&](QWidget* d) {
        title = d->windowTitle();
        message = Modal::text(d, "lblmsg");
        Modal::click(d, "cmdOK");
    });
    EXPECT_FALSE(CheckFiles());
    EXPECT_EQ(title, "File Error");
    EXPECT_TRUE(message.startsWith("One or more of the files required by V*O*R*N*A is missing.\r\n"));
    EXPECT_TRUE(message.endsWith("\r\n" + folder->path() + GetParam().named)) << message.toStdString();
}

// The case with two files fixes the order of the check: AMERICAN.VTD is reported although
// stru2000.mdb is missing too.
INSTANTIATE_TEST_SUITE_P(Cases, MissingFiles,
                         ::testing::Values(MissingFileCase{{"TRELKAN0.MDW"}, "TRELKANO.MDW"},
                                           MissingFileCase{{"AMERICAN.VTD", "stru2000.mdb"}, "AMERICAN.VTD"},
                                           MissingFileCase{{"stru2000.mdb"}, "stru2000.mdb"},
                                           MissingFileCase{{"TRELKANO.HLP"}, "TRELKANO.HLP"},
                                           MissingFileCase{{"CUSTOM0.DIC"}, "CUSTOM.DIC"}));

TEST_F(StartupTest, TemplatesAreCopiedOnlyWhenTheFileIsMissing) {
    EXPECT_TRUE(CheckFiles());
    EXPECT_EQ(FileBytes(ProgramFile("trelkano.mdw")), FileBytes(folder->file("TRELKAN0.MDW")));
    EXPECT_TRUE(FileExists(ProgramFile("custom.dic")));

    // Contents that differ from the templates show that a second check leaves existing files
    // alone; a fresh copy would overwrite them.
    WriteBytes(ProgramFile("trelkano.mdw"), "kept workgroup");
    WriteBytes(ProgramFile("custom.dic"), "ZULU\r\n");
    EXPECT_TRUE(CheckFiles());
    EXPECT_EQ(FileBytes(ProgramFile("trelkano.mdw")), "kept workgroup");
    EXPECT_EQ(FileBytes(ProgramFile("custom.dic")), "ZULU\r\n");

    // The workgroup file alone suffices; nothing is copied then.
    QFile::remove(folder->file("TRELKAN0.MDW"));
    EXPECT_TRUE(CheckFiles());
    EXPECT_FALSE(QFile::exists(folder->file("TRELKAN0.MDW")));
}

TEST_F(StartupTest, ProgramFilesMatchWithoutRegardToCase) {
    WriteBytes(folder->file("CUSTOM.DIC"), "A\r\n");
    EXPECT_EQ(ProgramFile("custom.dic"), folder->file("CUSTOM.DIC"));
    // Only case is ignored: the letter O and the digit zero still tell the working file from its
    // template.
    EXPECT_NE(ProgramFile("trelkano.mdw"), ProgramFile("TRELKAN0.MDW"));
}

struct DatePatternCase {
    QString shortDate, sep, format, empty, mask;
};

// The separator is taken from a sample date, and the year comes first whatever the order in the
// sample. A backslash is doubled in the format and the mask but single in the empty date.
TEST(DatePattern, FollowsTheLocaleSeparator) {
    const QList<DatePatternCase> cases = {
        {"17.12.2026", ".", "yyyy.mm.dd", "____.__.__", "####.##.##"},
        {"12/17/26", "/", "yyyy/mm/dd", "____/__/__", "####/##/##"},
        {"17\\12\\2026", "\\", "yyyy\\\\mm\\\\dd", "____\\__\\__", "####\\\\##\\\\##"},
        {"20261217", "", "yyyymmdd", "________", "########"},
    };
    for (const auto& c : cases) {
        SetDatePattern(c.shortDate);
        EXPECT_EQ(gDateSep, c.sep) << c.shortDate.toStdString();
        EXPECT_EQ(gDateFormat, c.format);
        EXPECT_EQ(gDateEmpty, c.empty);
        EXPECT_EQ(gDateMask, c.mask);
    }
    // The pattern lives in globals that outlast this test, so it is set back to slashes for
    // whatever runs next in the process.
    SetDatePattern("12/17/2026");
}

// Parts compare as numbers, not text: 100 is above 84 and 10 above 2. Missing parts count as zero,
// which makes 6.4 equal to 6.4.0.0.
TEST(ComponentCheck, VersionsCompareByPartMajorFirst) {
    EXPECT_GE(CompareVersion("6.0.100.1", "6.0.84.18"), 0);
    EXPECT_GE(CompareVersion("10.0.0.0", "2.10.4202.0"), 0);
    EXPECT_LT(CompareVersion("6.0.84.17", "6.0.84.18"), 0);
    EXPECT_EQ(CompareVersion("6.4", "6.4.0.0"), 0);
}

TEST(ComponentCheck, NamesTheFirstFailingComponentWithItsReason) {
    // Replaces the look-up of installed components: a name in the map gets the given answer, and
    // others count as present with an empty version, which passes.
    auto probe = [](QMap<QString, InstalledComponent> known) {
        return [known](const QString& file) { return known.value(file, InstalledComponent{"/lib/" + file, true, ""}); };
    };
    QString message;
    int reason = -1;
    EXPECT_TRUE(CheckInstalledFiles(message, reason, probe({})));
    EXPECT_EQ(reason, -1);

    // Two components are absent, and the first in the order of the check is named. The map itself
    // would sort Hunspell before Qt Widgets.
    EXPECT_FALSE(CheckInstalledFiles(
        message, reason, probe({{"Qt Widgets", {"/lib/qt", false, ""}}, {"Hunspell", {"/lib/hunspell", false, ""}}})));
    EXPECT_EQ(message, "/lib/qt");
    EXPECT_EQ(reason, 0);

    reason = -1;
    // A component that is present but too old gives reason 1, where an absent one gives 0.
    EXPECT_FALSE(CheckInstalledFiles(message, reason, probe({{"SQLite", {"/lib/sqlite", true, "3.7.17"}}})));
    EXPECT_EQ(message, "/lib/sqlite");
    EXPECT_EQ(reason, 1);
}

TEST(ComponentCheck, ThisMachinePasses) {
    QString message;
    int reason = -1;
    EXPECT_TRUE(CheckInstalledFiles(message, reason)) << message.toStdString() << " reason " << reason;
}

} // namespace
