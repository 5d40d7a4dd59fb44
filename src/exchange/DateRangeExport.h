#pragma once
#include "exchange/DateRangeDialog.h"

class QCheckBox;

// The export of a log's entries of a date range, into a new export database or, with
// chkExportWeb set, into the pendrove text file. The file is chosen in the common file dialog;
// cancelling it leaves the dialog open with its dates.
class DateRangeExport : public DateRangeDialog {
    Q_OBJECT
public:
    explicit DateRangeExport(const LogUtility& utility, QWidget* parent = nullptr);

private:
    void run() override;
    void exportDatabase();
    void exportTextFile();

    QCheckBox* chkExportWeb;
};
