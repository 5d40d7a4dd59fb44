/*
 * Writes the marked reports into a database file that the user names. run() gets a path from
 * ChooseFileToWrite, collects the tables for the marked ids and hands both to WriteExportDatabase,
 * all inside RunExport and Guarded. load() fills the number of marked reports into the text of
 * Design().
 */
#include "exchange/MarkedICRExport.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "exchange/ExportDatabase.h"
#include "exchange/exportstatus.h"
#include "exchange/filechoice.h"
#include "exchange/markedicrs.h"

#include <QLabel>

const UtilityDesign& MarkedICRExport::Design() {
    static const UtilityDesign design{
        .formName = "frmUtExR2",
        .caption = "Incident Report Export",
        .helpId = 2170,
        .width = 6030,
        .height = 3000,
        .okLeft = 1440,
        .cancelLeft = 2640,
        .helpLeft = 3840,
        .buttonTop = 2400,
        .lines = {{2, 120, "You are about to export ### ICR records to a separate MDB "},
                  {3, 360, "database file for the purpose of backing up specific data or for "},
                  {4, 600, "transferring this data to another computer.  VORNA will create a "},
                  {0, 840, "single Access 2.0 mdb file that contains all the data related to the"},
                  {1, 1080, "ICRs you have marked."},
                  {5, 1500, "To export these Incident Reports, click OK.  You will then be "},
                  {6, 1740, "provided with an opportunity to specify a file name and path where"},
                  {7, 1980, "your export file will be created."}},
        .errorPrefix = "UtExR2"};
    return design;
}

MarkedICRExport::MarkedICRExport(QWidget* parent) : ICRUtilityDialog(Design(), parent) {}

void MarkedICRExport::load() {
    setLine(2, "You are about to export " + QString::number(gTotalMarked) +
                           " ICR records to a separate MDB");
}

void MarkedICRExport::run() {
    Guarded(tag("cmdOk_Click"), [this] {
        // The proposed name carries today's date with a two-digit year: on 9 March 2024 it is
        // IR240309.mdb.
        const QString path = ChooseFileToWrite(this, {"Select a database file to export", "Database (*.mdb)",
                                                      [] { return "IR" + Clock::today().toString("yyMMdd") + ".mdb"; },
                                                      m_design.caption, helpId()});
        // An empty path means that the file dialog was cancelled; the utility then ends without
        // writing a file.
        if (path.isEmpty()) {
            reject();
            return;
        }
        RunExport(path, [&] {
            WriteExportDatabase(path, ICRExportTables(BoundIdSet(MarkedIncidents())));
            // Reached only when WriteExportDatabase returned without throwing, so after an error
            // the dialog remains for another attempt.
            accept();
        });
    });
}
