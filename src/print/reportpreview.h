#pragma once
#include <QString>
#include <QVariantList>

// Shows report reportNo in the print preview, modally: opens gPrintRS on the SELECT with the values
// bound to its ? markers, sets gReportNo and gPrintHelpID (gTotalPages stays 0 for the page method
// to count), and closes and releases gPrintRS when the preview has closed, also after an error.
void PreviewReport(const QString& sql, int reportNo, int helpId, const QVariantList& binds = {});
