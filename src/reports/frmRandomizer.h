#pragma once
#include "reports/ICRReportWindow.h"
#include "reports/schedule.h"

#include <QStringList>
#include <array>

class QFrame;

// The randomizer: a schedule of events whose number, dates, times and a further value are drawn
// at random within the ranges of its boxes, sorted by date and time and printed as page texts of
// 54 lines of 70 characters (report 32).
class frmRandomizer : public ICRReportWindow {
    Q_OBJECT
public:
    explicit frmRandomizer(QWidget* parent = nullptr);

    // The schedule of the last Print.
    const Schedule& LastSchedule() const { return m_schedule; }

protected:
    void ReadDefault() override;
    bool BuildReport() override;
    void PrintPage(int nPage1, int nPage2) override;

private:
    void PrintContents(int nPage);
    bool txtICR1_Validate(int index);
    void refuse(const QString& message);

    std::array<QLineEdit*, 5> txtMar{};
    std::array<QFrame*, 4> SSPanel2{};
    std::array<QLineEdit*, 4> txtICR1{};
    Schedule m_schedule;
    QStringList m_pages;
};
