/*
 * Keeps a period, the ICRs selected for it and the labels describing them in step. FillDefaults
 * writes both dates and runs the first selection; after that each accepted date passes through
 * txtICR1_Validate, which runs ExecuteQuery again. The result is kept in m_selection, where
 * derived windows read it when they build their report, together with Headings and the date
 * methods.
 */
#include "reports/ICRSummaryWindow.h"
#include "core/data/clock.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(285));
    return label;
}

} // namespace

// Builds two rows 450 twips apart, index 0 for the start date and 1 for the end date, each with a
// date box in a sunken panel and a count label beside it. The same index is used by the boxes, the
// labels and the validation.
ICRSummaryWindow::ICRSummaryWindow(ICRReportDesign design, const QString& note, const QString& serialsCaption,
                                   QWidget* parent)
    : ICRReportWindow(std::move(design), parent) {
    auto* about = new QLabel(note, picAdd);
    about->setObjectName("lblMar_12");
    about->setWordWrap(true);
    about->setGeometry(Twips(240), Twips(60), Twips(6480), Twips(645)); // three lines
    const std::array<QString, 2> dateCaptions{"Starting date:", "Ending date:"};
    const std::array<QString, 2> countCaptions{"# of ICRs found:", "ICRs included:"};
    const std::array<QString, 2> initial{"0", serialsCaption};
    for (int i = 0; i < 2; ++i) {
        const int top = 720 + 450 * i;
        MakeLabel(picAdd, QString("lblDate_%1").arg(i), dateCaptions[i], 240, top + 45, 1335);
        SSPanel2[i] = new QFrame(picAdd);
        SSPanel2[i]->setObjectName(QString("SSPanel2_%1").arg(i));
        SSPanel2[i]->setFrameShape(QFrame::Panel);
        SSPanel2[i]->setFrameShadow(QFrame::Sunken);
        SSPanel2[i]->setGeometry(Twips(1695), Twips(top), Twips(1335), Twips(375));
        txtICR1[i] = new QLineEdit(SSPanel2[i]);
        txtICR1[i]->setObjectName(QString("txtICR1_%1").arg(i));
        txtICR1[i]->setGeometry(Twips(45), Twips(45), Twips(1245), Twips(285));
        InputBox(txtICR1[i]);
        SetDateMask(txtICR1[i]);
        FieldCheck::Install(txtICR1[i], [this, i] { return txtICR1_Validate(i); });
        MakeLabel(picAdd, QString("lblCount_%1").arg(i), countCaptions[i], 3240, top + 45, 1500);
        lblICR[i] = MakeLabel(picAdd, QString("lblICR_%1").arg(i), initial[i], 4815, top + 45, 1455);
    }
    // Seven routing rows of 390 twips from 1740 put the last one at 4080, ending at 4365, just
    // above the buttons at kButtonTop.
    m_routing = std::make_unique<RoutingBlock>(picAdd, "txtMar", "Prepared by :", 240, 1740);
    for (QLineEdit* box : m_routing->boxes)
        InputBox(box);
}

// The old selection is dropped first, so nothing stale remains if a later step fails. Both dates
// must be in their boxes before ExecuteQuery, which reads the period from there.
void ICRSummaryWindow::FillDefaults(const QString& title, const QDate& start, const QDate& end) {
    m_selection = {};
    m_routing->ReadDefault(title);
    SetDate(0, start);
    SetDate(1, end);
    ExecuteQuery();
}

void ICRSummaryWindow::Form_Unload() {
    // Closes the defaults recordset, which ReadDefault leaves open.
    m_routing->Close();
}

// The headings follow the order of RoutingBlock::Box, read from the boxes at the time of the call,
// so the user's changes are included.
LogHeadings ICRSummaryWindow::Headings() const {
    LogHeadings headings;
    for (int i = 0; i < RoutingBlock::kBoxes; ++i)
        headings[i] = m_routing->Value(RoutingBlock::Box(i));
    return headings;
}

QDate ICRSummaryWindow::StartDate() const {
    return DateValue(ICR_Trim(MaskedText(txtICR1[0])));
}

QDate ICRSummaryWindow::EndDate() const {
    return DateValue(ICR_Trim(MaskedText(txtICR1[1])));
}

QString ICRSummaryWindow::DateText(int index) const {
    return FormatNew(ICR_Trim(MaskedText(txtICR1[index])), gDateFormat);
}

void ICRSummaryWindow::SetDate(int index, const QDate& date) {
    txtICR1[index]->setText(FormatNew(DateToStored(date), gDateFormat));
}

// Does nothing unless both boxes hold a valid date; the previous selection and labels then stay.
void ICRSummaryWindow::ExecuteQuery() {
    Guarded(tag("ExecuteQuery"), [this] {
        const QDate start = StartDate(), end = EndDate();
        if (!start.isValid() || !end.isValid())
            return;
        // The query fills a local first: if it raises an error, m_selection and the labels still
        // describe the same earlier period.
        ICRSelection selection = SelectPeriod(start, end);
        m_selection = std::move(selection);
        lblICR[1]->setText(m_selection.Serials());
        lblICR[0]->setText(QString::number(m_selection.rows.size()));
    });
}

void ICRSummaryWindow::refuse(const QString& message) {
    frmMsgBox notice;
    notice.Display(message, "Date Error", design().helpId, false, false, false, false);
}

bool ICRSummaryWindow::txtICR1_Validate(int index) {
    // Starts as false, so an early return or an error counts as a refusal; only the accepting
    // paths set it.
    bool valid = false;
    Guarded(tag("txtICR1_Validate"), [&] {
        QLineEdit* box = txtICR1[index];
        const QString text = ICR_Trim(MaskedText(box));
        if (!ICR_DateCheckLong(text))
            return;
        if (text.isEmpty()) {
            refuse("Date must not be blank.");
            return;
        }
        // The box is rewritten in the program's date format before the range checks, while the
        // checks go on using the text as read.
        box->setText(FormatNew(text, gDateFormat));
        const QDate date = DateValue(text);
        if (index == 0) {
            if (date > Clock::today()) {
                box->clear();
                refuse("Start date must not be a future date.");
                return;
            }
            // Called before the query below, so that an end date set by the derived window already
            // counts in the new selection.
            StartAccepted(date);
        } else {
            const QString start = ICR_Trim(MaskedText(txtICR1[0]));
            // Without a usable start date there is nothing to compare with, so the end date is
            // accepted and no selection is run.
            if (start.isEmpty() || !IsDate(start)) {
                valid = true;
                return;
            }
            // Equal dates pass and give a period of one day.
            if (DateValue(start) > date) {
                box->clear();
                refuse("End date must be greater than or equal to Start date.");
                return;
            }
        }
        valid = true;
        ExecuteQuery();
    });
    return valid;
}
