// The coded check-box groups of the editor: which groups hold one choice, which up to three,
// which are free flags, and the text boxes and the frame that their boxes govern. The handlers
// run on every change of a box, so that loading and the closing checks get the same behaviour as
// a click; only a change outside loading marks the report changed.
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/ui/checkboxgroup.h"
#include "core/ui/inputroutines.h"
#include "icr/editor/frmICRAdd.h"
#include "icr/list/icrstate.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <memory>

namespace {

// An "Other" text follows its box: enabled while it is ticked, emptied and disabled otherwise.
void Follow(QLineEdit* box, bool ticked) {
    if (!ticked)
        box->clear();
    box->setEnabled(ticked);
}

void Disable(QLineEdit* box) {
    Follow(box, false);
}

} // namespace

void frmICRAdd::ConnectCheckGroups() {
    for (int i : {4, 11, 18, 19, 20})
        txtICR[i]->setEnabled(false);
    fraICR[2]->setEnabled(false);

    // The boxes that a handler unticks itself do not run the handler again.
    const auto onClick = [this](const CheckBoxGroup& group, const QString& name,
                                const std::function<void(int)>& handler) {
        auto busy = std::make_shared<bool>(false);
        for (int i = 0; i < group.size(); ++i) {
            connect(group[i], &QCheckBox::toggled, this, [this, name, handler, busy, i] {
                if (*busy)
                    return;
                *busy = true;
                Guarded("ICRAdd - " + name + "_Click", [&] {
                    if (!m_loading) {
                        m_changed = true;
                        if (name == "chkReport")
                            gICRListChanged = true;
                    }
                    handler(i);
                });
                *busy = false;
            });
        }
    };
    onClick(chkReport, "chkReport", [this](int i) { OnlyOne(chkReport, i, 1); });
    onClick(chkIncident, "chkIncident", [this](int i) {
        OnlyOne(chkIncident, i, 5);
        Follow(txtICR[4], GetChkSelect(chkIncident, 5) == 5);
    });
    onClick(chkWeather, "chkWeather", [this](int i) {
        OnlyThree(chkWeather, i, 7, 3);
        Follow(txtICR[11], GetChkSelect(chkWeather, 7) == 7);
    });
    onClick(chkLighting, "chkLighting", [this](int i) { OnlyOne(chkLighting, i, 5); });
    onClick(chkCleared, "chkCleared", [this](int i) { OnlyOne(chkCleared, i, 5); });
    onClick({chkICR0}, "chkICR", [](int) {});
    onClick(chkRefer, "chkRefer", [this](int) { Follow(txtICR[19], chkRefer[6]->isChecked()); });
    onClick(chkInciStatus, "chkInciStatus", [this](int i) {
        // Choosing the status chosen last toggles it, so that no status may remain.
        if (i != m_statusChoice) {
            OnlyOne(chkInciStatus, i, 3);
            m_statusChoice = i;
        }
        const bool exceptionally = i == 3 && chkInciStatus[3]->isChecked();
        if (!exceptionally) {
            chkCleared[5]->setChecked(true);
            if (i == 3)
                txtICR1[8]->setText(gDateEmpty);
        }
        if (i != 3 || exceptionally)
            chkCleared[5]->setEnabled(!exceptionally);
        fraICR[2]->setEnabled(exceptionally);
    });
    onClick(chkReferA, "chkReferA", [this](int i) {
        QLineEdit* other = txtICR[18];
        QLineEdit* caseNo = txtICR[20];
        if (i == m_referChoice) {
            (i == 3 ? other : caseNo)->clear();
            return;
        }
        OnlyOne(chkReferA, i, 3);
        m_referChoice = i;
        const bool ticked = chkReferA[i]->isChecked();
        if (i == 3) {
            Follow(other, ticked);
            if (ticked)
                Disable(caseNo);
        } else {
            Follow(caseNo, ticked);
            if (ticked)
                Disable(other);
        }
    });
}
