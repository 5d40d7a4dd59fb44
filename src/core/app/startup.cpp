/*
 * Takes the program from launch either to the log-in window or to an ended start. Main installs
 * the interface rules, takes the machine's lock and fills the shared globals; then a row of checks
 * follows, of which several can end the start with a message. SetProgramPaths must run before the
 * checks, since they build their file names and messages from gAppPath. What is left is a choice:
 * a missing or outdated database goes to SyncSchema and the start ends, otherwise the log-in
 * opens.
 */
#include "core/app/startup.h"
#include "core/app/components.h"
#include "core/app/frmStart.h"
#include "core/app/login.h"
#include "core/app/repair.h"
#include "core/app/singlecopy.h"
#include "core/app/startupnotices.h"
#include "core/app/syncschema.h"
#include "core/app/uncleanend.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/textfile.h"
#include "core/data/versionfile.h"
#include "core/ui/dialogowner.h"
#include "core/ui/dropdownwidth.h"
#include "core/ui/errorbox.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/keyboardrule.h"
#include "core/ui/programicon.h"
#include "core/ui/screenfit.h"
#include "core/ui/textstartrule.h"
#include "core/ui/typingrule.h"
#include "core/ui/wheelrule.h"
#include "core/ui/wholetextrule.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QTemporaryFile>

namespace {

void ShowOk(const QString& message, const QString& title) {
    frmMsgBox box;
    box.Display(message, title, 1000, false, false, false, false);
}

// The program writes into its folder at every start and log-in (database, workgroup, lock files).
bool FolderWritable() {
    // Creating a real file tests the right itself. The X's become a unique name, so no existing
    // file is hit, and the destructor removes the probe.
    QTemporaryFile probe(gAppPath + "vorna_XXXXXX.tmp");
    return probe.open();
}

} // namespace

// gAppPath ends in exactly one added slash when the folder came without one, because file names
// are appended to it directly here and in the checks.
void SetProgramPaths(const QString& programFolder) {
    gAppPath = QDir::fromNativeSeparators(programFolder);
    if (!gAppPath.endsWith('/'))
        gAppPath += '/';
    gHelpFile = gAppPath + "trelkano.hlp";
    gDbPath = gAppPath + "vornadb.mdb";
    gHeaderFile = gAppPath + "headers.txt";
}

// The first character that is no digit is the separator, and the order of the parts is ignored.
// "12/17/2026" gives "/", so gDateEmpty is "____/__/__", gDateFormat "yyyy/mm/dd" and gDateMask
// "####/##/##". A text of digits alone leaves the separator empty.
void SetDatePattern(const QString& shortDateText) {
    QString sep;
    for (const QChar ch : shortDateText) {
        if (!ch.isDigit()) {
            sep = ch;
            break;
        }
    }
    gDateSep = sep;
    gDateEmpty = "____" + sep + "__" + sep + "__";
    // Doubled only for the format and the mask: gDateSep and gDateEmpty have already taken the
    // single character above.
    if (sep == "\\")
        sep = "\\\\";
    gDateFormat = "yyyy" + sep + "mm" + sep + "dd";
    gDateMask = "####" + sep + "##" + sep + "##";
}

void GetDateSeperator() {
    try {
        // A locale whose short date spells the month (the C locale) has no numeric short date;
        // such a workstation gets the US short date's separator.
        const QLocale locale = QLocale::system();
        const QString format = locale.dateFormat(QLocale::ShortFormat);
        SetDatePattern(format.contains("MMM") ? QStringLiteral("12/17/2026") : locale.toString(Clock::today(), format));
    } catch (...) {
        ReportError("Start - GetDateSeperator");
    }
}

// At 96 dots per inch the product is exactly 16 and the flag stays false; at 120 it is 20 and the
// flag is set. Without a screen it stays false too.
void GetFontSetting() {
    try {
        gLargeFont = false;
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The desktop's 8-point system font is 16 pixels high at 96 dots per inch.
        gLargeFont = screen->logicalDotsPerInch() * 16.0 / 96.0 > 16.0;
    } catch (...) {
        ReportError("Start - GetFontSetting");
    }
}

// missing holds the first absent file, and once it is filled the later lookups are skipped, so the
// message names one file at a time. The workgroup file and the dictionary may each be present as a
// template or as a working copy. The template is copied only when the working copy is absent, so
// one that the user has changed is not overwritten.
bool CheckFiles() {
    QString missing;
    try {
        const bool template0 = FileExists(ProgramFile("TRELKAN0.MDW"));
        const bool workgroup = FileExists(ProgramFile("TRELKANO.MDW"));
        if (!template0 && !workgroup)
            missing = gAppPath + "TRELKANO.MDW";
        else if (!workgroup)
            QFile::copy(ProgramFile("TRELKAN0.MDW"), gAppPath + "trelkano.mdw");
        // These have no template to fall back on, so each must be there itself.
        for (const char* name : {"AMERICAN.VTD", "stru2000.mdb", "TRELKANO.HLP"}) {
            if (missing.isEmpty() && !FileExists(ProgramFile(name)))
                missing = gAppPath + name;
        }
        if (missing.isEmpty()) {
            const bool dic0 = FileExists(ProgramFile("CUSTOM0.DIC"));
            const bool dic = FileExists(ProgramFile("CUSTOM.DIC"));
            if (!dic0 && !dic)
                missing = gAppPath + "CUSTOM.DIC";
            else if (!dic)
                QFile::copy(ProgramFile("CUSTOM0.DIC"), gAppPath + "custom.dic");
        }
    } catch (...) {
        ReportError("MStart - CheckFiles");
    }
    if (missing.isEmpty())
        return true;
    ShowOk("One or more of the files required by V*O*R*N*A is missing." + gCrLf +
               "Please check the path that you are using to start and run" + gCrLf +
               "V*O*R*N*A or rerun the Setup program." + gCrLf + missing,
           "File Error");
    return false;
}

