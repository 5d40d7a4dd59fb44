/*
 * Creates the empty database template and the workgroup template with its four groups.
 */
#include "core/templates.h"
#include "core/workgroup.h"

#include <QSqlDatabase>

namespace {
void CreateEmpty(const QString& path) {
    {
        // The handle must be gone before removeDatabase is called, hence the inner block.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "template");
        db.setDatabaseName(path);
        db.open();
        // SQLite creates the file on the first write, and this is that write.
        db.exec("PRAGMA user_version = 1");
        db.close();
    }
    QSqlDatabase::removeDatabase("template");
}
} // namespace

void BuildTemplateDatabase(const QString& path) { CreateEmpty(path); }

void BuildWorkgroupTemplate(const QString& path) {
    Workgroup::Create(path);
    Workgroup workgroup(path);
    workgroup.SignOn("admin", QString());
    for (const char* group : {"Dispatch", "Officers", "Pass&ID", "Supervisors"})
        workgroup.AddGroup(group);
}
