#include "config/frmSAdd.h"
#include "core/data/definedtables.h"
#include "core/data/errorreport.h"
#include "core/security/accountnames.h"
#include "core/security/workgroup.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

frmSAdd::frmSAdd(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmSAdd");
    setWindowTitle("New Entry");
    setResetsHelpOnClose(true);
    resize(Twips(4215), Twips(1950));
    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setGeometry(Twips(120), Twips(120), Twips(3975), Twips(855));
    auto* label = new QLabel("Name:", frame);
    label->setObjectName("Label1");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(Twips(120), Twips(285), Twips(960), Twips(285));
    txtAdd = new QLineEdit(frame);
    txtAdd->setObjectName("txtAdd");
    txtAdd->setMaxLength(7);
    // Names reach the signed-on-user and lock files: what is pasted is held to the same letters.
    txtAdd->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]{0,7}"), txtAdd));
    txtAdd->setGeometry(Twips(1200), Twips(285), Twips(2400), Twips(285));
    EnterMovesOn(txtAdd);
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(840), Twips(1215), Twips(945), Twips(435));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(2400), Twips(1215), Twips(945), Twips(435));
    setCancelButton(cmdCancel);
    setTabOrder(txtAdd, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(txtAdd, &QLineEdit::textChanged, this, [this] { mDirty = true; });
    FieldCheck::Install(txtAdd, [this] { return txtAdd_Validate(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (FieldCheck::Passes(this))
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        mCancelled = true;
        reject();
    });
}

void frmSAdd::Display(int helpId, int mode) {
    setHelpId(helpId);
    mMode = mode;
    mCancelled = false;
    mDirty = false;
    m_addResult.clear();
    CenterForm(this);
    txtAdd->setFocus();
    exec();
}

bool frmSAdd::txtAdd_Validate() {
    bool passed = false;
    Guarded("SAdd - txtAdd_Validate", [&] {
        const QString refusal = NameRefusal(txtAdd->text().trimmed());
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
    if (name.length() < 4)
        return "User/Group names must contain at least 4 letters.  Try again.";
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
    Guarded("SAdd - CheckUsers", [&] { found = gCatalog->Users().contains(name, Qt::CaseInsensitive); });
    return found;
}

bool frmSAdd::CheckGroups(const QString& name) const {
    bool found = false;
    Guarded("SAdd - CheckGroups", [&] { found = gCatalog->Groups().contains(name, Qt::CaseInsensitive); });
    return found;
}

bool frmSAdd::closeBox() {
    // The close box saves as OK does, and only a name that passes the checks.
    return !mDirty || txtAdd_Validate();
}

void frmSAdd::done(int result) {
    if (!mCancelled && mDirty)
        WriteBackData();
    ProgramDialog::done(result);
}

void frmSAdd::WriteBackData() {
    const QString name = txtAdd->text().trimmed();
    if (name.isEmpty())
        return;
    HourglassOn();
    Guarded("SAdd - WriteBackData", [&] {
        if (mMode == 1)
            gCatalog->NewUser(name, InitialUserPassword(), DefinedTables());
        else
            gCatalog->NewGroup(name);
        m_addResult = name;
    });
    HourglassOff();
}
