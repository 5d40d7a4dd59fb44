#pragma once
#include "reports/ICRReportWindow.h"
#include "reports/RoutingBlock.h"

#include <QStringList>
#include <memory>

class QCheckBox;

// The ICR log: a chronological listing of the marked reports with their offenses, optionally the
// first paragraph of their narrative, and their victims, suspects, arrestees and officers, under
// the routing headings. Printed as page texts of 55 lines of 77 characters (report 21).
class frmICRLog : public ICRReportWindow {
    Q_OBJECT
public:
    explicit frmICRLog(QWidget* parent = nullptr);

protected:
    void ReadDefault() override;
    bool BuildReport() override;
    void PrintPage(int nPage1, int nPage2) override;
    void AfterPreview() override;
    void Form_Unload() override;

private:
    void PrintLogContents(int nPage);

    std::unique_ptr<RoutingBlock> m_routing;
    QCheckBox* chkLog;
    QStringList m_pages;
};
