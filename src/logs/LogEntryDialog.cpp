/*
 * Runs one dialog for log rows in three modes: 1 adds a row, 2 edits the current one and 3 walks
 * the rows through the spell checker. It handles the date and time boxes itself and leaves the
 * others to LoadFields, ReadFields, WriteFields and SpelledBoxes. Boxes passed to watchBox go into
 * m_boxes, and comparing their texts before and after a fill tells a real change from a mere
 * reload. Form_Load has to come before the first showEvent, which compares with the m_blankTexts
 * taken there.
 */
#include "logs/LogEntryDialog.h"
#include "core/data/clock.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/QuickTextPicker.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/SpellChecker.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/spellhost.h"
#include "core/ui/textcontrol.h"
#include "logs/PeriodLock.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTime>
#include <algorithm>

namespace {

// The time box's six digits as hh:mm:ss (another length as its first two and last two digits as
// hh:mm), stored as a time of day; Null when that is no time.
QVariant StoredTimeOfBox(const QLineEdit* box) {
    // 133045 is read as 13:30:45 and 1330 as 13:30; 930 becomes 93:30, which is no time.
    const QString t = ICR_Trim(MaskedText(box));
    if (t.isEmpty())
        return {};
    const bool full = t.size() == 6;
    const QString time = full ? t.left(2) + ':' + t.mid(2, 2) + ':' + t.right(2) : t.left(2) + ':' + t.right(2);
    return TimeToStored(QTime::fromString(time, full ? "HH:mm:ss" : "HH:mm"));
}

} // namespace

