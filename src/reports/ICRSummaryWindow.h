#pragma once
#include "reports/ICRReportWindow.h"
#include "reports/RoutingBlock.h"
#include "reports/icrlog.h"
#include "reports/icrselection.h"

#include <array>
#include <memory>

class QFrame;
class QLabel;

// The design of the weekly and monthly summaries: the routing boxes txtMar, two date boxes of a
// period (txtICR1, start and end) and the labels lblICR that show the number of ICRs of the
// period and the serials of the first and the last of them. Loading fills the boxes and selects
// the period's ICRs; every accepted date selects again, so that the labels, the boxes and the
// selection that Print uses always agree. A start date after today is refused, as is an end date
// before the start date; a refused or blank box keeps the focus.
class ICRSummaryWindow : public ICRReportWindow {
    Q_OBJECT
public:
    const ICRSelection& Selection() const { return m_selection; }

protected:
    // The derived window finishes its controls and then calls Load(kButtonTop).
    ICRSummaryWindow(ICRReportDesign design, const QString& note, const QString& serialsCaption, QWidget* parent);
    static constexpr int kButtonTop = 4560;

    // Fills the routing boxes (title as given) and the period, then makes the first selection.
    void FillDefaults(const QString& title, const QDate& start, const QDate& end);
    // A start date has been accepted, before the selection runs again.
    virtual void StartAccepted(const QDate&) {}
    void ExecuteQuery();
    void Form_Unload() override;

    LogHeadings Headings() const;
    QDate StartDate() const;
    QDate EndDate() const;
    // The box's date in gDateFormat.
    QString DateText(int index) const;
    void SetDate(int index, const QDate& date);

    std::unique_ptr<RoutingBlock> m_routing;
    std::array<QFrame*, 2> SSPanel2{};
    std::array<QLineEdit*, 2> txtICR1{};
    std::array<QLabel*, 2> lblICR{};

private:
    bool txtICR1_Validate(int index);
    void refuse(const QString& message);

    ICRSelection m_selection;
};
