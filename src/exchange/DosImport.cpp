/*
 * Carries an import of DOS data from the menu click to the closing message. mnuFileImport_Click
 * has a file chosen, fills the table lists and opens the folder as the source; run then takes the
 * dictionary, one table or the whole list. Most tables go through importTable to RunDosCopy, while
 * the six personnel tables are copied together by CopyPHVWTINew. mCopyFailed and mFailureLine
 * carry an error from a copy to the last message. The lists and the source are set by the click,
 * so it has to come before the other methods are used.
 */
#include "exchange/DosImport.h"
#include "core/app/frmMDIMain.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/presencelock.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/DbfFolderSource.h"
#include "exchange/DosCopy.h"
#include "exchange/PersonnelImport.h"
#include "exchange/dosrules.h"
#include "exchange/filechoice.h"

#include <QDir>
#include <optional>

namespace {

constexpr int kHelpDosImport = 7110;
const QString kTag = QStringLiteral("MDIMain - mnuFileImport_Click");
const QString kTitle = QStringLiteral("Data Import");

void Tell(const QString& message, const QString& title) {
    frmMsgBox box;
    box.Display(message, title, kHelpDosImport, false, false, false, false);
}

// Asks with Yes, No and Help.
struct Answer {
    // run gives up the import when this is false; the dictionary question looks only at no.
    bool answered;
    bool no;
};
Answer Ask(const QString& question) {
    frmMsgBox box;
    box.Display(question, kTitle, kHelpDosImport, false, true, true, true);
    return {box.ReturnMessage(), box.ReturnNO()};
}

} // namespace

DosImport::DosImport() = default;

void DosImport::mnuFileImport_Click() {
    FileChoice choice;
    choice.title = "Select a database file to import";
    choice.filter = "Database (*.dbf)";
    choice.proposedName = [] { return QStringLiteral("*.dbf"); };
    choice.helpId = kHelpDosImport;
    // Brought to forward slashes first, because the name and the folder are split at "/" below.
    const QString chosen = QDir::fromNativeSeparators(ChooseFile(frmMDIMain::instance(), choice));
    if (chosen.isEmpty())
        return;

    // Must equal the length of the list below, since run uses it as the bound of its loop.
    mDosTableCount = 16;
    mDosTables = {"COMMLOG",  "JOURNAL", "PERSNNL", "HOUSING", "VEHICLE", "WEAPONS", "TRAFFIC",  "INTERVW",
                  "LOCATION", "STATUS",  "OFFICER", "COMMAND", "LEAVE",   "QTCL",    "QUICKTXT", "DEFAULTS"};
    mPersonnelFamily = {"PERSNNL", "HOUSING", "VEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"};

    // The name is compared in small letters; the folder is opened as chosen.
    const QString fileName = chosen.section(QLatin1Char('/'), -1).toLower();
    // The proposed pattern is not a file, so a choice that is still "*.dbf" ends here like an
    // empty one.
    if (fileName.isEmpty() || fileName == "*.dbf" || fileName == "*.mdb" || !fileName.endsWith("dbf"))
        return;
    const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
    // D:/DATA/LEAVE.DBF gives the folder D:/DATA. A file directly under the root has its slash at
    // 0, where left() would give an empty folder.
    const QString folder = slash > 0 ? chosen.left(slash) : QStringLiteral("/");
    // Kept as a member for the length of run, because copy and ImportDictionary read from it.
    mImportConnection = std::make_unique<DbfFolderSource>(folder);
    run(folder, MakeTableName(chosen.mid(slash + 1)));
    mImportConnection.reset();
}

void DosImport::run(const QString& folder, const QString& table) {
    // Handled before CheckTdf, which would turn it away: DICTNRY is not in the list. It fills a
    // text file and no table, so it needs neither the exclusive use nor the backup.
    if (table == "DICTNRY") {
        const QString dictionary = ProgramFile("custom.dic");
        if (FileExists(dictionary) &&
            Ask("The dictionary CUSTOM.DIC already exists." + gCrLf + "Do you want to overwrite it?").no)
            return;
        ImportDictionary(dictionary);
        return;
    }
    if (!CheckTdf(table)) {
        Tell("This table is not necessary.", kTitle);
        return;
    }
    const Answer all =
        Ask("Do you want to import ALL necessary DBF files in " + gCrLf + QDir::toNativeSeparators(folder).toUpper() +
            " to " + QDir::toNativeSeparators(gDbPath).toUpper() + " ?");
    if (!all.answered)
        return;
    // No does not cancel here; it narrows the import to the chosen table.
    mImportAll = !all.no;

    // The tables are replaced: no other workstation may use them meanwhile, and the database as
    // it was stays in the backup.
    std::optional<ExclusiveUse> alone;
    // The exclusive use is created inside the try so that a refusal is caught, but declared
    // outside it so that it lasts until run returns, over all the copies. The backup has to
    // precede the first of them, or it would hold replaced rows.
    try {
        alone.emplace();
        HourglassOn();
        CompactDatabase(gDbPath, ProgramFile("VORNABAK.MDB"));
        HourglassOff();
    } catch (const AppError& e) {
        HourglassOff();
        if (e.number() == kErrInUse || e.number() == kErrFileLocked)
            Tell("The database is in use by another user.  Please wait.", "Data Alert");
        else
            ReportError(kTag);
        return;
    } catch (...) {
        HourglassOff();
        ReportError(kTag);
        return;
    }

    mPersonnelDone = false;
    mFailureLine.clear();
    if (mImportAll) {
        for (int i = 0; i < mDosTableCount; ++i) {
            const QString& next = mDosTables[i];
            // The first family name in the list, PERSNNL, brings in all six tables; mPersonnelDone
            // then skips HOUSING to INTERVW, whether that copy succeeded or not. The user is
            // therefore asked and told about the family once.
            if (mPersonnelFamily.contains(next)) {
                if (!mPersonnelDone)
                    importFamily(next, folder);
            } else if (CheckExist(folder, next)) {
                importTable(next, next);
            }
        }
    } else if (mPersonnelFamily.contains(table)) {
        importFamily(table, folder);
    } else {
        importTable(table, GetToTableName(table));
    }
    HourglassOff();
    // This replaces the line of the last table, so an error in the middle of a long run is still
    // visible at its end.
    ShowStatus(mFailureLine.isEmpty() ? QStringLiteral("Import was successful.") : mFailureLine);
}

