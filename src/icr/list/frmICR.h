#pragma once
#include "core/ui/ListWindow.h"

// The list of the incident/complaint reports, newest year and serial first, with the check column
// of the marked ICRs in front. While it is open it holds the lookups that the ICR editor reads.
// Add stores a new report and opens the editor on it; Edit opens the editor after the read-only
// rule of submitted reports, the report's password and its lock line; Delete removes a report
// with all its rows; Print shows the report in the preview as report 20.
class frmICR : public ListWindow {
    Q_OBJECT
public:
    explicit frmICR(QWidget* parent = nullptr);
    ~frmICR() override;

    // "code: place" of a location code, "" for an empty or unknown code.
    QString GetLocationDescription(const QString& code) const;
    // "code: description" of the first offense entered for the report, "" when it has none.
    QString GetOffenseDescription(const QString& incidId) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static ListWindowDesign Design(frmICR* self);
    void Form_Activate();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();
    bool DeleteReport(qint64 incidId);
    void RequeryLookups(bool offenses, bool locations);
    void notice(const QString& message, const QString& title);

    bool m_firstActivation = true;
};