LogEntryDialog::LogEntryDialog(const QString& formName, const LogColumns& columns, int quickTextLibrary,
                               QWidget* parent)
    : EditDialog(formName, parent), m_columns(columns), m_quickTextLibrary(quickTextLibrary) {
    cmdHelp->hide();
    picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = txtAdd1[i] = new QLineEdit(picAdd);
        box->setObjectName(QString("txtAdd1_%1").arg(i));
        if (i == 0)
            SetDateMask(box);
        else
            SetLongTimeMask(box);
        FieldCheck::Install(box, [this, box, i] {
            // An error inside the check leaves valid at false, so the box counts as not valid.
            bool valid = false;
            Guarded(errorTag("txtAdd1_validate"), [&] { valid = i == 0 ? CheckDateBox(box) : CheckLongTimeBox(box); });
            return valid;
        });
        watchBox(box);
    }
    cmbAdd = new QuickTextPicker(this);
    connect(cmbAdd, &QuickTextPicker::chosen, this,
            [this](const QString& text) { Guarded(errorTag("cmbAdd_Click"), [&] { InsertQuickText(text); }); });
    cmdPrevious = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), "Previous", this);
    cmdPrevious->setObjectName("cmdPrevious");
    cmdNext = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), "Next", this);
    cmdNext->setObjectName("cmdNext");
    connect(cmdPrevious, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmdPrevious_Click"), [this] { PageTo(33); }); });
    connect(cmdNext, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmdNext_Click"), [this] { PageTo(34); }); });
}

// shownTexts lists the texts in the order of these calls; two lists compare only if no box was
// added between them.
void LogEntryDialog::watchBox(QWidget* box) {
    m_boxes.append(box);
    watch(box);
}

QStringList LogEntryDialog::shownTexts() const {
    QStringList texts;
    for (const QWidget* box : m_boxes)
        texts << ControlText(box);
    return texts;
}

void LogEntryDialog::Form_Load() {
    Guarded(errorTag("Form_Load"), [this] {
        // Taken before anything is filled in, so that showEvent can see whether loading put text
        // into a box.
        m_blankTexts = shownTexts();
        txtAdd1[0]->setEnabled(!gLockAll);
        txtAdd1[1]->setEnabled(!gLockAll);
        cmdPrevious->setVisible(mode() == 2);
        cmdNext->setVisible(mode() == 2);
        if (mode() == 1) {
            txtAdd1[0]->setText(FormatNew(DateToStored(Clock::today()), gDateFormat));
            // Six digits without colons, the form StoredTimeOfBox reads back from the masked box.
            txtAdd1[1]->setText(Clock::now().time().toString("HHmmss"));
            setWindowTitle("New Entry");
        } else {
            setWindowTitle(mode() == 2 ? "Edit" : "Spell Check");
        }
        LoadFields();
    });
    // Guarded apart from the loading above, so an error there does not keep the quick texts from
    // being listed.
    Guarded(errorTag("cmbAdd_InitColumnProps"), [this] { cmbAdd->Load(m_quickTextLibrary); });
}

void LogEntryDialog::showEvent(QShowEvent* event) {
    EditDialog::showEvent(event);
    if (!m_firstActivate)
        return;
    m_firstActivate = false;
    // Texts supplied by the loading itself count as unsaved changes only where m_loadFillsCount
    // asks for it, and not in a spell pass.
    if (m_loadFillsCount && mode() != 3 && shownTexts() != m_blankTexts)
        setDirty(true);
    // Queued, so that it runs once the dialog's own event loop has started.
    QMetaObject::invokeMethod(
        this, [this] { Guarded(errorTag("Form_Activate"), [this] { Form_Activate(); }); }, Qt::QueuedConnection);
}

void LogEntryDialog::Form_Activate() {
    if (mode() == 3)
        return SpellPass();
    // Under gLockAll the date and time boxes are disabled and cannot take the focus. Otherwise a
    // new entry starts in the time box and an edit in the date box.
    if (gLockAll)
        FirstUnlockedBox()->setFocus();
    else
        txtAdd1[mode() == 1 ? 1 : 0]->setFocus();
}

void LogEntryDialog::ReadDataToText(Recordset& rs) {
    // Filling the boxes can mark the dialog as changed; if the texts come out as before, the
    // earlier state is put back.
    const bool changed = Dirty();
    const QStringList before = shownTexts();
    const QVariant date = rs.field(m_columns.date), time = rs.field(m_columns.time);
    txtAdd1[0]->setText(date.isNull() ? QString() : FormatNew(NullToEmpty(date), gDateFormat));
    txtAdd1[1]->setText(time.isNull() ? QString() : FormatNew(NullToEmpty(time), "hhmmss"));
    ReadFields(rs);
    if (shownTexts() == before)
        setDirty(changed);
}

void LogEntryDialog::WriteBackData(Recordset& rs) {
    if (mode() == 3)
        return;
    // The lock is judged by the date and time stored in the row, not by the boxes, so this has to
    // run before the fields are set.
    if (mode() == 2 && PeriodLock::Locks(rs.field(m_columns.date), rs.field(m_columns.time)))
        return;
    if (mode() == 1)
        rs.AddNew();
    const QString date = ICR_Trim(MaskedText(txtAdd1[0]));
    // A date that is empty or does not parse is stored as Null.
    rs.setField(m_columns.date, IsDate(date) ? QVariant(DateToStored(DateValue(date))) : QVariant());
    rs.setField(m_columns.time, StoredTimeOfBox(txtAdd1[1]));
    WriteFields(rs);
    rs.Update();
}

void LogEntryDialog::Viewkey(int keyCode) {
    EditDialog::Viewkey(keyCode);
    // Comes after the base handling so that the lock is judged on the row that is current then.
    SetLock();
}

void LogEntryDialog::SetLock() {
    Guarded(errorTag("SetLock"), [this] {
        const bool locked = PeriodLock::Refuses(*recordset(), m_columns, helpId());
        picAdd->setEnabled(!locked);
        cmdOK->setEnabled(!locked);
        cmbAdd->setEnabled(!locked);
    });
}

// Goes through the rows from the first, shows those that have text and writes each corrected box
// at once, so cancelling keeps the corrections already written.
void LogEntryDialog::SpellPass() {
    Recordset& rs = *recordset();
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QList<SpelledBox> boxes = SpelledBoxes();
        const bool hasText = std::any_of(boxes.begin(), boxes.end(), [&](const SpelledBox& b) {
            return !NullToEmpty(rs.field(b.column)).isEmpty();
        });
        if (!hasText)
            continue;
        ReadDataToText(rs);
        for (const SpelledBox& b : boxes) {
            const QString before = NullToEmpty(rs.field(b.column));
            if (before.isEmpty())
                continue;
            b.box->setFocus();
            if (VSSpell1().check(b.box) == SpellChecker::kCancelled)
                return reject();
            const QString after = StoredLines(ControlText(b.box));
            if (after.compare(before, Qt::CaseInsensitive) == 0)
                continue;
            RecordConflict conflict(rs, helpId(), errorTag("Form_Activate"));
            const auto stored = conflict.Write([&] {
                // A text emptied by the correction is stored as Null.
                rs.setField(b.column, after.isEmpty() ? QVariant() : QVariant(after));
                rs.Update();
            });
            // A conflict ends the pass; the dialog stays on the row until the user closes it.
            if (stored != RecordConflict::Outcome::Written)
                return;
        }
    }
    // Reached only when the rows have run out without a cancel or a conflict.
    accept();
}