void DosImport::importFamily(const QString& table, const QString& folder) {
    // Called for its warning alone: run passes only family names, and the copy is tried even when
    // a file is missing.
    CheckHousePersnnl(table, folder);
    const CopyOutcome outcome = CopyPHVWTINew(folder);
    const QString line =
        outcome == CopyOutcome::Copied
            ? "Import of Personnel, Housing, Vehicle, Weapon, Traffic and Interview was successful."
            : "Import of data to Personnel, Housing, Vehicle, Weapon, Traffic and Interview was unsuccessful.";
    ShowStatus(line);
    // A family the user chose to keep shows the unsuccessful line too, but only an error is
    // remembered for the end of the run.
    if (outcome == CopyOutcome::Failed)
        mFailureLine = line;
    mPersonnelDone = true;
}

// Four tables have column lists of their own; the others go through CopyData, which matches
// columns by position.
void DosImport::importTable(const QString& table, const QString& target) {
    bool copied = false;
    if (table == "LEAVE")
        copied = CopyLeave();
    else if (table == "JOURNAL")
        copied = CopyJournal();
    else if (table == "OFFICER")
        copied = CopyOfficer();
    else if (table == "DEFAULTS")
        copied = CopyDefaults();
    else
        copied = CopyData(table, target);
    const QString line =
        copied ? "Import of " + table + " was successful." : "Import of data to " + table + " was unsuccessful.";
    ShowStatus(line);
    // Set anew by each branch above, so it speaks of this table only. A later error replaces the
    // line of an earlier one.
    if (mCopyFailed)
        mFailureLine = line;
}

bool DosImport::CheckTdf(const QString& name) const {
    return mDosTables.contains(name);
}

bool DosImport::CheckExist(const QString& folder, const QString& table) {
    return !DbfFolderSource::FindFile(folder, table + ".dbf").isEmpty();
}

bool DosImport::CheckHousePersnnl(const QString& name, const QString& folder) const {
    if (!mPersonnelFamily.contains(name.toUpper()))
        return false;
    for (const QString& member : mPersonnelFamily) {
        if (!CheckExist(folder, member)) {
            Tell(QDir::toNativeSeparators(folder).toLower() + QDir::separator() + member +
                     ".DBF must be exist for import.",
                 kTitle);
            break;
        }
    }
    return true;
}

// Kept and Failed both return false, and mCopyFailed tells them apart: after a No the table's line
// says unsuccessful, yet the run can still end as successful.
bool DosImport::copy(const DosCopy& copy) {
    const CopyOutcome outcome = RunDosCopy(*mImportConnection, copy);
    mCopyFailed = outcome == CopyOutcome::Failed;
    return outcome == CopyOutcome::Copied;
}

bool DosImport::CopyData(const QString& from, const QString& to) {
    if (from.toUpper() == "QUICKTXT") {
        // No copy runs for this table, so the flag is cleared here; otherwise an error in the
        // table before it would be counted again as this one's.
        mCopyFailed = false;
        return false;
    }
    // The empty rule list makes Bind match the columns by position.
    return copy(DosCopy{from, to, "MDIMain - CopyData", {}});
}

bool DosImport::CopyLeave() {
    return copy(LeaveCopy());
}

bool DosImport::CopyJournal() {
    return copy(JournalCopy());
}

bool DosImport::CopyOfficer() {
    return copy(OfficerCopy());
}

bool DosImport::CopyDefaults() {
    return copy(DefaultsCopy());
}

void DosImport::ImportDictionary(const QString& path) {
    try {
        const std::unique_ptr<ImportRows> rows = mImportConnection->rows("DICTNRY");
        // Returns before the hourglass is switched on, so there is nothing to undo.
        if (rows->count() == 0)
            return;
        HourglassOn();
        ShowStatus("Importing, please wait..... ");
        // All words are gathered before the file is written, so an error while reading leaves the
        // existing dictionary as it was. They come from the first column, whatever its name.
        QStringList words;
        while (rows->next())
            words << NullToEmpty(rows->value(0)).toLower();
        WriteTextLines(path, words);
        HourglassOff();
        ShowStatus("Import of DICTNRY was successful.");
    } catch (...) {
        HourglassOff();
        ReportError("MDIMain - ImportDictionary");
    }
}
