#include "exchange/DateRangeDelete.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/daterange.h"

#include <QPushButton>
#include <QScopeGuard>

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
        Transaction transaction;
        ExecWrite(Db(), "DELETE FROM " + QuoteName(kind.table) + " WHERE " + range.sql, range.binds, kind.table)
            .finish();
        transaction.Commit();
        failed.dismiss();
        HourglassOff();
        ShowStatus("Delete complete.");
    });
}
