#pragma once
#include "reports/ICRSummaryWindow.h"

// The monthly crime statistics of the ICRs received in a period, by default the previous
// calendar month. Printed as one text of 75 lines of 132 characters a page (report 25).
class frmMonthICR : public ICRSummaryWindow {
    Q_OBJECT
public:
    explicit frmMonthICR(QWidget* parent = nullptr);

    // The text of the last Print.
    const QString& ReportText() const { return mReportText; }

protected:
    void ReadDefault() override;
    bool BuildReport() override;
    void PrintPage(int nPage1, int nPage2) override;

private:
    void SetDefaultMonth();
    void PrintMonthContents(const QString& text, int nPage);

    QString mReportText;
};
