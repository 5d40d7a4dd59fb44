/*
 * Removes a person and the register rows that carry the same PID as one unit, turning every
 * failure into a message and a false result.
 */
#include "roster/deleteperson.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"

#include <QApplication>

namespace {

constexpr int kHelpId = 4410;
const char* const kRegisters[] = {"tblVEHICLE", "TRAFFIC", "WEAPONS", "INTERVW"};

} // namespace

bool Roster::DeletePerson(Recordset& rs) {
    try {
        Transaction transaction;
        // Read before the delete, while the recordset still stands on the person's row.
        const qint64 pid = rs.field("PID").toLongLong();
        rs.Delete();
        // A Null PID converts to 0; then only the person's row goes, and no register is touched.
        if (pid > 0) {
            for (const char* table : kRegisters)
                ExecuteSQL(QString("DELETE FROM %1 WHERE PID = ?").arg(table), {pid});
        }
        transaction.Commit();
        return true;
    } catch (const AppError& e) {
        // The wait cursor ends before a message box can open.
        HourglassOff();
        if (e.number() == kErrLocked) {
            frmMsgBox box(QApplication::activeWindow());
            box.Display(RecordConflict::LockedMessage(e.description()), "Data Alert", kHelpId, false, false, false,
                        false);
        } else {
            ReportError("PrintVWTI - DeletePerson");
        }
    } catch (...) {
        ReportError("PrintVWTI - DeletePerson");
    }
    return false;
}
