#include "config/frmAddDictionary.h"
#include "core/data/blanks.h"
#include "core/data/errorreport.h"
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

namespace {
constexpr int kHelpId = 6100;
}

frmAddDictionary::frmAddDictionary(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmAddDictionary");
    setWindowTitle("Word");
    setHelpId(kHelpId);
    setResetsHelpOnClose(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    resize(Twips(4935), Twips(1740));
    auto* picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    picAdd->setGeometry(Twips(180), Twips(60), Twips(4575), Twips(915));
    auto* label = new QLabel("Word:", picAdd);
    label->setObjectName("lblAdd_2");
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(Twips(180), Twips(360), Twips(1050), Twips(285));
    txtAdd_0 = new QLineEdit(picAdd);
    txtAdd_0->setObjectName("txtAdd_0");
    txtAdd_0->setMaxLength(30);
    // The file holds 8-bit text: a character it cannot hold is not taken.
    txtAdd_0->setValidator(new QRegularExpressionValidator(QRegularExpression("[\\x{20}-\\x{ff}]*"), txtAdd_0));
    txtAdd_0->setGeometry(Twips(1320), Twips(360), Twips(3075), Twips(285));
    SelectAllOnFocus(txtAdd_0);
    EnterMovesOn(txtAdd_0);
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(1320), Twips(1140), Twips(945), Twips(435));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(2700), Twips(1140), Twips(945), Twips(435));
    setCancelButton(cmdCancel);
    setTabOrder(txtAdd_0, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(txtAdd_0, &QLineEdit::textChanged, this, [this] { mDirty = true; });
    FieldCheck::Install(txtAdd_0, [this] { return txtAdd_Validate(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (FieldCheck::Passes(this))
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        mCancelled = true;
        reject();
    });
}

void frmAddDictionary::Display(const QString& sWordEditing, int addflag) {
    Guarded("AddDictionary - Form_Load", [&] {
        m_returnWord = sWordEditing;
        mMode = addflag;
        CenterForm(this);
        setWindowTitle(mMode == 1 ? "New Entry" : "Edit");
        txtAdd_0->setText(m_returnWord);
        mDirty = false;
        mCancelled = false;
        txtAdd_0->setFocus();
    });
    exec();
}

bool frmAddDictionary::txtAdd_Validate() {
    if (!TrimBlanks(txtAdd_0->text()).contains(' '))
        return true;
    frmMsgBox box;
    box.Display("Words cannot contain spaces.", "Dictionary Error", kHelpId, false, false, false, false);
    txtAdd_0->setFocus();
    return false;
}

// The close box keeps a typed word as OK does, so it runs the same check first.
bool frmAddDictionary::closeBox() {
    return !mDirty || txtAdd_Validate();
}

void frmAddDictionary::done(int result) {
    if (!mCancelled && mDirty)
        Guarded("AddDictionary - WriteBackData", [this] { m_returnWord = TrimBlanks(txtAdd_0->text()); });
    ProgramDialog::done(result);
}
