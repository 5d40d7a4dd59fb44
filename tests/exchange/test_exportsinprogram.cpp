// Every export of the running program, chosen through its menu, onto each of the program's own
// files: each is refused by name and left as it was.
#include "buildpaths.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"

#include "core/data/database.h"
#include "core/data/state.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>

namespace {

const QString kExportsRefusal = " is one of V*O*R*N*A's own files and cannot be replaced.\r\nPlease choose another file.";

// An export as the user reaches it: its menu item, what is done in its dialog before OK, whether
// Cancel in the file dialog leaves the dialog open, and the caption of its questions.
struct Route {
    const char* menu;
    std::function<void(QWidget*)> fill;
    bool staysOpen;
    const char* caption;
};

void EnterRange(QWidget* d) {
    for (const char* box : {"txtAdd1_0", "txtAdd1_1"}) {
        User::retype(User::find(d, box), "20240110");
        User::key(d, Qt::Key_Tab);
    }
}

class ExportsInTheProgram : public RunningProgram {
protected:
    void beforeStart() override {
        store("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, MESSAGE) VALUES ('2024-01-10', '1899-12-30 08:00:00', 'x')");
        store("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, INCIDENT) VALUES ('2024-01-10', '1899-12-30 08:00:00', 'y')");
        store("INSERT INTO tblICR (IncidID, ORI, IncidNo, ReportType, StartDate, StartTime) VALUES "
              "(1, 'VA0123400', '24-0001', 1, '2024-01-10', '1899-12-30 08:00:00')");
    }

    // Runs the export of the route with `path` typed into its file dialog; the refusal that follows
    // is noted and the file dialog then cancelled.
    void exportOnto(const Route& route, const QString& path) {
        User::nextDialog([&](QWidget* d) {
            route.fill(d);
            User::press(d, "cmdOK");
            if (route.staysOpen)
                User::press(d, "cmdCancel");
        });
        User::nextDialog([&](QWidget* d) {
            User::retype(User::find(d, "fileNameEdit"), path);
            User::key(d, Qt::Key_Return);
        });
        User::nextDialog([&](QWidget* d) {
            shown << d->windowTitle() + ": " + User::text(d, "lblmsg");
            User::press(d, "cmdOK");
        });
        User::nextDialog([&](QWidget* d) { User::key(d, Qt::Key_Escape); });
        User::menu(route.menu);
        ASSERT_TRUE(User::dialogsDone()) << path.toStdString();
    }

