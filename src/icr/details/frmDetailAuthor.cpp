/*
 * Edits the author and the optional password of an incident report on a red and yellow warning
 * panel. Form_Load fills the author list and ReadDataToControls shows the row, with asterisks in
 * place of a stored password. On closing, WriteOnClose calls WriteBackData, which writes through a
 * RecordConflict and leaves in m_closes whether the dialog may close. m_passwordTyped links
 * reading, typing and writing: it tells a new password from the asterisks.
 */
#include "icr/details/frmDetailAuthor.h"
#include "core/data/apperror.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/inputbox.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"
#include "icr/list/icrpassword.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kAuthorHelpId = 4303;
// The boxes stand right of the longest caption; the panel and the dialog are as much wider.
constexpr int kBoxLeft = 4080;
// Comes to 600 twips, which makes the panel 6000 and the dialog 6240 wide.
constexpr int kWider = kBoxLeft - 3480;
constexpr int kMaxUserId = 7;
constexpr int kMaxPassword = 7;
// What the password box shows for a stored password; it says nothing of the password.
const QString kPasswordStandIn(kMaxPassword, u'*');

// The text is right-aligned and ends at 120 + 3840 = 3960, which leaves 120 twips before the boxes
// at kBoxLeft.
QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(Twips(120), Twips(y), Twips(kBoxLeft - 240), Twips(315));
    return label;
}

} // namespace

frmDetailAuthor::frmDetailAuthor(QWidget* parent)
    : ICRDetailDialog("DetailAuthor", "SECURITY AND ACCESS CONTROL - ", kAuthorHelpId, Kind::Sub, parent) {
    QPalette red = palette();
    red.setColor(QPalette::Window, Qt::red);
    setPalette(red);
    auto* panel = new QFrame(this);
    // A child widget does not paint its own background by default; without this the dialog's red
    // would show through instead of yellow.
    panel->setAutoFillBackground(true);
    QPalette yellow = panel->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    panel->setPalette(yellow);
    panel->setGeometry(Twips(120), Twips(120), Twips(5400 + kWider), Twips(1080));
    Caption(panel, "lblSecu_0", "Author/owner of this Incident Report:", 180);
    Caption(panel, "lblSecu_1", "Password (optional):", 600);
    cmbAuthor = new QComboBox(panel);
    cmbAuthor->setObjectName("cmbAuthor");
    cmbAuthor->setGeometry(Twips(kBoxLeft), Twips(180), Twips(1800), Twips(315));
    SetUpPickList(cmbAuthor);
    EnterMovesOn(cmbAuthor);
    connect(cmbAuthor, &QComboBox::activated, this, [this] { setDirty(); });
    FieldCheck::Install(cmbAuthor, [this] { return NotInList(cmbAuthor); });
    txtPassword = new QLineEdit(panel);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(kMaxPassword);
    txtPassword->setGeometry(Twips(kBoxLeft), Twips(600), Twips(1800), Twips(315));
    watch(txtPassword);
    // textEdited is sent for the user's changes and not for setText, so showing the asterisks does
    // not count as typing.
    connect(txtPassword, &QLineEdit::textEdited, this, [this] { m_passwordTyped = true; });
    cmdOK->setGeometry(Twips(1440), Twips(1320), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(2985), Twips(1320), Twips(1215), Twips(435));
    resize(Twips(5640 + kWider), Twips(1860));
}

void frmDetailAuthor::Form_Load() {
    QList<QStringList> rows;
    Recordset officers("SELECT USERID, LNAME, FNAME FROM OFFICER ORDER BY USERID");
    // Without officers the list stays empty, and "ADMIN" is not offered either.
    if (officers.RecordCount() == 0)
        return;
    // "ADMIN" goes ahead of the officers and has no name in the second column; the officers follow
    // by user id as "last, first".
    rows.append(QStringList{"ADMIN", ""});
    for (; !officers.IsEOF(); officers.MoveNext())
        rows.append(QStringList{NullToEmpty(officers.field("USERID")),
                                NullToEmpty(officers.field("LNAME")) + ", " + NullToEmpty(officers.field("FNAME"))});
    SetPickColumns(cmbAuthor, rows);
}

void frmDetailAuthor::ReadDataToControls(Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    cmbAuthor->setEditText(NullToEmpty(rs.field("Author")));
    txtPassword->setText(NullToEmpty(rs.field("Password")).isEmpty() ? QString() : kPasswordStandIn);
    // Reset after the box is filled. When readBack calls this method, a password typed earlier is
    // forgotten together with its text.
    m_passwordTyped = false;
}

void frmDetailAuthor::WriteBackData(Recordset& rs) {
    // Text and flag are copied before the write starts, because readBack refills the boxes and
    // clears m_passwordTyped. The write below therefore uses what the user entered.
    const QString author = cmbAuthor->currentText().left(kMaxUserId);
    const QString password = txtPassword->text();
    const bool passwordTyped = m_passwordTyped;
    RecordConflict conflict(rs, helpId(), errorTag("WriteBackData"));
    conflict.readBack = [this, &rs] {
        ReadDataToControls(rs);
        // The boxes now show the stored values, so nothing is left to save.
        setDirty(false);
    };
    const RecordConflict::Outcome outcome = conflict.Write([&] {
        rs.setField("Author", author.isEmpty() ? QVariant() : QVariant(author));
        // An untouched box may hold the asterisks, and storing those would replace the real
        // password. The column is left out unless the user typed.
        if (passwordTyped)
            rs.setField("Password", IcrPasswordValue(password));
        try {
            rs.Update();
        } catch (const AppError& e) {
            // A report deleted meanwhile is an error of this dialog: the editor's recordset is not
            // requeried, which would put the editor on another report.
            if (e.number() != kErrDeleted)
                throw;
            rs.CancelUpdate();
            // The deletion is reported here and not thrown further, so conflict.Write does not see
            // it as a failure.
            ReportError(errorTag("WriteBackData"));
        }
    });
    // The other user's values are shown again, or the row was locked: the dialog stays open.
    m_closes = outcome != RecordConflict::Outcome::TheirsKept && outcome != RecordConflict::Outcome::Locked;
}

// Passes on the answer WriteBackData leaves in m_closes: false after TheirsKept or Locked, true
// after other outcomes.
bool frmDetailAuthor::WriteOnClose(Recordset& rs) {
    m_closes = true;
    WriteBackData(rs);
    return m_closes;
}
