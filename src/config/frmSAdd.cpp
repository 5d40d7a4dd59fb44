/*
 * Asks for one account name and creates a user or a group from it. Display sets the mode and
 * clears the last result before the dialog runs; Validate then shows any refusal, and
 * WriteBackData creates the account in gCatalog. The mode steers both the checks and the creation,
 * so it must be set before the dialog is executed.
 */
#include "config/frmSAdd.h"
#include "core/data/definedtables.h"
#include "core/data/errorreport.h"
#include "core/security/accountnames.h"
#include "core/security/workgroup.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"

#include <QLineEdit>

frmSAdd::frmSAdd(QWidget* parent)
    : SingleEntryDialog({QSize(4215, 1950), "Frame1", QRect(120, 120, 3975, 855), "Label1",
                         "Name:", QRect(120, 285, 960, 285), false, "txtAdd", QRect(1200, 285, 2400, 285), 7,
                         // Names reach the signed-on-user and lock files: what is pasted is held to the
                         // same letters.
                         QRegularExpression("[A-Za-z0-9]{0,7}"), 1215, 840, 2400},
                        parent) {
    setObjectName("frmSAdd");
    setWindowTitle("New Entry");
    setResetsHelpOnClose(true);
}

void frmSAdd::Display(int helpId, int mode) {
    setHelpId(helpId);
    mMode = mode;
    mCancelled = false;
    mDirty = false;
    // Cleared so that a cancelled entry does not report the name created the time before.
    m_addResult.clear();
    CenterForm(this);
    m_box->setFocus();
    exec();
}

bool frmSAdd::Validate() {
    // Starts as false, so a check that breaks off with an error refuses the name.
    bool passed = false;
    Guarded("SAdd - txtAdd_Validate", [&] {
        const QString refusal = NameRefusal(m_box->text().trimmed());
        if (!refusal.isEmpty()) {
            frmMsgBox box;
            box.Display(refusal, "Data Error", helpId(), false, false, false, false);
        }
        passed = refusal.isEmpty();
    });
    return passed;
}

QString frmSAdd::NameRefusal(const QString& name) const {
    if (name.isEmpty())
        return {}; // nothing to create
    // With the box's limit of 7, names of 4 to 7 characters get past this: "abc" is refused,
    // "abcd" goes on to the catalog checks.
    if (name.length() < 4)
        return "User/Group names must contain at least 4 letters.  Try again.";
    // Users and groups share one set of names, so both are searched in either mode; only the order
    // and the wording differ.
    if (mMode == 1) {
        if (CheckUsers(name))
            return "User " + name + " already exists.";
        if (CheckGroups(name))
            return "A group name by this name already exists.";
    } else {
        if (CheckGroups(name))
            return "Group " + name + " already exists.";
        if (CheckUsers(name))
            return "This user name already exists.";
    }
    return {};
}

bool frmSAdd::CheckUsers(const QString& name) const {
    bool found = false;
    // Case is ignored: "SMITH" is taken when "Smith" exists.
    Guarded("SAdd - CheckUsers", [&] { found = gCatalog->Users().contains(name, Qt::CaseInsensitive); });
    return found;
}

bool frmSAdd::CheckGroups(const QString& name) const {
    bool found = false;
    Guarded("SAdd - CheckGroups", [&] { found = gCatalog->Groups().contains(name, Qt::CaseInsensitive); });
    return found;
}

void frmSAdd::WriteBackData() {
    // Trimmed as in Validate, so the name created is the name that was checked.
    const QString name = m_box->text().trimmed();
    if (name.isEmpty())
        return;
    HourglassOn();
    Guarded("SAdd - WriteBackData", [&] {
        if (mMode == 1)
            gCatalog->NewUser(name, InitialUserPassword(), DefinedTables());
        else
            gCatalog->NewGroup(name);
        // Set after the creation, so AddResult stays empty when that fails.
        m_addResult = name;
    });
    HourglassOff();
}
