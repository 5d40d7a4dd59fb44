/*
 * Passes a report to the modal preview through the print globals; release is declared first, so
 * the records outlive the preview window.
 */
#include "print/reportpreview.h"
#include "print/frmPrintPreview.h"
#include "print/printstate.h"

#include <QApplication>

void PreviewReport(const QString& sql, int reportNo, int helpId, const QVariantList& binds) {
    struct Release {
        ~Release() { gPrintRS.reset(); }
    } release;
    gPrintRS = std::make_unique<Recordset>(sql, binds);
    gReportNo = reportNo;
    gPrintHelpID = helpId;
    frmPrintPreview preview(QApplication::activeWindow());
    preview.exec();
}
