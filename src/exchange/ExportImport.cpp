#include "exchange/ExportImport.h"
#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/guardedcopy.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"
#include "core/security/programfiles.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/exclusivecommand.h"
#include "exchange/filechoice.h"
#include "exchange/icrimport.h"
#include "exchange/importvalues.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

namespace {

struct KindDesign {
    QString pattern, progress, table, commandTag;
    int helpId;
    QString exportName; // the export files of the kind, in messages: "a CommLog"
};

const KindDesign& Design(ExportImportKind kind) {
    static const KindDesign designs[] = {
        {"CL*.mdb", "Importing COMMLOG data.  Please wait...", "COMMLOG", "MDIMain - mnuToolsCLImport_Click", 2120,
         "a CommLog"},
        {"DJ*.mdb", "Importing JOURNAL data.  Please wait...", "JOURNAL", "MDIMain - mnuToolsDJImport_Click", 2150,
         "a Desk Journal"},
        {"IR*.mdb", "Importing ICR data.  Please wait...", "tblICR", "MDIMain - mnuToolsICRImport_Click", 2180,
         "an ICR"},
    };
    return designs[int(kind) - 1];
}

const QString kConnection = QStringLiteral("vorna_import");
const QString kImportCheckConnection = QStringLiteral("vorna_import_check");

// SQLite's answer to a file that is no database.
constexpr int kSqliteNotADb = 26;

[[noreturn]] void NotAnExport(const QString& path, const KindDesign& design) {
    throw AppError(3274, "The file " + QDir::toNativeSeparators(path) + " is not " + design.exportName +
                             " export file.");
}

// The chosen file read whole on a connection of its own before anything of it is attached: one of
// the program's own files (the live database among them) is no export file, nor is a file that is
// no database, and one whose pages do not all read is damaged.
void CheckReadable(const QString& path, const KindDesign& design) {
    if (IsProgramFile(path))
        throw AppError(3274, "The file " + QDir::toNativeSeparators(path) + " is one of V*O*R*N*A's own files, not " +
                                 design.exportName + " export file.");
    bool database = true;
    bool whole = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kImportCheckConnection);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!db.open()) {
            database = false;
        } else {
            QSqlQuery check(db);
            if (check.exec("PRAGMA quick_check"))
                whole = check.next() && check.value(0).toString() == "ok";
            else if ((check.lastError().nativeErrorCode().toInt() & 0xff) == kSqliteNotADb)
                database = false;
            else
                whole = false;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kImportCheckConnection);
    if (!database)
        NotAnExport(path, design);
    if (!whole)
        throw AppError(kErrCorrupt, "The file " + QDir::toNativeSeparators(path) + " is damaged or cut short.");
}
const QString kSource = QStringLiteral("import");
const QString kImportTag = QStringLiteral("MDIMain - TableImport");

// The chosen file; empty when the dialog was cancelled, its own pattern was returned or the
// not-found message was cancelled.
QString ChooseImportFile(const KindDesign& design) {
    FileChoice choice;
    choice.title = "Select a database file to import";
    choice.filter = "Database (*.mdb)";
    choice.proposedName = [&design] { return design.pattern; };
    choice.helpId = design.helpId;
    for (;;) {
        const QString path = ChooseFile(frmMDIMain::instance(), choice);
        if (path.isEmpty() || QFileInfo(path).fileName() == design.pattern)
            return QString();
        if (FileExists(path))
            return path;
        frmMsgBox box;
        box.Display("File " + path + " not found.  Please select again.", "Data Import", 7110, true, false, false,
                    false);
        if (!box.ReturnMessage())
            return QString();
    }
}

// Appends every row of the file's table to the live table of the same name, by the file's
// columns, once every value is found to fit its live column.
void AppendLogEntries(const QSqlDatabase& db, const QString& table) {
    const QString stored = StoredTableName(db, kSource, table);
    QStringList names, columns;
    for (const ColumnInfo& column : StoredColumns(db, kSource, stored)) {
        names << column.name;
        columns << QuoteName(column.name);
    }
    CheckImportedValues(db, kSource, stored, table, names);
    FeedTextIndexAfter(db, table, [&] {
        ExecuteSQL("INSERT INTO main." + QuoteName(table) + " (" + columns.join(", ") + ") SELECT " +
                       columns.join(", ") + " FROM " + QuoteName(kSource) + "." + QuoteName(stored) + " ORDER BY rowid",
                   {}, db);
    });
}

// The file chosen and imported on the connection that holds the database alone. A file that is no
// export of the kind (no database, or one without the kind's table), a damaged one and one with a
// value that its live column does not hold are refused by an error, as any other error: it leaves
// the database as it was, the message line cleared and the error box. A file of ICRs
// without a report ends the import with the progress text and no message.
void TableImport(ExportImportKind kind, const QSqlDatabase& db) {
    const KindDesign& design = Design(kind);
    const QString path = ChooseImportFile(design);
    if (path.isEmpty())
        return;
    HourglassOn();
    ShowStatus(design.progress);
    try {
        CheckReadable(path, design);
        AttachDatabaseReadOnly(db, path, kSource);
        if (StoredTableName(db, kSource, design.table).isEmpty())
            NotAnExport(path, design);
        // The triggers that keep a log table's text index are the database's own, and SQLite runs
        // them only while the schema is trusted. Log entries are read from the file's table by its
        // plain columns, which runs nothing of the file's schema; the report import stays untrusted.
        if (kind != ExportImportKind::ICR)
            ExecSql(db, "PRAGMA trusted_schema = ON");
        GuardMainTableRights(db);
        Transaction transaction(db);
        if (kind != ExportImportKind::ICR) {
            AppendLogEntries(db, design.table);
        } else if (!ImportIcrs(db, kSource)) {
            HourglassOff();
            return;
        }
        transaction.Commit();
    } catch (...) {
        ShowStatus(QString());
        ReportError(kImportTag);
        return;
    }
    ShowStatus("Import data successful.");
    HourglassOff();
}

} // namespace

void ImportExportDatabase(ExportImportKind kind) {
    const KindDesign& design = Design(kind);
    RunExclusive({design.commandTag, design.helpId, {}}, [kind] {
        const QSqlDatabase db = OpenConnection(kConnection, gDbPath, OpenMode::Exclusive);
        const auto close = qScopeGuard([] { CloseConnection(kConnection); });
        // Within the import's one transaction every statement keeps the pages that it changes, to
        // undo itself alone: in memory, not in a temporary file.
        ExecSql(db, "PRAGMA temp_store = MEMORY");
        TableImport(kind, QSqlDatabase::database(kConnection, false));
        return true;
    });
}
