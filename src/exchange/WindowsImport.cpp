/*
 * Replaces the rows of the record and configuration tables with those of a chosen database file of
 * the earlier edition. The menu command picks the file, ImportAccessDB checks it, takes exclusive
 * use, makes the backup and runs CopyTable for each table inside one transaction, and the command
 * then compacts the result. The exclusive use in mAlone links the two methods: a successful
 * ImportAccessDB leaves it held, and the menu command must release it after the compaction.
 */
#include "exchange/WindowsImport.h"
#include "core/app/frmMDIMain.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"
#include "core/security/databaseswap.h"
#include "core/security/presencelock.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/JetSource.h"
#include "exchange/filechoice.h"
#include "exchange/importprogress.h"
#include "exchange/version1values.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>

namespace {

constexpr int kHelpWindowsImport = 7110;
const QString kWindowsImportTag = QStringLiteral("MDIMain - ImportAccessDB");
const QString kCommandTag = QStringLiteral("MDIMain - mnuFileImportFor1xx_Click");

// Held in a function so that it is created at first use; it starts empty, which makes OpenSource
// choose the Jet reader.
WindowsImport::SourceFactory& Factory() {
    static WindowsImport::SourceFactory factory;
    return factory;
}

std::unique_ptr<ImportSource> OpenSource(const QString& path) {
    if (Factory())
        return Factory()(path);
    return std::make_unique<JetSource>(path);
}

void WindowsImportTell(const QString& message, const QString& title) {
    frmMsgBox box;
    box.Display(message, title, kHelpWindowsImport, false, false, false, false);
}

// The hourglass goes off before the message box waits for the user.
void TellInUse() {
    HourglassOff();
    WindowsImportTell("The database is in use by another user.  Please wait.", "Data Alert");
}

bool InUse(const AppError& e) {
    return e.number() == kErrInUse || e.number() == kErrFileLocked;
}

// The same file, through whatever links lead to it.
bool SameFile(const QString& a, const QString& b) {
    // The canonical path of a file that does not exist is empty, so without the first test two
    // missing files would count as the same.
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

// The tables that the import replaces: those of the definition outside the lookups tblType...,
// in definition order.
QList<const TableDefinition*> ImportedTables() {
    QList<const TableDefinition*> tables;
    for (int t = 0; t < kTableCount; ++t) {
        const TableDefinition& table = gTableDefs[size_t(t)];
        if (!table.Name.toLower().startsWith("tbltype"))
            tables << &table;
    }
    return tables;
}

// A source column that the definition lacks raises an error, which ends the whole import instead
// of silently dropping that column's values.
int DefinedColumnIndex(const TableDefinition& table, const QString& name) {
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.Columns[size_t(c)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    throw AppError(3265, "Item " + name + " cannot be found in the collection corresponding to the requested name.");
}

// Empties the table and fills it with the rows of the table of the same name in the source, every
// source column into the column of its name, the autonumber keys and the links included.
void CopyTable(const ImportSource& source, const TableDefinition& table) {
    HourglassOn();
    ImportProgress::Start(table.Name);
    const std::unique_ptr<ImportRows> rows = source.rows(table.Name);
    const QList<ImportColumn>& columns = rows->columns();
    // targets[i] is the definition index of source column i. If the source has B, A and the
    // definition A, B, targets is 1, 0, and the names follow the source order too, as the binding
    // by position below requires.
    QList<int> targets;
    QStringList names;
    for (const ImportColumn& column : columns) {
        targets << DefinedColumnIndex(table, column.name);
        names << QuoteName(table.Columns[size_t(targets.constLast())].Name);
    }

    // The columns were matched above, so an unknown column fails before the table is emptied.
    RebuildTextIndexAfter(Db(), table.Name, [&] {
        ExecuteSQL("DELETE FROM " + QuoteName(table.Name));
        QSqlQuery insert(Db());
        // An empty column list is no valid SQL, hence DEFAULT VALUES; two columns give VALUES (?,
        // ?). Columns that the source lacks are not named and take their defaults.
        const QString sql = names.isEmpty() ? "INSERT INTO " + QuoteName(table.Name) + " DEFAULT VALUES"
                                            : "INSERT INTO " + QuoteName(table.Name) + " (" + names.join(", ") +
                                                  ") VALUES (" + QStringList(names.size(), "?").join(", ") + ")";
        if (!insert.prepare(sql))
            throw DbErrorFrom(insert.lastError(), table.Name);
        ImportProgress progress(table.Name, rows->count());
        while (rows->next()) {
            progress.Row();
            for (int i = 0; i < columns.size(); ++i)
                insert.bindValue(i, Version1Value(rows->value(i), columns[i].kind, table.Columns[size_t(targets[i])]));
            if (!insert.exec())
                throw DbErrorFrom(insert.lastError(), table.Name);
        }
        // Ends the statement before the callback returns, so that it is no longer active when the
        // work after the filling begins.
        insert.finish();
    });
}

} // namespace

void WindowsImport::SetSourceFactory(SourceFactory factory) {
    Factory() = std::move(factory);
}

void WindowsImport::mnuFileImportFor1xx_Click() {
    FileChoice choice;
    choice.title = "Select a database file to import";
    choice.filter = "VORNA 1.xx Database (vornadb.mdb)";
    choice.proposedName = [] { return QStringLiteral("vornadb.mdb"); };
    choice.helpId = 7115;
    // The checks here and in ImportAccessDB cut the file name off at '/', so native separators
    // must be converted first.
    const QString chosen = QDir::fromNativeSeparators(ChooseFile(frmMDIMain::instance(), choice));
    if (chosen.isEmpty())
        return;
    // Lets pending events, such as repainting after the file dialog, run before the long import
    // blocks the window.
    QApplication::processEvents();
    // An untouched pattern or a name with another ending stops here without a message; an .mdb
    // file with the wrong name goes on and is refused with one by ImportAccessDB.
    if (chosen.section(QLatin1Char('/'), -1) == "*.mdb" || !chosen.toLower().endsWith("mdb"))
        return;

    if (!ImportAccessDB(chosen))
        return;
    ShowStatus("Import was successful.");

    // The import is already committed here, so an error in the compaction is reported but does not
    // undo it.
    try {
        ShowStatus("Compacting database, please wait ...");
        HourglassOn();
        const bool reopened = CompactSharedDatabase(kCommandTag);
        HourglassOff();
        mAlone.reset();
        if (reopened)
            ShowStatus("Import and compact database successful.");
    } catch (const AppError& e) {
        HourglassOff();
        // Released before the message, so that other workstations are not kept out while it is
        // open.
        mAlone.reset();
        if (InUse(e))
            TellInUse();
        else
            ReportError(kCommandTag);
    } catch (...) {
        HourglassOff();
        mAlone.reset();
        ReportError(kCommandTag);
    }
}

bool WindowsImport::ImportAccessDB(const QString& path) {
    const QString fileName = path.section(QLatin1Char('/'), -1).toLower();
    // Lower case lets VORNADB.MDB pass. The second test keeps the current database from being
    // emptied while it is also the source.
    if (fileName != "vornadb.mdb" || SameFile(path, gDbPath)) {
        WindowsImportTell("Wrong MDB, Please select VORNA 1.xx database.", "Data Import");
        return false;
    }
    // The database stays this workstation's alone from the backup until the compacted file is in
    // its place.
    try {
        // If the constructor throws, the optional stays empty, so the handlers below have nothing
        // to release.
        mAlone.emplace();
    } catch (const AppError& e) {
        if (InUse(e))
            TellInUse();
        else
            ReportError(kWindowsImportTag);
        return false;
    } catch (...) {
        ReportError(kWindowsImportTag);
        return false;
    }
    try {
        HourglassOn();
        // The backup comes before the source is opened and the first row deleted; if it fails, no
        // table has been touched.
        CompactDatabase(gDbPath, ProgramFile("VORNABAK.MDB"));
        const std::unique_ptr<ImportSource> source = OpenSource(path);
        // An error in any table leaves this block before Commit, so the transaction is destroyed
        // uncommitted, and before the source it was reading from.
        Transaction transaction;
        for (const TableDefinition* table : ImportedTables())
            CopyTable(*source, *table);
        transaction.Commit();
        HourglassOff();
        return true;
    } catch (...) {
        HourglassOff();
        ShowStatus(QString());
        ReportError(kWindowsImportTag);
        mAlone.reset();
        return false;
    }
}