bool Main(const QString& programFolder) {
    InstallErrorBox();
    InstallWheelRule();
    InstallDialogOwnerRule();
    InstallTextStartRule();
    InstallKeyboardRule();
    InstallScreenFitRule();
    InstallTypingRule();
    InstallWholeTextRule();
    WidenDropDownLists();
    QApplication::setWindowIcon(ProgramIcon());
    try {
        // Comes before the folder is probed and the templates are copied, so a second copy ends
        // without doing either.
        if (!AcquireSingleCopy()) {
            ShowWarning7();
            return false;
        }
        gRepairing = false;
        QApplication::setApplicationDisplayName(QString());
        QApplication::setApplicationName(kProgramTitle);
        // Must be set before the first message below that joins its lines with it.
        gCrLf = "\r\n";
        gSoftLineBreak = QString(QChar(236)) + QChar(10);
        SetProgramPaths(programFolder);
        gVersionMarker.clear();
        gNewUsers = false;
        GetDateSeperator();

        QString message;
        int reason = -1;
        // On failure, message holds the file's name, and reason tells a missing file (0) from a
        // wrong version (1). Another value ends the start without a box.
        if (!CheckInstalledFiles(message, reason)) {
            HourglassOff();
            const QString tail = gCrLf + "You are not athorized to use this machine to access V*O*R*N*A.  The client" +
                                 gCrLf + "workstation files need to be reinstalled";
            if (reason == 0)
                ShowOk("The file " + message + " is missing." + tail, "Error");
            else if (reason == 1)
                ShowOk("The version of file " + message + " is not correct." + tail, "Error");
            return false;
        }
        GetFontSetting();
        // Asked before CheckFiles, which copies templates into this folder, and before a new
        // database is created there.
        if (!FolderWritable()) {
            ShowOk("V*O*R*N*A cannot write to its program folder" + gCrLf + QDir::toNativeSeparators(gAppPath) + gCrLf +
                       "Please ask your program administrator for the right to change files there.",
                   "File Error");
            return false;
        }
        if (!CheckFiles())
            return false;
        ShowLostRowsOfLastRepair();

        // Assumed until the file is found absent below. SyncSchema chooses between the upgrade and
        // the creation notices by this flag.
        gDbExisted = true;
        ReadStructureData();
        // The check of the copy kept before a journal is played back reads the table definitions.
        if (!KeepFilesOfUncleanEnd())
            return false;
        const bool dbExists = FileExists(gDbPath);
        // An empty database file is a damaged one, never a new one to build on: the log-in finds it
        // so and takes the repair path.
        const bool dbEmpty = dbExists && QFileInfo(gDbPath).size() == 0;
        // CheckVer stands first so that it runs even for an empty file. A file of 0 bytes exists
        // and makes mustBuild false, so it passes the branch below and reaches the log-in.
        const bool mustBuild = CheckVer() && !dbEmpty;
        if (!dbExists || mustBuild) {
            if (!dbExists) {
                gDbExisted = false;
                // A new database starts as a copy of the structure file, which SyncSchema then
                // brings to the current definitions.
                QFile::copy(ProgramFile("stru2000.mdb"), gDbPath);
                gVersionMarker = "TRUE";
            }
            auto* start = new frmStart;
            start->show();
            HourglassOn();
            start->setMessage("Creating and/or checking data files" + gCrLf + "for compatibility with version " +
                              kVersion + "." + gCrLf + "Please stand by." + gCrLf);
            ShowProgress(0);
            // A new database has set TRUE above, so USERS goes only to an existing one whose
            // marker is still empty.
            if (gVersionMarker.isEmpty())
                gVersionMarker = "USERS";
            SyncSchema();
            // The window is looked up again rather than reached through start, since it may be
            // gone after SyncSchema.
            if (frmStart* open = frmStart::instance())
                open->close();
            HourglassOff();
            // The start ends here whether the build succeeded or failed; after a success the
            // notice has asked the user to restart.
            return false;
        }

        ReadSiteFile();
        ShowLogin();
        HourglassOff();
        return true;
    } catch (...) {
        ReportError("MStart - Main");
        HourglassOff();
        return false;
    }
}
