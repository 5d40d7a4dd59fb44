/*
 * Builds the two template files from the program's own definitions. One routine writes the tables,
 * indexes and starting rows of the database; the other creates a workgroup file, signs on to it
 * and adds the further groups and their rights.
 */
#include "core/security/templates.h"
#include "core/data/maintenance.h"
#include "core/data/tablesql.h"
#include "core/data/templaterows.h"
#include "core/security/adminsgroup.h"
#include "core/security/workgroup.h"

#include <QSqlDatabase>

void BuildTemplateDatabase(const QString& path, const QString& codeFolder) {
    ReadStructureData();
    const QList<TemplateTable> content = TemplateRows(codeFolder);
    MaintenanceConnection connection(path, "template");
    const QSqlDatabase db = connection.db();
    // One transaction covers the tables, indexes and rows, so they are committed together.
    ExecSql(db, "BEGIN");
    for (int t = 0; t < kTableCount; ++t) {
        ExecSql(db, CreateTableSql(gTableDefs[t]));
        for (const QString& sql : CreateIndexSql(gTableDefs[t]))
            ExecSql(db, sql);
    }
    for (const TemplateTable& table : content) {
        QStringList columns;
        for (const QString& c : table.columns)
            columns.append(QuoteName(c));
        // Two columns give VALUES (?, ?), so each row must hold its values in the order of
        // table.columns.
        const QString insert = "INSERT INTO " + QuoteName(table.table) + " (" + columns.join(", ") + ") VALUES (" +
                               QStringList(columns.size(), "?").join(", ") + ")";
        for (const QVariantList& row : table.rows)
            ExecSql(db, insert, row);
    }
    ExecSql(db, "COMMIT");
}

void BuildWorkgroupTemplate(const QString& path) {
    Workgroup::Create(path);
    Workgroup workgroup(path);
    // AddGroup needs a signed-on administrator, and a new workgroup's admin has the empty
    // password.
    workgroup.SignOn("admin", QString());
    for (const char* group : {"Dispatch", "Officers", "Pass&ID", "Supervisors"})
        workgroup.AddGroup(group);
    // The administrators hold every right on the tables of the database they created.
    ReadStructureData();
    AssignAdminsGroup1(workgroup);
}
