/*
 * Runs a modal dialog that edits one row of a recordset. Display fills the inputs, and OK,
 * closeBox or paging to another row writes them back through SaveChanges, which hands
 * WriteBackData to the RecordConflict built by conflict(). Two flags steer this: m_dirty, raised
 * by a change in a watched input, decides whether a save writes; m_typed, raised only while the
 * dialog is visible and not reading, decides whether Cancel asks first. Display must have set the
 * recordset before anything is read or saved.
 */
#include "core/ui/EditDialog.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/discardquestion.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picturebutton.h"
#include "core/ui/windowroutines.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

EditDialog::EditDialog(const QString& formName, QWidget* parent) : ProgramDialog(parent), m_formName(formName) {
    setObjectName("frm" + formName);
    setResetsHelpOnClose(true);
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdHelp = MakePictureButton(this, "cmdHelp", ButtonFace::Help);
    setCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &EditDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (m_typed && m_dirty && !DiscardConfirmed(this, helpId()))
            return;
        m_cancelled = true;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        SetHelpID(helpId());
        ShowHelpTopic(helpId());
    });
}

void EditDialog::Display(Recordset* rs, int addflag) {
    m_rs = rs;
    m_mode = addflag;
    m_rowGone = false;
    CenterForm(this);
    Form_Load();
    // Mode 2 shows the current row, synced again first so that the boxes start from what is
    // stored. When that read fails, the dialog does not open.
    if (m_mode == 2 && m_rs->RecordCount() > 0) {
        bool read = false;
        Guarded(errorTag("ReadDataToText"), [&] {
            read = conflict().Read([&] {
                m_rs->Resync();
                ReadDataToText(*m_rs);
            });
        });
        if (!read)
            return;
    }
    // Cleared only after the loading above, because filling a watched input raises m_dirty.
    m_dirty = false;
    m_typed = false;
    m_cancelled = false;
    exec();
}

void EditDialog::ReadDataToText(Recordset& rs) {
    for (const auto& [box, column] : m_bound)
        box->setText(NullToEmpty(rs.field(column)));
}

// Mode 1 adds a row, and AddNew must come before the fields are set so that they land in the new
// row. An emptied box is stored as Null, the reverse of ReadDataToText, which shows Null as empty
// text.
void EditDialog::WriteBackData(Recordset& rs) {
    if (m_mode == 1)
        rs.AddNew();
    for (const auto& [box, column] : m_bound)
        rs.setField(column, box->text().isEmpty() ? QVariant() : QVariant(box->text()));
    rs.Update();
}

void EditDialog::bindText(QLineEdit* box, const QString& column) {
    m_bound.append({box, column});
    watch(box);
}

void EditDialog::watch(QWidget* control) {
    m_inputs.append(control);
    const auto changed = [this] {
        m_dirty = true;
        if (isVisible() && !m_reading)
            m_typed = true;
    };
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        connect(box, &QLineEdit::textChanged, this, changed);
        SelectAllOnFocus(box);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::currentTextChanged, this, changed);
        if (combo->lineEdit())
            EscPressesCancel(combo, cmdCancel);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        connect(check, &QCheckBox::toggled, this, changed);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
        return; // Enter starts a new line in a memo
    }
    EnterMovesOn(control);
}

// A title without a message has no effect: conflict() takes over both only when the message is not
// empty.
void EditDialog::setDeletedNotice(const QString& message, const QString& title) {
    m_deletedMessage = message;
    m_deletedTitle = title;
}

void EditDialog::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // The focus starts in the first input control, so that nothing typed at once is lost.
    for (QWidget* input : std::as_const(m_inputs)) {
        if (input->isEnabled() && input->isVisibleTo(this)) {
            input->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

RecordConflict EditDialog::conflict() {
    RecordConflict answer(*m_rs, helpId(), errorTag("WriteBackData"));
    answer.refreshList = [this] { emit listRequeried(); };
    answer.readBack = [this] {
        // Keeps the stored values put into the boxes from counting as typed; the flag is restored
        // even if the read throws.
        const QScopedValueRollback<bool> reading(m_reading, true);
        ReadDataToText(*m_rs);
    };
    answer.stayOnRow = !m_theirsAtFirstRow;
    answer.around = [this](const std::function<void()>& write) { WriteAttempt(write); };
    if (!m_deletedMessage.isEmpty()) {
        answer.deletedMessage = m_deletedMessage;
        answer.deletedTitle = m_deletedTitle;
    }
    return answer;
}

bool EditDialog::writeOnClose() {
    return CheckBeforeClose() && SaveChanges();
}

// True means that the caller may go on: nothing was changed, the row was written, or it turned out
// to be deleted. Locked, Failed and Refused give false and leave m_typed as it was.
bool EditDialog::SaveChanges() {
    if (!m_dirty || m_rowGone)
        return true;
    const auto outcome = conflict().Write([this] { WriteBackData(*m_rs); });
    m_rowGone = outcome == RecordConflict::Outcome::Deleted;
    if (m_rowGone)
        RowDeleted();
    const bool written = outcome != RecordConflict::Outcome::Locked && outcome != RecordConflict::Outcome::Failed &&
                         outcome != RecordConflict::Outcome::Refused;
    // What was typed is stored: Cancel has nothing left to drop.
    if (written)
        m_typed = false;
    return written;
}

void EditDialog::PageTo(int keyCode) {
    if (!FieldCheck::Passes(this))
        return;
    if (m_dirty) {
        if (!SaveChanges())
            return;
        // At either end Viewkey only beeps and leaves the boxes alone, so without this read they
        // could go on showing the deleted row.
        if (m_rowGone && m_rs->RecordCount() > 0)
            Guarded(errorTag("ReadDataToText"), [this] {
                const QScopedValueRollback<bool> reading(m_reading, true);
                ReadDataToText(*m_rs);
            });
        // Left set, this would make SaveChanges skip the changes typed into the next row.
        m_rowGone = false;
        m_dirty = false;
    }
    Viewkey(keyCode);
}

void EditDialog::Viewkey(int keyCode) {
    const QScopedValueRollback<bool> reading(m_reading, true);
    m_typed = false;
    Guarded(errorTag("Viewkey"), [this, keyCode] {
        Recordset& rs = *m_rs;
        if (keyCode == 33) {
            if (!rs.IsBOF())
                rs.MovePrevious();
            // On the first row, 33 steps to BOF, beeps and returns to that same row, whose values
            // the boxes already hold, so nothing is read. 34 does the same at the last row.
            if (rs.IsBOF()) {
                QApplication::beep();
                rs.MoveFirst();
            } else {
                ReadDataToText(rs);
            }
        } else if (keyCode == 34) {
            if (!rs.IsEOF())
                rs.MoveNext();
            if (rs.IsEOF()) {
                QApplication::beep();
                rs.MoveLast();
            } else {
                ReadDataToText(rs);
            }
        }
        emit rowReached();
    });
}

void EditDialog::cmdOk_Click() {
    if (FieldCheck::Passes(this) && writeOnClose())
        accept();
}

bool EditDialog::closeBox() {
    return writeOnClose();
}
