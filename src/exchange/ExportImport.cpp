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
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/exclusivecommand.h"
#include "exchange/filechoice.h"
#include "exchange/icrimport.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

struct KindDesign {
    QString pattern, progress, table, commandTag;
    int helpId;
};

const KindDesign& Design(ExportImportKind kind) {
    static const KindDesign designs[] = {
        {"CL*.mdb", "Importing COMMLOG data.  Please wait...", "COMMLOG", "MDIMain - mnuToolsCLImport_Click", 2120},
        {"DJ*.mdb", "Importing JOURNAL data.  Please wait...", "JOURNAL", "MDIMain - mnuToolsDJImport_Click", 2150},
        {"IR*.mdb", "Importing ICR data.  Please wait...", "tblICR", "MDIMain - mnuToolsICRImport_Click", 2180},
    };
    return designs[int(kind) - 1];
}

const QString kConnection = QStringLiteral("vorna_import");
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
// columns; false when the file lacks the table.
bool AppendLogEntries(const QSqlDatabase& db, const QString& table) {
    const QString stored = StoredTableName(db, kSource, table);
    if (stored.isEmpty())
        return false;
    QStringList columns;
    for (const ColumnInfo& column : StoredColumns(db, kSource, stored))
        columns << QuoteName(column.name);
    ExecuteSQL("INSERT INTO main." + QuoteName(table) + " (" + columns.join(", ") + ") SELECT " + columns.join(", ") +
                   " FROM " + QuoteName(kSource) + "." + QuoteName(stored) + " ORDER BY rowid",
               {}, db);
    return true;
}

// The file chosen and imported on the connection that holds the database alone. An error leaves
// the database as it was, the progress text on the message line and the error box.
void TableImport(ExportImportKind kind, const QSqlDatabase& db) {
    const KindDesign& design = Design(kind);
    const QString path = ChooseImportFile(design);
    if (path.isEmpty())
        return;
    HourglassOn();
    ShowStatus(design.progress);
    try {
        AttachDatabaseReadOnly(db, path, kSource);
        // The triggers that keep a log table's text index are the database's own, and SQLite runs
        // them only while the schema is trusted. Log entries are read from the file's table by its
        // plain columns, which runs nothing of the file's schema; the report import stays untrusted.
        if (kind != ExportImportKind::ICR)
            ExecSql(db, "PRAGMA trusted_schema = ON");
        GuardMainTableRights(db);
        Transaction transaction(db);
        const bool imported =
            kind == ExportImportKind::ICR ? ImportIcrs(db, kSource) : AppendLogEntries(db, design.table);
        if (!imported) {
            HourglassOff();
            return;
        }
        transaction.Commit();
    } catch (...) {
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
