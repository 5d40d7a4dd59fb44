/*
 * Holds what the dialogs for a single register row have in common: loading the row by its key,
 * building checked input boxes, moving values between boxes and columns, and printing the row's
 * card. Display opens a full copy of the row and hands it to EditDialog; on storing, WriteBackData
 * lets WriteFields fill the columns and then updates the record. finishLayout comes after the
 * boxes have been created, since it arranges and watches them.
 */
#include "roster/RowDetailDialog.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/ListWindow.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picturebutton.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTime>

namespace {

// The register window that lists the rows of the table.
QString RegisterForm(Register which) {
    switch (which) {
    case Register::Vehicle:
        return "frmVehicle";
    case Register::Traffic:
        return "frmTraffic";
    case Register::Weapon:
        return "frmWeapon";
    case Register::Interview:
        return "frmInterview";
    }
    // Reached only by a value outside the enum; without a default case the compiler can warn about
    // a register that has no window name here.
    return {};
}

} // namespace

RowDetailDialog::RowDetailDialog(Register which, const QString& formName, const QString& caption, int helpId,
                                 QWidget* parent)
    : EditDialog(formName, parent), m_which(which) {
    setWindowTitle(caption);
    setHelpId(helpId);
    // Hidden because the button row built in finishLayout has no place for it.
    cmdHelp->hide();
    cmdPrint = MakePictureButton(this, "cmdPrint", ButtonFace::Print);
    connect(cmdPrint, &QPushButton::clicked, this, &RowDetailDialog::cmdPrint_Click);
}

// The caller's rows may hold only some columns of the table (a grid's): the dialog reads and
// stores its own copy of the row, found by the key of the caller's current row.
void RowDetailDialog::Display(Recordset& rs) {
    Recordset row;
    if (!Guarded(errorTag("Form_Load"), [&] {
            // Without a current row the key is null, and a comparison with null matches no row in
            // SQL, so the query opens an empty record instead of failing on the bookmark.
            const bool onRow = rs.RecordCount() > 0 && !rs.IsBOF() && !rs.IsEOF();
            row.Open("SELECT * FROM " + RegisterTable(m_which) + " WHERE " + RegisterKey(m_which) + " = ?",
                     {onRow ? QVariant(rs.Bookmark()) : QVariant()});
        }))
        return;
    EditDialog::Display(&row, 2);
}

QLabel* RowDetailDialog::caption(const QString& text) {
    auto* label = new QLabel(text, this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLineEdit* RowDetailDialog::textBox(const QString& name, int maxLength, bool digitsOnly) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    if (digitsOnly)
        FilterKeys(box, maxLength, true);
    return box;
}

QLineEdit* RowDetailDialog::dateBox(const QString& name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    SetDateMask(box);
    FieldCheck::Install(box, [this, box] {
        // Stays false if the check ends in an error, so the box does not pass.
        bool valid = false;
        Guarded(errorTag("txtAdd1_Validate"), [&] { valid = CheckDateBox(box); });
        return valid;
    });
    return box;
}

QLineEdit* RowDetailDialog::timeBox(const QString& name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    SetTimeMask(box);
    FieldCheck::Install(box, [this, box] {
        bool valid = false;
        Guarded(errorTag("txtAdd1_Validate"), [&] { valid = CheckTimeBox(box); });
        return valid;
    });
    return box;
}

QComboBox* RowDetailDialog::freeCombo(const QString& name, int maxLength) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    // The box becomes editable first, because the completer and the key filter need its line edit.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // The box is wide enough for as many characters as it takes, up to fifteen.
    combo->setMinimumContentsLength(std::min(maxLength, 15));
    FilterKeys(combo->lineEdit(), maxLength, false);
    return combo;
}

// Takes the first column of the query. Blank values are left out, the others are added untrimmed.
// The index is reset at the end because filling an empty combo selects its first row.
void RowDetailDialog::FillCombo(QComboBox* combo, const QString& sql) {
    QSqlQuery q = Query(sql);
    while (q.next()) {
        const QString value = NullToEmpty(q.value(0));
        if (!value.trimmed().isEmpty())
            combo->addItem(value);
    }
    combo->setCurrentIndex(-1);
}

void RowDetailDialog::finishLayout(QLayout* fields, const QList<QWidget*>& tabOrder) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdOK, cmdPrint, cmdCancel})
        buttons->addWidget(b);
    buttons->addStretch();
    // Installs the dialog's own layout, which a widget can have just once, so this method must not
    // be called twice.
    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);
    for (QWidget* w : tabOrder) {
        // Buttons may stand in the tab order, but they hold no input to watch.
        if (!qobject_cast<QPushButton*>(w))
            watch(w);
    }
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void RowDetailDialog::ShowDate(QLineEdit* box, const QVariant& value) {
    const QString date = NullToEmpty(value);
    // A null date shows as an empty box and is not passed to the formatter.
    box->setText(date.isEmpty() ? QString() : FormatNew(date, gDateFormat));
}

void RowDetailDialog::ShowTime(QLineEdit* box, const QVariant& value) {
    const QTime time = StoredToTime(value);
    // Four digits without a colon: five past seven shows as 0705.
    box->setText(time.isValid() ? time.toString("HHmm") : QString());
}

void RowDetailDialog::WriteDate(Recordset& rs, const QString& column, const QLineEdit* box) {
    const QString date = ICR_Trim(MaskedText(box));
    // The column is set only when the text is a date; otherwise the record is left as it is.
    if (IsDate(date))
        rs.setField(column, DateToStored(DateValue(date)));
}

void RowDetailDialog::WriteTime(Recordset& rs, const QString& column, const QLineEdit* box) {
    const QString t = MaskedText(box);
    // Taking two characters from each end works with or without a separator: "07:05" and "0705"
    // both give "07:05". Text that is no valid time sets nothing.
    const QTime time = QTime::fromString(t.left(2) + ':' + t.right(2), "HH:mm");
    if (time.isValid())
        rs.setField(column, TimeToStored(time));
}

QVariant RowDetailDialog::TextValue(const QString& text) {
    // An empty text becomes a null value, so the column receives NULL and not an empty string.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void RowDetailDialog::WriteBackData(Recordset& rs) {
    WriteFields(rs);
    rs.Update();
}

// The close box stores as OK does, so it first runs the check of the box still due.
bool RowDetailDialog::closeBox() {
    // When the check fails, the closing of the base class, which stores, is not reached.
    return FieldCheck::Passes(this) && EditDialog::closeBox();
}

void RowDetailDialog::RowDeleted() {
    // The register window may still list the deleted row, so it is told to read its rows again.
    ReadListAgain(RegisterForm(m_which));
}

void RowDetailDialog::cmdPrint_Click() {
    if (!FieldCheck::Passes(this))
        return;
    QString pid, key;
    const QString tag = errorTag("cmdprint_Click");
    // The keys are read before anything is saved; an error here ends the printing with the record
    // untouched.
    if (!Guarded(tag, [&] {
            pid = NullToEmpty(recordset()->field("PID"));
            key = NullToEmpty(recordset()->field(RegisterKey(m_which)));
        }))
        return;
    // The preview receives keys and not the contents of the boxes, so changes must be stored
    // first. If saving does not succeed, no card is printed.
    if (!SaveChanges())
        return;
    Guarded(tag, [&] {
        // Thrown inside Guarded, so a row without owner or key is reported under the print tag
        // like other errors.
        if (pid.isEmpty() || key.isEmpty())
            throw AppError(94, "Invalid use of Null");
        PreviewRegisterCard(m_which, pid, key);
    });
}
