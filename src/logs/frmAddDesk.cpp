/*
 * Edits a desk journal entry and can tie it to an incident report that is created in the same
 * write. cmdAssign_Click only records the confirmed number in mIncidNo and shows it; the report
 * row is added later by AddStubReport, which WriteAttempt calls before the entry itself is
 * written. The label lblIncidNo is also data: WriteFields takes the SQN column from it, so
 * whatever changes the number must update the label before the write. Which box holds the BCN
 * column depends on gUseBCN, and codeBox() decides it for both reading and writing.
 */
#include "logs/frmAddDesk.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/security/rights.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "core/ui/QuickTextPicker.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/textcontrol.h"
#include "core/ui/twips.h"
#include "icr/list/frmIncidGet.h"
#include "icr/list/icrnumbering.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <utility>

namespace {

constexpr int kHelpId = 4210;
constexpr int kDeskJournalQuickText = 1;
constexpr int kCodeLength = 8;

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int x, int y, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(Twips(x), Twips(y), Twips(width), Twips(255));
    return label;
}

QVariant OrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool MayAddReports() {
    return gPermICR.startsWith('t', Qt::CaseInsensitive);
}

} // namespace

frmAddDesk::frmAddDesk(const QString& nextBCN, QWidget* parent)
    : LogEntryDialog("AddDesk", kJournalColumns, kDeskJournalQuickText, parent), mNextBCN(nextBCN) {
    setHelpId(kHelpId);
    setDeletedNotice("The record has been deleted by another user.", "Data Alert");
    m_loadFillsCount = true;
    resize(Twips(11160), Twips(5340));
    picAdd->setGeometry(Twips(120), Twips(120), Twips(10920), Twips(4380));
    Caption(picAdd, "lbladd_0", "Date:", 120, 120, 1450);
    Caption(picAdd, "lbladd_1", "Time:", 1690, 120, 1000);
    txtAdd1[0]->setGeometry(Twips(120), Twips(390), Twips(1450), Twips(315));
    txtAdd1[1]->setGeometry(Twips(1690), Twips(390), Twips(1000), Twips(315));

    // Within the constructor this lambda hides the member function codeBox(). Both code boxes
    // start hidden and share the spot at 2810, so LoadFields must show at most one of them.
    const auto codeBox = [this](int index, int x, int width) {
        auto* box = new QLineEdit(picAdd);
        box->setObjectName(QString("txtAdd_%1").arg(index));
        box->setMaxLength(kCodeLength);
        box->setGeometry(Twips(x), Twips(390), Twips(width), Twips(315));
        box->hide();
        // Installed before the box's own behaviours, so that it acts after them.
        box->installEventFilter(this);
        TypeUpperCase(box);
        watchBox(box);
        return box;
    };
    lbladd_8 = Caption(picAdd, "lbladd_8", "Status code:", 2810, 120, 1200);
    txtAdd_8 = codeBox(8, 2810, 700);
    lbladd_2 = Caption(picAdd, "lbladd_2", "BCN:", 2810, 120, 1300);
    txtAdd_2 = codeBox(2, 2810, 1300);
    lbladd_8->hide();
    lbladd_2->hide();

    // The number and the Assign button occupy the same place at 8400, so ShowAssign and
    // ShowIncidentNumber each hide what the other shows.
    lbladd_6 = Caption(picAdd, "lbladd_6", "Incident #: ", 7200, 390, 1200);
    lblIncidNo = Caption(picAdd, "lblIncidNo", "", 8400, 390, 2300);
    lbladd_6->hide();
    lblIncidNo->hide();
    cmdAssign = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogNewFolder), "Assign", picAdd);
    cmdAssign->setObjectName("cmdAssign");
    cmdAssign->setGeometry(Twips(8400), Twips(300), Twips(1400), Twips(435));
    cmdAssign->hide();
    connect(cmdAssign, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmdAssign_Click"), [this] { cmdAssign_Click(); }); });

    Caption(picAdd, "lbladd_3", "Incident (Who, what, when and where):", 120, 780, 6000);
    Caption(picAdd, "lbladd_4", "Action taken:", 6600, 780, 4000);
    const auto memo = [this](int index, int x, int width) {
        auto* box = new QPlainTextEdit(picAdd);
        box->setObjectName(QString("txtAdd_%1").arg(index));
        box->setGeometry(Twips(x), Twips(1050), Twips(width), Twips(3180));
        box->setFont(QFont("Courier New", 9.75));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->installEventFilter(this);
        watchBox(box);
        return box;
    };
    txtAdd_6 = memo(6, 120, 6360);
    txtAdd_7 = memo(7, 6600, 4200);

    Caption(this, "lblQuickText", "QuickText:", 60, 4710, 1080); // up to the list
    cmbAdd->setGeometry(Twips(1200), Twips(4650), Twips(1700), Twips(375));
    int left = 5700;
    for (QPushButton* button : {cmdPrevious, cmdNext, cmdOK, cmdCancel}) {
        button->setGeometry(Twips(left), Twips(4620), Twips(1185), Twips(435));
        left += 1335;
    }
    // Moving to another row sends QuickText back to the incident memo until the action memo gets
    // the focus again.
    for (QPushButton* move : {cmdPrevious, cmdNext})
        connect(move, &QPushButton::clicked, this, [this] { mLastBox = 6; });
    QWidget* order[] = {txtAdd1[0], txtAdd1[1], txtAdd_8,    txtAdd_2, cmdAssign, txtAdd_6,
                        txtAdd_7,   cmbAdd,     cmdPrevious, cmdNext,  cmdOK,     cmdCancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Notes the last box entered for InsertQuickText, where 7 means the action memo and other values
// the incident memo. The QuickText list is not among the boxes, so using it leaves the choice
// alone.
bool frmAddDesk::eventFilter(QObject* watched, QEvent* event) {
    // The selection is queued because a QLineEdit selects its whole text while handling a focus
    // gained by tabbing, which would replace a selection made here. With " 0000001" the blank is
    // selected and typing A gives "A0000001", still within the eight characters the box holds.
    if (event->type() == QEvent::FocusIn) {
        const QList<std::pair<QObject*, int>> boxes = {{txtAdd_2, 2}, {txtAdd_6, 6}, {txtAdd_7, 7}, {txtAdd_8, 8}};
        for (const auto& [box, index] : boxes) {
            if (box == watched)
                mLastBox = index;
        }
        // A typed character replaces the leading character of a proposed BCN such as " 0000001".
        if (watched == txtAdd_2 && txtAdd_2->text().size() >= 2)
            QMetaObject::invokeMethod(
                txtAdd_2, [this] { txtAdd_2->setSelection(0, 1); }, Qt::QueuedConnection);
    }
    return LogEntryDialog::eventFilter(watched, event);
}

QLineEdit* frmAddDesk::codeBox() const {
    return gUseBCN ? txtAdd_2 : txtAdd_8;
}

void frmAddDesk::LoadFields() {
    lbladd_2->setVisible(gUseBCN);
    txtAdd_2->setVisible(gUseBCN);
    lbladd_8->setVisible(!gUseBCN && gDJCode);
    txtAdd_8->setVisible(!gUseBCN && gDJCode);
    if (mode() == 1) {
        ShowAssign();
        // With gUseBCN off the proposal lands in a hidden box that WriteFields does not read, so
        // it is not stored.
        txtAdd_2->setText(mNextBCN);
    }
}

void frmAddDesk::ShowAssign() {
    lblIncidNo->clear();
    lbladd_6->hide();
    lblIncidNo->hide();
    cmdAssign->setVisible(MayAddReports());
    cmdAssign->setEnabled(MayAddReports());
}

void frmAddDesk::ShowIncidentNumber(const QString& number) {
    lblIncidNo->setText(number);
    lbladd_6->show();
    lblIncidNo->show();
    cmdAssign->hide();
    cmdAssign->setEnabled(false);
}

void frmAddDesk::ReadFields(Recordset& rs) {
    codeBox()->setText(NullToEmpty(rs.field("BCN")));
    const QString sqn = NullToEmpty(rs.field("SQN"));
    if (sqn.isEmpty())
        ShowAssign();
    else
        ShowIncidentNumber(sqn);
    txtAdd_6->setPlainText(ShownLines(NullToEmpty(rs.field("INCIDENT"))));
    txtAdd_7->setPlainText(ShownLines(NullToEmpty(rs.field("ACTION"))));
}

void frmAddDesk::WriteFields(Recordset& rs) {
    rs.setField("BCN", OrNull(codeBox()->text()));
    // ShowAssign hides the label, and SQN is then left as it is in the row. isHidden() tests the
    // label's own state; isVisible() would also be false whenever the dialog itself is not on
    // screen.
    if (!lblIncidNo->isHidden())
        rs.setField("SQN", OrNull(lblIncidNo->text()));
    rs.setField("INCIDENT", OrNull(StoredLines(txtAdd_6->toPlainText())));
    rs.setField("ACTION", OrNull(StoredLines(txtAdd_7->toPlainText())));
}

void frmAddDesk::InsertQuickText(const QString& text) {
    if (text.isEmpty())
        return;
    QPlainTextEdit* memo = mLastBox == 7 ? txtAdd_7 : txtAdd_6;
    const QString held = StoredLines(memo->toPlainText());
    memo->setPlainText(ShownLines(held.isEmpty() ? text : held + gCrLf + text));
    memo->moveCursor(QTextCursor::End);
}

QWidget* frmAddDesk::FirstUnlockedBox() const {
    if (gUseBCN)
        return txtAdd_2;
    return txtAdd_6;
}

QList<LogEntryDialog::SpelledBox> frmAddDesk::SpelledBoxes() const {
    return {{txtAdd_6, "INCIDENT"}, {txtAdd_7, "ACTION"}};
}

// A disabled widget does not take the focus, and the date and time boxes are disabled under
// gLockAll.
void frmAddDesk::focusEnabled(QWidget* box) {
    (box->isEnabled() ? box : FirstUnlockedBox())->setFocus();
}

void frmAddDesk::cmdAssign_Click() {
    const QString proposal = GetIncidentNo();
    bool confirmed = false;
    {
        frmIncidGet number(this);
        number.Display(kHelpId, proposal);
        mIncidNo = number.ReturnIncNO();
        confirmed = number.ReturnMessage();
    }
    if (!confirmed) {
        lblIncidNo->clear();
        focusEnabled(txtAdd1[0]);
        return;
    }
    mIncidAssigned = true;
    // Compared by text: with 105 proposed, confirming 105 allows a later replacement, while typing
    // 104 fixes the number and links the entry to report 104 if there is one.
    m_numberProposed = mIncidNo == proposal;
    ShowIncidentNumber(mIncidNo);
    focusEnabled(m_numberProposed ? txtAdd1[1] : txtAdd1[0]);
}

// The stub report and the entry are one write: a failed stub leaves the entry unstored, and no
// other workstation stores the same number in between. No question is asked while it is open.
void frmAddDesk::WriteAttempt(const std::function<void()>& write) {
    qint64 stub = -1;
    {
        Transaction transaction;
        if (mIncidAssigned && !mIncidNo.isEmpty())
            stub = AddStubReport();
        write();
        transaction.Commit();
    }
    // Kept only once the commit has gone through: an exception before it skips this line, so the
    // key of a report that was not stored is not remembered.
    if (stub >= 0)
        m_stubId = stub;
    if (!m_replacedNumber.isEmpty()) {
        // Cleared before the box opens, so that a later store by this dialog does not repeat the
        // notice.
        const QString replaced = std::exchange(m_replacedNumber, QString());
        frmMsgBox box(this);
        box.Display("Incident # " + replaced + " was given to another report meanwhile. This entry has Incident # " +
                        mIncidNo + ".",
                    "Data Alert", kHelpId, false, false, false, false);
    }
    if (stub >= 0)
        RefreshIcrList();
}

qint64 frmAddDesk::AddStubReport() {
    QSqlQuery owner = Query("SELECT IncidID FROM tblICR WHERE IncidNo = ?", {mIncidNo});
    const bool exists = owner.next();
    const qint64 ownerId = exists ? owner.value(0).toLongLong() : -1;
    owner.finish();
    if (exists) {
        // A typed number that exists needs no stub. The key test covers a further store while
        // mIncidAssigned is still true: the report found is then the one this dialog added, and
        // its number must not be replaced.
        if (!m_numberProposed || ownerId == m_stubId)
            return -1;
        const QString next = GetIncidentNo();
        // Thrown before write() runs, so neither a report nor the entry is stored.
        if (next.isEmpty())
            throw RecordConflict::WriteRefused{"No incident number is left for this entry.", "Data Error"};
        // Keeps the number first confirmed, even over failed attempts: if 105 gives way to 106,
        // the store fails and 106 is then taken too, the notice still names 105.
        if (m_replacedNumber.isEmpty())
            m_replacedNumber = mIncidNo;
        mIncidNo = next;
        lblIncidNo->setText(next);
    }
    // Read once so that date and time belong to the same moment, also around midnight.
    const QDateTime now = Clock::now();
    ExecuteSQL("INSERT INTO tblICR (ORI, IncidNo, ReportType, ReceivedDate, ReceivedTime, StartDate) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               {OrNull(gORI), mIncidNo, int(kInitialReport), DateToStored(now.date()), TimeToStored(now.time()),
                DateToStored(now.date())});
    // SQLite keeps this value per connection, so a report added by another workstation does not
    // affect it; it must be read before any further insert.
    QSqlQuery key = Query("SELECT last_insert_rowid()");
    key.next();
    const qint64 id = key.value(0).toLongLong();
    key.finish();
    return id;
}

// Looks for the report list by its object name and does nothing when there is none. Requery comes
// first so that the grid is redrawn from rows that include the new report.
void frmAddDesk::RefreshIcrList() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* list = qobject_cast<ListWindow*>(widget);
        if (list && list->objectName() == "frmICR") {
            list->Data1().Requery();
            list->RefreshGrid();
        }
    }
}