    QStringList shown;
};

TEST_F(ExportsInTheProgram, EachExportRefusesEachOfTheProgramsOwnFilesAndLeavesItAsItWas) {
    // The report marked in the ICR list, which is closed again for the ICR utilities.
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    auto* grid = User::find<QTableView>(list, "grdMain");
    User::clickCell(grid, 0, grid->horizontalHeader()->logicalIndex(0));
    User::press(list, "cmdExit");

    const Route routes[] = {
        {"Tools/CommLog Utilities/Export...", EnterRange, true, "CommLog Export"},
        {"Tools/Desk Journal Utilities/Export...", EnterRange, true, "Desk Journal Export"},
        {"Tools/CommLog Utilities/Export...",
         [](QWidget* d) {
             EnterRange(d);
             User::press(d, "chkExportWeb");
         },
         true, "CommLog Export"},
        {"Tools/ICR Utilities/Export...", [](QWidget*) {}, false, "Incident Report Export"},
        {"Tools/ICR Utilities/NIBRS...", [](QWidget*) {}, true, "NIBRS Crime Data Submission"},
    };
    WriteBytes(folder->file("VORNABAK.MDB"), "the backup");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(gDbPath, elsewhere.filePath("CL240110.mdb")));
    ASSERT_TRUE(QFile::link(folder->path(), elsewhere.filePath("program")));
    struct Target {
        QString chosen;
        QString file; // the program's file that it leads to
    };
    QList<Target> files = {
        {gDbPath, gDbPath},
        {folder->file("trelkano.mdw"), folder->file("trelkano.mdw")},
        {folder->file("TRELKAN0.MDW"), folder->file("TRELKAN0.MDW")},
        {folder->file("stru2000.mdb"), folder->file("stru2000.mdb")},
        {folder->file("VORNABAK.MDB"), folder->file("VORNABAK.MDB")},
        {folder->file("custom.dic"), folder->file("custom.dic")},
        {folder->file("CUSTOM0.DIC"), folder->file("CUSTOM0.DIC")},
        {folder->file("qmxusers.txt"), folder->file("qmxusers.txt")},
        {folder->file("icrlock.txt"), folder->file("icrlock.txt")},
        {folder->file("presence.lck"), folder->file("presence.lck")},
        {folder->file("version.mem"), folder->file("version.mem")},
        {folder->file("headers.txt"), folder->file("headers.txt")},
        {elsewhere.filePath("CL240110.mdb"), gDbPath},
        {elsewhere.filePath("program/TRELKANO.MDW"), folder->file("trelkano.mdw")},
    };
    // Every other file that the build ships into the program folder.
    for (const QString& name : QString(VORNA_SHIPPED_FILES).split(';')) {
        if (!QStringList{"TRELKAN0.MDW", "stru2000.mdb", "CUSTOM0.DIC"}.contains(name))
            files.append({folder->file(name), folder->file(name)});
    }
    // Every file through one export, every export with several files.
    int next = 0;
    for (const auto& f : files) {
        const Route& route = routes[next++ % std::size(routes)];
        SCOPED_TRACE(f.chosen.toStdString() + " from " + route.menu);
        ASSERT_TRUE(QFile::exists(f.file));
        const QByteArray before = FileBytes(f.file);
        shown.clear();
        exportOnto(route, f.chosen);
        EXPECT_EQ(shown, QStringList{QString(route.caption) + ": " + f.chosen + kExportsRefusal});
        EXPECT_EQ(FileBytes(f.file), before);
    }
    EXPECT_EQ(User::childWindowCount(), 0);
    EXPECT_EQ(rows("SELECT MESSAGE FROM COMMLOG"), QStringList{"x"});
    EXPECT_EQ(QDir(folder->path()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ExportsInTheProgram, AKilledExportsWorkFilesGoAtTheNextWriteIntoItsFolderAndAFullDiskNamesTheChosenFile) {
    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath("CL240110.txt");
    // What exports killed two hours ago left, what one running elsewhere is writing, and a file of
    // the user's.
    const QStringList abandoned = {".CL240110.txt-a1B2c3.part", ".CL240110.txt-a1B2c3.part-journal",
                                   ".CL240109.mdb-Zz9y8X.part"};
    const QStringList kept = {".CL240111.mdb-Qq1w2E.part", "notes.part"};
    for (const QString& name : abandoned + kept)
        WriteBytes(elsewhere.filePath(name), QByteArray(37, 'w'));
    for (const QString& name : abandoned + QStringList{"notes.part"})
        std::filesystem::last_write_time(QFile::encodeName(elsewhere.filePath(name)).toStdString(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    const auto exportText = [&](const std::function<void()>& afterFileDialog) {
        User::nextDialog([&](QWidget* d) {
            EnterRange(d);
            User::press(d, "chkExportWeb");
            User::press(d, "cmdOK");
            if (d->isVisible())
                User::press(d, "cmdCancel");
        });
        User::nextDialog([&](QWidget* d) {
            User::retype(User::find(d, "fileNameEdit"), chosen);
            User::key(d, Qt::Key_Return);
        });
        afterFileDialog();
        User::menu("Tools/CommLog Utilities/Export...");
        ASSERT_TRUE(User::dialogsDone());
    };

    exportText([] {});
    EXPECT_EQ(FileBytes(chosen), "01/10/2024 08:00:00~~~x~\r\n");
    QStringList left = QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeOne("CL240110.txt");
    EXPECT_EQ(left, kept);

    // On a full disk the earlier file stays whole, and the message names it.
    const QByteArray earlier = FileBytes(chosen);
    QString report;
    {
        const FileSizeLimit full(10);
        exportText([&] {
            User::nextDialog([](QWidget* d) { User::press(d, "cmdOK"); }); // overwrite it
            User::nextDialog([&](QWidget* d) {
                report = qobject_cast<QMessageBox*>(d)->text();
                User::press(d, "OK");
            });
        });
    }
    EXPECT_TRUE(report.startsWith("Disk full: there is no room left on the disk to write " +
                                  QDir::toNativeSeparators(chosen)) &&
                !report.contains(".part"))
        << report.toStdString();
    EXPECT_EQ(FileBytes(chosen), earlier);
    EXPECT_EQ(QDir(elsewhere.path()).entryList({"*.txt*.part*"}, QDir::Files | QDir::Hidden), QStringList());
    // The message line no longer says that it is exporting.
    EXPECT_EQ(User::text(frmMDIMain::instance(), "panMsg"), "");
}

} // namespace
