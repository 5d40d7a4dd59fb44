/*
 * Carries a modal dialog over a caller's recordset from opening to unload. Run stores the caller's
 * row, loads and calls exec; the first show event queues Form_Activate, which fills the controls
 * from m_data and then resets the change mark. watch connects inputs so that the user's signals
 * set m_dirty, while the OK and Cancel handlers set m_saveOnClose. Both handlers end in done,
 * which writes when both flags are on, unloads once and drops a sub-dialog's own row. m_data is
 * the caller's row unless OpenOwnRow has replaced it.
 */
#include "icr/details/ICRDetailDialog.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/ui/discardquestion.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picklist.h"
#include "core/ui/picturebutton.h"
#include "core/ui/windowroutines.h"
#include "icr/details/persondetailrow.h"
#include "icr/list/setscreen.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

ICRDetailDialog::ICRDetailDialog(const QString& formName, const QString& captionPrefix, int helpId, Kind kind,
                                 QWidget* parent)
    : ProgramDialog(parent), m_formName(formName), m_captionPrefix(captionPrefix) {
    setObjectName("frm" + formName);
    setHelpId(helpId);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kind == Kind::Person ? QColor(0xA6, 0xCA, 0xF0) : QColor(Qt::yellow));
    setPalette(colours);
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    setCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (!FieldCheck::Passes(this))
            return;
        // Set before accept, because accept calls done and done reads the flag at once.
        m_saveOnClose = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (m_dirty && !DiscardConfirmed(this, this->helpId()))
            return;
        m_saveOnClose = false;
        reject();
    });
}

ICRDetailDialog::~ICRDetailDialog() = default;

void ICRDetailDialog::Run(Recordset& rs, const QString& sNo, qint64 nPID, qint64 nID) {
    m_rs = &rs;
    m_data = &rs;
    m_sNo = sNo;
    m_nPID = nPID;
    m_nID = nID;
    HourglassOn();
    setWindowTitle(m_captionPrefix + sNo);
    // Must be on before exec shows the dialog, since showEvent queues the filling only while it is
    // set.
    m_firstActivation = true;
    Guarded(errorTag("Form_Load"), [this] { Form_Load(); });
    ::setScreen(this);
    // Centred once it has the size that its loading gave it.
    CenterForm(this);
    HourglassOff();
    exec();
}

bool ICRDetailDialog::OpenOwnRow(const QString& table, const QStringList& columns, const QVariantMap& newRowValues) {
    m_ownRow = std::make_unique<PersonDetailRow>(table, columns, m_nPID, newRowValues);
    m_data = &m_ownRow->rs();
    return m_ownRow->Exists();
}

void ICRDetailDialog::watch(QWidget* input) {
    const auto changed = [this] { m_dirty = true; };
    if (auto* box = qobject_cast<QLineEdit*>(input)) {
        connect(box, &QLineEdit::textEdited, this, changed);
        SelectAllOnFocus(box);
    } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
        connect(combo, &QComboBox::activated, this, changed);
        EscPressesCancel(combo, cmdCancel);
        if (combo->lineEdit())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, changed);
    } else if (auto* check = qobject_cast<QCheckBox*>(input)) {
        connect(check, &QCheckBox::clicked, this, changed);
        return; // a check box has no Enter handling
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(input)) {
        // Typing and pasting change the document without a signal of their own; the filling does
        // too, and the first showing clears what it marked.
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
        return; // Enter starts a new line in a memo
    }
    EnterMovesOn(input);
}

void ICRDetailDialog::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // Queued, so that the filling starts from the event loop after the show event has been
    // handled, and any message box it raises opens over a visible dialog.
    if (m_firstActivation)
        QMetaObject::invokeMethod(this, &ICRDetailDialog::Form_Activate, Qt::QueuedConnection);
}

void ICRDetailDialog::Form_Activate() {
    // Two showings can each queue a call before the first one runs; the second then finds the flag
    // off and leaves the user's input alone.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    Guarded(errorTag("ReadDataToControls"), [this] { ReadDataToControls(*m_data); });
    m_dirty = false;
    m_saveOnClose = true;
}

void ICRDetailDialog::done(int result) {
    // The unload steps run once, even if done is called again after a completed close.
    if (!m_unloaded) {
        // Stays true when WriteOnClose throws, so a reported error does not hold the dialog open;
        // an answer of false does, and leaves all flags as they were for another try.
        bool written = true;
        if (m_saveOnClose && m_dirty)
            Guarded(errorTag("WriteBackData"), [&] { written = WriteOnClose(*m_data); });
        if (!written)
            return;
        m_unloaded = true;
        // A Form_Activate still waiting in the queue now returns at once instead of reading rows
        // that are being released.
        m_firstActivation = false;
        SetHelpID(1000);
        Guarded(errorTag("Form_Unload"), [this] { Form_Unload(); });
        m_ownRow.reset();
        // The own row has just been destroyed, so m_data goes back to the caller's recordset
        // rather than dangle.
        m_data = m_rs;
    }
    ProgramDialog::done(result);
}

qint64 ICRDetailDialog::callerPersonId() const {
    const QVariant personId = m_rs->field("PersonID");
    if (personId.isNull())
        throw AppError(94, "Invalid use of Null");
    return personId.toLongLong();
}

void ICRDetailDialog::checkListOnly(QComboBox* box, const QString& procedure, std::function<void()> taken) {
    FieldCheck::Install(box, [this, box, procedure, taken = std::move(taken)] {
        // An error inside the check leaves this true, so the focus can still leave the box after
        // the report.
        bool kept = true;
        Guarded(errorTag(procedure), [&] {
            kept = NotInList(box);
            if (kept && taken)
                taken();
        });
        return kept;
    });
}
