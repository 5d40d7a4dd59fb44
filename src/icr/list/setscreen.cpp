/*
 * Switches off the inputs of an ICR window from a fixed table keyed by the window's object name.
 * setScreen finds the window's set, walks its controls, then its grids, and gathers the names it
 * cannot find, so that one gap does not keep the rest enabled. The table holds names only, so
 * renaming a control in a window means changing its entry here as well.
 */
#include "icr/list/setscreen.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "icr/list/icrstate.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

namespace {

// One window's read-only set: the controls to disable and the grids whose row rights go.
struct ReadOnlySet {
    QStringList controls;
    QStringList grids;
};

// Both bounds are included: Array("fraVehicle", 0, 2) gives fraVehicle_0, fraVehicle_1 and
// fraVehicle_2. A last below first gives an empty list.
QStringList Array(const QString& name, int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << name + '_' + QString::number(i);
    return names;
}

QStringList Members(const QString& name, std::initializer_list<int> indexes) {
    QStringList names;
    for (int i : indexes)
        names << name + '_' + QString::number(i);
    return names;
}

// Keys are in lower case because setScreen lowers the window's name before the lookup; a key with
// a capital would never match. Naming a parent widget is enough for what lies in it, since
// disabling a widget in Qt disables its children too.
const QHash<QString, ReadOnlySet>& ReadOnlySets() {
    static const QHash<QString, ReadOnlySet> sets = {
        {"frmicradd",
         {Members("Picture1", {0, 10, 7}) + Members("txtICR", {0, 1, 4, 11, 12, 15, 16, 18, 19, 20}) +
              Array("txtICR1", 0, 9) + Members("cmdOffender", {0, 2}) + Members("cmbICR", {0, 1, 2, 4, 5}) +
              Members("fraICR", {7, 8}) + QStringList{"chkICR_0"},
          {"dbgdComplainant", "dbgdOffense", "dbgdOfficer", "dbgdSuspect", "dbgdVictim", "dbgdWitness",
           "dbgdEnclosure"}}},
        {"frmdvehicle", {Array("fraVehicle", 0, 2) + QStringList{"cmbVehicle_1"} + Array("txtVehicle", 5, 9), {}}},
        {"frmdcomplainant", {{"Picture1", "txtComplainant_0"}, {}}},
        {"frmdoffense", {Array("txtOffense", 0, 3) + Array("fraOffense", 0, 3) + QStringList{"cmbOffense_0"}, {}}},
        {"frmdburglary", {{"Picture1"}, {}}},
        {"frmdproperty", {{}, {"grdProperty"}}},
        {"frmddrug", {{"Picture1"}, {}}},
        {"frmdcircumstance", {{"Picture1"}, {}}},
        {"frmdvictim",
         {Array("txtVictim", 0, 6) + Array("txtVictim", 10, 15) + Array("txtVictim", 17, 19) +
              Array("cmbVictim", 0, 6) + Array("fraVictim", 0, 1) + QStringList{"txtICR1_0"},
          {}}},
        {"frmdvof", {{"fraOf"}, {}}},
        {"frmdvhurt", {{"fraHurt"}, {}}},
        {"frmdvkin", {{"fraKin"}, {}}},
        {"frmdwitness", {{"Picture1"}, {}}},
        {"frmdoffender",
         {Array("txtOffender", 0, 6) + Array("txtOffender", 9, 15) + Members("txtOffender", {17, 18}) +
              Array("txtOffender", 20, 23) + Array("cmbOffender", 0, 8) + Array("fraOffender", 0, 1) +
              QStringList{"txtICR1_0"},
          {}}},
        {"frmdoof", {{"fraOf"}, {}}},
        {"frmdolooks", {{"fraMain"}, {}}},
        {"frmdoarrest", {{"Picture1"}, {}}},
        {"frmdetailsw", {{}, {"dbgdSW"}}},
        {"frmdetailsws", {{"txtSWS_2", "cmbSWS", "cmdSWS_0"}, {}}},
        {"frmdetailsww", {{"txtSWW_2", "cmbSWW", "cmdSWW_0"}, {}}},
        {"frmdetailreview", {{}, {"dbgdComm"}}},
    };
    return sets;
}

} // namespace

void setScreen(QWidget* window) {
    if (gICREditable || !window)
        return;
    // Both calls return the same static table, so the two iterators may be compared.
    const auto set = ReadOnlySets().constFind(window->objectName().toLower());
    if (set == ReadOnlySets().constEnd())
        return;
    QStringList missing;
    for (const QString& name : set->controls) {
        if (auto* control = window->findChild<QWidget*>(name))
            control->setEnabled(false);
        else
            missing << name;
    }
    for (const QString& name : set->grids) {
        if (auto* grid = window->findChild<QWidget*>(name)) {
            // The grid itself stays enabled. setProperty raises no error for a name that the class
            // does not declare; it stores a dynamic property instead.
            for (const char* right : {"AllowAddNew", "AllowDelete", "AllowUpdate"})
                grid->setProperty(right, false);
        } else {
            missing << name;
        }
    }
    if (!missing.isEmpty()) {
        try {
            // ReportError takes only the tag, so the error is thrown here to be the current
            // exception while it runs. Missing a_1 and b_2 appear in one message as 'a_1', 'b_2'.
            throw AppError(340, "Control array element '" + missing.join("', '") + "' doesn't exist");
        } catch (...) {
            ReportError("modicr - setScreen");
        }
    }
}
