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
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>

namespace {

constexpr qint64 kFirstPart = 1000;
constexpr qint64 kPartNs = 1'000'000'000;
constexpr qint64 kGrowthAtMost = 8;
constexpr qint64 kShowEveryMs = 200;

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
        // A part at a time through one statement, prepared once, its size bound to each part: the first
        // of 1000 rows, each after it as many as the one before deleted in a second (a statement that
        // writes the text index stores what the one before it left, which costs per part). The count
        // is shown after each part, at most five times a second, and at the end, the windows
        // repainted meanwhile.
        const QString part = "DELETE FROM " + table + " WHERE rowid IN (SELECT rowid FROM " + table + " WHERE " +
                             range.sql + " LIMIT ?)";
        QSqlQuery statement;
        {
            const ReadingToDelete reading(kind.table);
            statement = PrepareBound(Db(), part, range.binds + QVariantList{kFirstPart});
        }
        const auto show = [&](qint64 deleted) {
            ShowStatus(m_utility.progressText + " " + QString::number(deleted) + " of " + QString::number(total) +
                       " deleted");
        };
        QElapsedTimer sinceShown;
        qint64 rowsAPart = kFirstPart;
        for (qint64 deleted = 0; deleted < total;) {
            statement.bindValue(int(range.binds.size()), rowsAPart);
            QElapsedTimer partTime;
            partTime.start();
            {
                const ReadingToDelete reading(kind.table);
                ExecPreparedWrite(Db(), statement, kind.table);
            }
            const qint64 took = std::max<qint64>(partTime.nsecsElapsed(), 1);
            const int rows = statement.numRowsAffected();
            deleted += rows;
            if (rows < rowsAPart || deleted >= total) {
                show(deleted);
                break;
            }
            if (!sinceShown.isValid() || sinceShown.elapsed() >= kShowEveryMs) {
                show(deleted);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                sinceShown.start();
            }
            rowsAPart = std::clamp(rowsAPart * kPartNs / took, qint64(kFirstPart), kGrowthAtMost * rowsAPart);
        }
        statement.finish();
        transaction.Commit();
        failed.dismiss();
        HourglassOff();
        ShowStatus("Delete complete.");
    });
}
