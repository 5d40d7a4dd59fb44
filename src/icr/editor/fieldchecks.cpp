// The checks of the editor's boxes as the user leaves them, and the check of the incident number
// before the window closes. While the window is closing the order checks say nothing; a value that
// fails its format check holds the focus when the report is to be saved and is not looked at when
// it is not.
#include "core/data/apperror.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "icr/editor/frmICRAdd.h"
#include "icr/list/icrstate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTime>

namespace {

constexpr char kLetters[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The boxes of the start, end and report times; the others hold dates.
bool IsTimeBox(int index) {
    return index == 1 || index == 4 || index == 5;
}

QTime TimeOf(const QString& hhmm) {
    return QTime::fromString(hhmm, "HHmm");
}

} // namespace

void frmICRAdd::Tell(const QString& message, const QString& title) {
    frmMsgBox box;
    box.Display(message, title, helpId(), false, false, false, false);
}

void frmICRAdd::InstallFieldChecks() {
    // The ORI takes digits, blanks and letters, in capitals.
    FilterKeys(txtICR[0], 9, true, kLetters);
    TypeUpperCase(txtICR[0]);
    // The incident number is in capitals too, as the FBI takes it.
    TypeUpperCase(txtICR[1]);
    FieldCheck::Install(txtICR[1], [this] {
        bool passes = true;
        Guarded("ICRAdd - txtICR_Validate", [&] { passes = IncidentNumberPasses(); });
        return passes;
    });
    for (int i = 0; i < txtICR1.size(); ++i) {
        QLineEdit* box = txtICR1[i];
        connect(box, &QLineEdit::textChanged, this, [this, i] {
            if (m_loading)
                return;
            m_changed = true;
            if (i == 2 || i == 4)
                gICRListChanged = true;
        });
        const bool time = IsTimeBox(i);
        FieldCheck::Install(box, [this, i, time] {
            bool passes = true;
            Guarded("ICRAdd - txtICR1_Validate", [&] { passes = time ? TimeBoxPasses(i) : DateBoxPasses(i); });
            return passes;
        });
    }
}

bool frmICRAdd::SavingAtClose() const {
    return !m_closing || (m_saveOnClose && !m_discarding);
}

bool frmICRAdd::DateAndTimeBoxesPass() {
    for (int i = 0; i < txtICR1.size(); ++i) {
        bool passes = true;
        Guarded("ICRAdd - txtICR1_Validate", [&] { passes = IsTimeBox(i) ? TimeBoxPasses(i) : DateBoxPasses(i); });
        if (!passes) {
            txtICR1[i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool frmICRAdd::DateBoxPasses(int index) {
    QLineEdit* box = txtICR1[index];
    const QString date = ICR_Trim(MaskedText(box));
    if (gMsgBoxShown || date.isEmpty() || !SavingAtClose())
        return true;
    if (!ICR_DateCheckLong(date))
        return false;
    box->setText(FormatNew(date, gDateFormat).leftJustified(10, '_'));
    const QDate day = DateValue(date);
    const auto refuse = [&](const QString& message, const QString& title) {
        Tell(message, title);
        box->clear();
        return false;
    };
    const QString other = ICR_Trim(MaskedText(txtICR1[index == 2 ? 3 : 2]));
    const bool ordered = !m_closing && !other.isEmpty() && IsDate(other);
    if (index == 2) {
        if (day > Clock::today())
            return m_closing || refuse("Start date must not be a future date.", "Date Error");
        if (ordered && day > DateValue(other))
            return refuse("Start date must be smaller than or equal to End date.", "Data Error");
    } else if (index == 3 && ordered && DateValue(other) > day) {
        return refuse("End date must be greater than or equal to Start date.", "Date Error");
    }
    return true;
}

bool frmICRAdd::TimeBoxPasses(int index) {
    QLineEdit* box = txtICR1[index];
    const QString typed = ICR_Trim(MaskedText(box));
    if (gMsgBoxShown || typed.isEmpty() || !SavingAtClose())
        return true;
    const QString time = ICR_IsTime(typed);
    if (time == "9999")
        return false;
    box->setText(time);
    if (index == 1 || m_closing)
        return true;
    // Times are ordered only within one day: both dates the same, or both empty.
    const QString other = ICR_Trim(MaskedText(txtICR1[index == 4 ? 5 : 4]));
    if (other.size() != 4 || other == "0000" || MaskedText(txtICR1[2]) != MaskedText(txtICR1[3]))
        return true;
    const QTime start = TimeOf(index == 4 ? time : other);
    const QTime end = TimeOf(index == 4 ? other : time);
    if (!start.isValid() || !end.isValid() || start <= end)
        return true;
    Tell(index == 4 ? "Start time must be smaller than or equal to End time."
                    : "End time must be greater than or equal to Start time.",
         "Time Error");
    box->clear();
    return false;
}

// An incident number and ORI carry one Initial report at most.
bool frmICRAdd::IncidentNumberPasses() {
    // Esc leaves without the check: the report row is not saved then, nor is the box's number.
    if (m_discarding || !chkReport[0]->isChecked())
        return true;
    const QString number = txtICR[1]->text().trimmed();
    if (number.size() != 12 && !number.isEmpty()) {
        Tell("Incident # must be 12 digits.", "Data Error");
        txtICR[1]->setFocus();
        return false;
    }
    if (!m_rs || !m_rs->IsOpen() || m_rs->RecordCount() == 0)
        return true;
    bool conflict = false;
    try {
        QSqlQuery q = Query("select IncidID from tblICR where IncidNo = ? and ORI = ? and ReportType = 1 and "
                            "IncidID <> ? order by IncidNo",
                            {txtICR[1]->text(), txtICR[0]->text(), m_incidId});
        conflict = q.next();
    } catch (const AppError& e) {
        if (e.number() != kErrLocked)
            throw;
        Tell(RecordConflict::LockedMessage(e.description()), "Data Alert");
        return true;
    }
    if (!conflict)
        return true;
    frmMsgBox box;
    box.Display("Is this a supplemental report?", "Data Alert", helpId(), true, true, false, false);
    if (box.ReturnMessage()) {
        chkReport[1]->setChecked(true);
        return true;
    }
    Tell("[" + number + "] is already in use." + gCrLf + "This ICR must be supplemental", "Data Alert");
    txtICR[1]->setFocus();
    return false;
}

bool frmICRAdd::CheckORI() {
    bool passes = true;
    Guarded("ICRAdd - CheckORI", [&] { passes = IncidentNumberPasses(); });
    return passes;
}
