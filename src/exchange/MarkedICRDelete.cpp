/*
 * Shows how many reports are marked, asks for a confirmation and then has DeleteMarkedICRs()
 * remove them. load() puts the count from gTotalMarked into the text that Design() supplies, and
 * run() does the work of OK. The reports that the deletion skipped come back as its result and are
 * shown in a second message.
 */
#include "exchange/MarkedICRDelete.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/markedicrs.h"

#include <QLabel>

const UtilityDesign& MarkedICRDelete::Design() {
    static const UtilityDesign design{
        .formName = "frmUtDeR2",
        .caption = "Incident Report Delete",
        .helpId = 2190,
        .width = 6000,
        .height = 2775,
        .okLeft = 1320,
        .cancelLeft = 2520,
        .helpLeft = 3720,
        .buttonTop = 2160,
        .lines = {{2, 120, "The purpose for this utility is to allow you to delete one or more "},
                  {3, 360, "ICR records from your active VORNA crime database.  Once "},
                  {4, 600, "deleted, the data is gone.  These ICRs will then no longer be "},
                  {0, 840, "visible within VORNA or available for statistical purposes.  Do not"},
                  {1, 1080, "proceed unless you have first backed up your data."},
                  {5, 1500, "At this time, ### ICRs are marked for deletion.  To delete these"},
                  {6, 1740, "Incident Reports, click OK."}},
        .errorPrefix = "UtDer2"};
    return design;
}

MarkedICRDelete::MarkedICRDelete(QWidget* parent) : ICRUtilityDialog(Design(), parent) {}

void MarkedICRDelete::load() {
    // Replaces the text of Design() that has ### where the count belongs; the index 5 must be the
    // same in both places.
    setLine(5, "At this time, " + QString::number(gTotalMarked) +
                           " ICRs are marked for deletion.  To delete these");
}

void MarkedICRDelete::run() {
    // The dialog closes before the question, so answering No ends the utility with nothing deleted
    // rather than returning to the text.
    accept();
    frmMsgBox question;
    question.Display("Are you sure?", "ICR Delete", helpId(), true, false, false, false);
    if (!question.ReturnMessage())
        return;
    Guarded(tag("cmdOk_Click"), [this] {
        ShowStatus("Deleting data from tblICR table and its subtables, please wait.....");
        HourglassOn();
        const SkippedReports skipped = DeleteMarkedICRs();
        // Comes before the alert below, which waits for the user.
        HourglassOff();
        ShowStatus("Delete complete.");
        if (!skipped.ids.isEmpty()) {
            frmMsgBox alert;
            alert.Display(SkippedReportsMessage(skipped), "Data Alert", helpId(), false, false, false, false);
        }
    });
}
