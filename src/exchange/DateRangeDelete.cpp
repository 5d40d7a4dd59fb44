#include "exchange/DateRangeDelete.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/tablerights.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/daterange.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr int kRowsAPart = 1000;

} // namespace

DateRangeDelete::DateRangeDelete(const LogUtility& utility, QWidget* parent)
    : DateRangeDialog(utility, 735, 1740, parent) {
    setTabOrder(txtAdd1[0], txtAdd1[1]);
    setTabOrder(txtAdd1[1], cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);
}

void DateRangeDelete::run() {
    Guarded(tag("cmdOk_Click"), [this] {
        const LogKind& kind = *m_utility.kind;
        const DateCondition range = DateRangeCondition(kind.dateColumn, fromDate(), toDate());
        accept();
        frmMsgBox question;
        question.Display("Are you sure?", m_utility.caption, helpId(), true, false, false, false);
        if (!question.ReturnMessage())
            return;
        ShowStatus(m_utility.progressText);
        auto failed = qScopeGuard([] { ShowStatus(QString()); });
        HourglassOn();
        const QString table = QuoteName(kind.table);
        Transaction transaction;
        // An account that may delete the entries may count and choose them for the delete; only these
        // statements read so, not what runs while the windows repaint between the parts.
        qint64 total = 0;
        {
            const ReadingToDelete reading(kind.table);
            QSqlQuery count = Query("SELECT count(*) FROM " + table + " WHERE " + range.sql, range.binds);
            total = count.next() ? count.value(0).toLongLong() : 0;
        }
        // A part at a time, the count shown after each and the windows repainted meanwhile.
        const QString part = "DELETE FROM " + table + " WHERE rowid IN (SELECT rowid FROM " + table + " WHERE " +
                             range.sql + " LIMIT " + QString::number(kRowsAPart) + ")";
        for (qint64 deleted = 0; deleted < total;) {
            int rows = 0;
            {
                const ReadingToDelete reading(kind.table);
                rows = ExecWrite(Db(), part, range.binds, kind.table).numRowsAffected();
            }
            deleted += rows;
            ShowStatus(m_utility.progressText + " " + QString::number(deleted) + " of " + QString::number(total) +
                       " deleted");
            if (rows < kRowsAPart)
                break;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        transaction.Commit();
        failed.dismiss();
        HourglassOff();
        ShowStatus("Delete complete.");
    });
}
