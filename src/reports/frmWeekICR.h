#pragma once
#include "reports/ICRSummaryWindow.h"

// The weekly ICR summary of the ICRs received in a period, by default the seven days before
// today; an accepted start date moves the end date seven days after it. Printed as one text of
// 55 lines of 77 characters a page (report 24).
class frmWeekICR : public ICRSummaryWindow {
    Q_OBJECT
public:
    explicit frmWeekICR(QWidget* parent = nullptr);

    // The text of the last Print.
    const QString& ReportText() const { return mReportText; }

protected:
    void ReadDefault() override;
    void StartAccepted(const QDate& start) override;
    bool BuildReport() override;
    void PrintPage(int nPage1, int nPage2) override;

private:
    void PrintWeekContents(const QString& text, int nPage);

    QString mReportText;
};
