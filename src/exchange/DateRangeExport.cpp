/*
 * Writes a log's entries between the two dates either to an export database or to a text file, as
 * the check box says. Both ways first ask for the file, then do the work inside RunExport(), and
 * close the dialog with accept() at different moments.
 */
#include "exchange/DateRangeExport.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/security/sitedata.h"
#include "core/ui/twips.h"
#include "exchange/ExportDatabase.h"
#include "exchange/PendroveTextFile.h"
#include "exchange/daterange.h"
#include "exchange/exportstatus.h"
#include "exchange/filechoice.h"

#include <QCheckBox>

DateRangeExport::DateRangeExport(const LogUtility& utility, QWidget* parent)
    : DateRangeDialog(utility, 1092, 2100, parent) {
    chkExportWeb = new QCheckBox("Export to pendrove file format", picAdd);
    chkExportWeb->setObjectName("chkExportWeb");
    QFont bold = chkExportWeb->font();
    bold.setBold(true);
    chkExportWeb->setFont(bold);
    // Ends at 720 + 252 = 972 twips, inside the frame height of 1092 passed to the base class.
    chkExportWeb->setGeometry(Twips(240), Twips(720), Twips(3132), Twips(252));
    WidenToText(chkExportWeb);
    setTabOrder(txtAdd1[0], txtAdd1[1]);
    setTabOrder(txtAdd1[1], chkExportWeb);
    setTabOrder(chkExportWeb, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);
}

void DateRangeExport::run() {
    try {
        if (chkExportWeb->isChecked())
            exportTextFile();
        else
            exportDatabase();
    } catch (...) {
        // Called within the handler, while the exception is still the current one.
        ReportError(tag("cmdOk_Click"));
    }
}

void DateRangeExport::exportDatabase() {
    const LogKind& kind = *m_utility.kind;
    // The proposed name ends in the day as yyMMdd: 5 March 2024 gives the prefix followed by
    // 240305.mdb.
    const QString path =
        ChooseFileToWrite(this, {"Select a database file to export", "Database (*.mdb)",
                                 [&kind] { return kind.filePrefix + Clock::today().toString("yyMMdd") + ".mdb"; },
                                 m_utility.caption, helpId()});
    if (path.isEmpty())
        return;
    RunExport(path, [&] {
        // The dates are turned into a condition before accept() closes the dialog; the database is
        // written after that.
        const DateCondition range = DateRangeCondition(kind.dateColumn, fromDate(), toDate());
        accept();
        WriteExportDatabase(path, {{kind.exportTable, kind.table, range.sql, range.binds, {}}});
    });
}

void DateRangeExport::exportTextFile() {
    const LogKind& kind = *m_utility.kind;
    const QString path =
        ChooseFileToWrite(this, {"Select a text file to export", "pendrove file (*.txt)",
                                 [&kind] { return kind.filePrefix + gUIC + ".txt"; }, m_utility.caption, helpId()});
    if (path.isEmpty())
        return;
    RunExport(path, [&] {
        // Here the dialog closes only after the write: an exception from it skips accept() and
        // leaves the dialog open.
        WritePendroveFile(path, kind, fromDate(), toDate());
        accept();
    });
}
