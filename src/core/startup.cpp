/*
 * Runs the start-up sequence and decides whether the program goes on to the login. Main fills the
 * global paths, date patterns and flags first, because the checks after it build file names and
 * messages from them. It then either brings the database up to date and ends the run, or goes on
 * to the header file and the login. The marker on the second line of version.mem travels through
 * gVersionMarker: CheckVer reads it, Main may replace it, and CreateVersionMem writes it back.
 */
#include "core/startup.h"
#include "core/clock.h"
#include "core/components.h"
#include "core/errorreport.h"
#include "core/frmMsgBox.h"
#include "core/frmStart.h"
#include "core/general.h"
#include "core/login.h"
#include "core/schema.h"
#include "core/singlecopy.h"
#include "core/sitefile.h"
#include "core/startupnotices.h"
#include "core/state.h"
#include "core/textfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScreen>

namespace {

void ShowOk(const QString& message, const QString& title) {
    frmMsgBox box;
    box.Display(message, title, 1000, false, false, false, false);
}

} // namespace

void SetProgramPaths(const QString& programFolder) {
    gAppPath = QDir::fromNativeSeparators(programFolder);
    // The names below are appended directly, so the folder must end in a slash: "C:/App" becomes
    // "C:/App/" and the database path "C:/App/vornadb.mdb".
    if (!gAppPath.endsWith('/'))
        gAppPath += '/';
    gHelpFile = gAppPath + "trelkano.hlp";
    gDbPath = gAppPath + "vornadb.mdb";
    gHeaderFile = gAppPath + "headers.txt";
}

// The first character that is not a digit is the separator. "12/17/2026" gives "/", so gDateEmpty
// becomes "____/__/__" and gDateFormat "yyyy/mm/dd". Text of digits alone leaves the separator
// empty.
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
    // Only the format and the mask get a doubled backslash; gDateSep and gDateEmpty were set above
    // with a single one.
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
        // SetDatePattern looks only for the separator, so the day in the fixed text has no effect.
        SetDatePattern(format.contains("MMM") ? QStringLiteral("12/17/2026")
                                              : locale.toString(Clock::today(), format));
    } catch (...) {
        ReportError("Start - GetDateSeperator");
    }
}

void GetFontSetting() {
    try {
        // Stays false when there is no screen. At 96 dots per inch the height comes to exactly 16,
        // which is not large; at 120 it comes to 20, which is.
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

// Keeps the path of the first file found missing, shows it and returns false. Two of the files can
// be made from a template copy beside them, so they count as missing only when the template is
// absent too.
bool CheckFiles() {
    QString missing;
    try {
        const bool template0 = FileExists(ProgramFile("TRELKAN0.MDW"));
        const bool workgroup = FileExists(ProgramFile("TRELKANO.MDW"));
        if (!template0 && !workgroup)
            missing = gAppPath + "TRELKANO.MDW";
        else if (!workgroup)
            QFile::copy(ProgramFile("TRELKAN0.MDW"), gAppPath + "trelkano.mdw");
        // Once something is missing the later names are not looked up, so the message names one
        // file even if several are absent.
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

// True means the data files must be built or checked again: version.mem is absent, or the first
// four characters of its trimmed first line differ from kVersion. A first line of " 5.01a" is
// compared as "5.01". An error is reported and answers false.
bool CheckVer() {
    try {
        const QString path = ProgramFile("version.mem");
        if (!FileExists(path))
            return true;
        const QStringList lines = ReadTextLines(path);
        const QString line1 = lines.value(0);
        // The marker is optional. Without a second line gVersionMarker keeps its earlier value,
        // which is why Main clears it before this runs.
        if (lines.size() > 1)
            gVersionMarker = lines.at(1);
        gNewDatabase = gVersionMarker == "TRUE";
        if (gVersionMarker == "USERS")
            gNewUsers = true;
        return line1.trimmed().left(4) != kVersion;
    } catch (...) {
        ReportError("MStart - CheckVer");
        return false;
    }
}

// Writes the version line alone, so the next CheckVer finds no marker in the file.
void DropVersionMarker() { WriteTextLines(ProgramFile("version.mem"), {kVersion}); }

void CreateVersionMem() {
    try {
        QStringList lines{kVersion};
        if (!gVersionMarker.isEmpty())
            lines.append(gVersionMarker);
        WriteTextLines(ProgramFile("version.mem"), lines);
    } catch (...) {
        ReportError("MStart - CreateVersionMem");
    }
}

// Returns true only after the login has been shown. A finished build of the data files also
// returns false, so that run ends without a login.
bool Main(const QString& programFolder) {
    try {
        if (!AcquireSingleCopy()) {
            ShowWarning7();
            return false;
        }
        gRepairing = false;
        QApplication::setApplicationDisplayName(QString());
        QApplication::setApplicationName(kProgramTitle);
        // Must be set before the first message below is put together, since the texts join their
        // lines with it.
        gCrLf = "\r\n";
        gSoftLineBreak = QString(QChar(236)) + QChar(10);
        SetProgramPaths(programFolder);
        gVersionMarker.clear();
        gNewUsers = false;
        GetDateSeperator();

        QString message;
        int reason = -1;
        if (!CheckInstalledFiles(message, reason)) {
            HourglassOff();
            const QString tail = gCrLf + "You are not athorized to use this machine to access V*O*R*N*A.  The client" +
                                 gCrLf + "workstation files need to be reinstalled";
            // Reasons other than 0 and 1 end the run without a message from here.
            if (reason == 0)
                ShowOk("The file " + message + " is missing." + tail, "Error");
            else if (reason == 1)
                ShowOk("The version of file " + message + " is not correct." + tail, "Error");
            return false;
        }
        GetFontSetting();
        if (!CheckFiles())
            return false;

        gDbExisted = true;
        ReadStructureData();
        // Looked up before the template is copied to gDbPath, because the copy would hide that the
        // database was new.
        const bool dbExists = FileExists(gDbPath);
        // Called even when the database is missing, since it also loads the marker and the flags
        // that go with it.
        const bool mustBuild = CheckVer();
        if (!dbExists || mustBuild) {
            if (!dbExists) {
                gDbExisted = false;
                QFile::copy(ProgramFile("stru2000.mdb"), gDbPath);
                // Overrides whatever marker version.mem held, since the database has just been
                // made from the template.
                gVersionMarker = "TRUE";
            }
            auto* start = new frmStart;
            start->show();
            HourglassOn();
            start->setMessage("Creating and/or checking data files" + gCrLf + "for compatibility with version " +
                              kVersion + "." + gCrLf + "Please stand by." + gCrLf);
            ShowProgress(0);
            if (gVersionMarker.isEmpty())
                gVersionMarker = "USERS";
            SyncSchema();
            // The window is looked up again, so nothing is closed if it went away during the work.
            if (frmStart* open = frmStart::instance())
                open->close();
            HourglassOff();
            return false;
        }

        if (FileExists(ProgramFile("headers.txt")))
            ReadHeader();
        else
            CreateHeader();
        ShowLogin();
        HourglassOff();
        return true;
    } catch (...) {
        // An exception that arrives while gRepairing is set ends a repair, so the user is asked to
        // restart and no error is reported.
        if (gRepairing) {
            ShowOk("Please restart V*O*R*N*A now.", "Repair Complete");
        } else {
            ReportError("MStart - Main");
        }
        HourglassOff();
        return false;
    }
}
