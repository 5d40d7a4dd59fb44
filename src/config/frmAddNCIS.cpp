/*
 * Builds and runs the edit dialog for one row of tblTypeCrime. The constructor creates the
 * controls in two frames, then sets the tab order, change watching and exit checks on them.
 * Reading a row also stores its key, code and sort order, which the uniqueness tests use to tell
 * the row from the others. A refusal reaches the user either at once, through Refuse when a field
 * is left or the dialog closes, or as an exception thrown from WriteAttempt. WriteBackData turns
 * the control texts back into column values inside that attempt.
 */
#include "config/frmAddNCIS.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/storedcodes.h"
#include "core/data/tablesql.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kAddNCISHelpId = 7120;
constexpr int kAddNCISRowHeight = 315;
const QString kCodeExists = QStringLiteral("Crime Code already exists.  Try another one.");
const QString kSortOrderExists = QStringLiteral("Sort Order already exists.  Try another one.");
const QStringList kYesNo = {"Yes", "No"};
const QStringList kCrimeAgainst = {"Person", "Property", "Society", "Not a crime"};

// Widths in characters of the columns that the dialog cuts to fit.
constexpr int kCategoryLength = 45;
constexpr int kCrimeAgainstLength = 25;

// Takes position and width in twips and returns the label, owned by its parent widget. The index
// serves for the object name alone.
QLabel* MakeLabel(QWidget* parent, int index, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString("Label1_%1").arg(index));
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(kAddNCISRowHeight));
    return label;
}

// Empty text becomes an invalid QVariant, so that a cleared box is not stored as an empty string.
QVariant AddNCISNullIfEmpty(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Enter in the box does nothing.
class IgnoreEnter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key press before the box sees it. Key_Return is the main Enter
    // key and Key_Enter the one on the keypad; other events go through.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

} // namespace

// The two frames must be built first: the tab order, the watching and the checks below use the
// pointers in txtAdd and cmbAdd, which are null until then.
frmAddNCIS::frmAddNCIS(QWidget* parent) : EditDialog("AddNCIS", parent) {
    setWindowTitle("Crime Code / Description");
    setHelpId(kAddNCISHelpId);
    resize(Twips(7110), Twips(4335));
    buildBasicFrame();
    buildRulesFrame();
    // With a step of 1200 the buttons start at 1980, 3180 and 4380 twips.
    int left = 1980;
    for (QPushButton* button : {cmdOK, cmdCancel, cmdHelp}) {
        button->setGeometry(Twips(left), Twips(3780), Twips(945), Twips(435));
        left += 1200;
    }
    // Each pass links one pair, so the list order is the tab order: sort order comes before
    // category, and the offense description between category and reporting group.
    QWidget* previous = txtAdd[0];
    for (QWidget* next :
         std::initializer_list<QWidget*>{txtAdd[1], cmbAdd[0], txtAdd[2], cmbAdd[1], cmbAdd[2], cmbAdd[3], cmbAdd[4],
                                         cmbAdd[5], cmbAdd[6], cmdOK, cmdCancel, cmdHelp}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QLineEdit* box : txtAdd)
        watch(box);
    for (QComboBox* combo : cmbAdd)
        watch(combo);
    // The filter has the box as its parent and is deleted along with it.
    txtAdd[1]->installEventFilter(new IgnoreEnter(txtAdd[1]));
    // A new row's flags are No until chosen otherwise.
    for (int i = 3; i <= 6; ++i)
        cmbAdd[i]->setEditText("No");
    installChecks();
    txtAdd[0]->setFocus();
}

void frmAddNCIS::buildBasicFrame() {
    auto* frame = new QGroupBox("Basic crime coding:", this);
    frame->setObjectName("SSFrame1");
    frame->setGeometry(Twips(120), Twips(60), Twips(6870), Twips(1960));
    constexpr int kBox = 2000;
    // Unlike the combo helper below, which enters its control in cmbAdd, this one leaves the
    // storing in txtAdd to the caller.
    const auto box = [frame](int index, int maxLength, int left, int top, int width) {
        auto* b = new QLineEdit(frame);
        b->setObjectName(QString("txtAdd_%1").arg(index));
        b->setMaxLength(maxLength);
        b->setGeometry(Twips(left), Twips(top), Twips(width), Twips(kAddNCISRowHeight));
        return b;
    };
    const auto combo = [this, frame](int index, int left, int top, int width) {
        auto* c = new QComboBox(frame);
        c->setObjectName(QString("cmbAdd_%1").arg(index));
        c->setGeometry(Twips(left), Twips(top), Twips(width), Twips(kAddNCISRowHeight));
        cmbAdd[index] = c;
        return c;
    };
    MakeLabel(frame, 0, "Crime code:", 150, 330, 1800);
    txtAdd[0] = box(0, 3, kBox, 330, 700);
    MakeLabel(frame, 4, "Sort order:", 3360, 330, 1250);
    txtAdd[1] = box(1, 2, 4700, 330, 500);
    FilterKeys(txtAdd[1], 2, true);

    MakeLabel(frame, 1, "Crime category:", 150, 720, 1800);
    QComboBox* category = combo(0, kBox, 720, 4700);
    category->setEditable(true);
    // Without a completer the typed text stays as typed, and with NoInsert a new category does not
    // enter the drop-down list. It joins the list when a later dialog queries the table.
    category->setCompleter(nullptr);
    category->setInsertPolicy(QComboBox::NoInsert);
    Guarded(errorTag("cmbAdd_InitColumnProps"), [category] {
        QStringList categories;
        QSqlQuery q = Query("SELECT DISTINCT CrimeCategory FROM tblTypeCrime Order by CrimeCategory;");
        while (q.next())
            categories.append(NullToEmpty(q.value(0)));
        category->addItems(categories);
        // Adding items to an empty combo selects the first one. Clearing the selection keeps a new
        // row from silently taking that category, and lets the check for an empty category work.
        category->setCurrentIndex(-1);
    });
    FilterKeys(category->lineEdit(), kCategoryLength, false);

    MakeLabel(frame, 2, "Offense description:", 150, 1110, kBox - 150);
    txtAdd[2] = box(2, 45, kBox, 1110, 4700);

    MakeLabel(frame, 3, "Reporting group:", 150, 1500, 1800);
    QComboBox* group = combo(1, kBox, 1500, 700);
    SetUpPickList(group);
    SetPickRows(group, kOffenseGroupDialogItems);
    MakeLabel(frame, 5, "Crime against:", 3300, 1500, 4700 - 3300); // up to its list
    QComboBox* against = combo(2, 4700, 1500, 2000);
    SetUpPickList(against, PickText::Free);
    SetPickRows(against, kCrimeAgainst);
    FilterKeys(against->lineEdit(), kCrimeAgainstLength, false);
}

void frmAddNCIS::buildRulesFrame() {
    auto* frame = new QGroupBox("Special reporting rules:", this);
    frame->setObjectName("SSFrame2");
    frame->setGeometry(Twips(120), Twips(2100), Twips(6870), Twips(1620));
    // Pairs each combo with its label number and text. The combos 3 to 6 must keep this order,
    // because reading and writing match them by position with the columns InfoType, InfoWeapon,
    // InfoProperty and VictimRelationship.
    const struct {
        int combo, label;
        const char* text;
    } rules[] = {
        {3, 11, "Report TYPE of criminal activity (buying, possessing, using):"},
        {4, 10, "Report WEAPON used (violent crimes):"},
        {5, 9, "Report PROPERTY information (crimes involving property):"},
        {6, 8, "Report RELATIONSHIP of victim to offender:"},
    };
    int top = 300;
    for (const auto& rule : rules) {
        MakeLabel(frame, rule.label, rule.text, 150, top, 5400);
        auto* c = new QComboBox(frame);
        c->setObjectName(QString("cmbAdd_%1").arg(rule.combo));
        c->setGeometry(Twips(5700), Twips(top), Twips(1000), Twips(kAddNCISRowHeight));
        SetUpPickList(c);
        SetPickRows(c, kYesNo);
        cmbAdd[rule.combo] = c;
        top += kAddNCISRowHeight; // the rows stand apart
    }
}

// The lambdas take i by value, since they run long after the loop has ended. The result starts as
// true, so a check that ends in an exception before the assignment leaves it at true.
void frmAddNCIS::installChecks() {
    for (int i = 0; i < int(txtAdd.size()); ++i) {
        FieldCheck::Install(txtAdd[i], [this, i] {
            bool passed = true;
            Guarded(errorTag("txtAdd_Validate"), [&] { passed = txtAdd_Validate(i); });
            return passed;
        });
    }
    for (int i = 0; i < int(cmbAdd.size()); ++i) {
        FieldCheck::Install(cmbAdd[i], [this, i] {
            bool passed = true;
            Guarded(errorTag("cmbAdd_Validate"), [&] { passed = cmbAdd_Validate(i); });
            return passed;
        });
    }
}

// Code and description must not be empty, while an empty sort order passes, as SortOrderTest has
// no message for it.
bool frmAddNCIS::txtAdd_Validate(int index) {
    const QString text = txtAdd[index]->text();
    switch (index) {
    case 0:
        if (text.isEmpty())
            return Refuse("Crime Code cannot be empty.");
        if (const QString refusal = CodeTest(); !refusal.isEmpty())
            return Refuse(refusal);
        return true;
    case 1:
        if (const QString refusal = SortOrderTest(); !refusal.isEmpty())
            return Refuse(refusal);
        return true;
    default:
        return !text.isEmpty() || Refuse("Offense Description cannot be empty.");
    }
}

// Combo 0 takes any text except an empty one, and combo 2 takes anything. The others must first
// get true from NotInList; for combo 1 an empty text is refused on top of that.
bool frmAddNCIS::cmbAdd_Validate(int index) {
    QComboBox* combo = cmbAdd[index];
    if (index == 0)
        return !combo->currentText().isEmpty() || Refuse("Crime Category cannot be empty.");
    if (index == 2)
        return true;
    if (!NotInList(combo))
        return false;
    return index != 1 || !combo->currentText().isEmpty() || Refuse("Reporting Group cannot be empty.");
}

// In edit mode an unchanged code needs no query. The comparison with mOldCode is case-sensitive,
// so a code changed in letter case alone still goes to Taken, which leaves out the edited row.
QString frmAddNCIS::CodeTest() const {
    const QString code = txtAdd[0]->text();
    if (code.isEmpty() || (mKey && code == mOldCode))
        return QString();
    return Taken("Code", code) ? kCodeExists : QString();
}

// Compares numbers, not texts: with a stored order of 7, typing 07 gives 7 and passes as
// unchanged. A row stored without a sort order has an empty mOldSortOrder, which equals no number,
// so the table is asked.
QString frmAddNCIS::SortOrderTest() const {
    const QString text = txtAdd[1]->text();
    if (text.isEmpty())
        return QString();
    const int value = text.toInt();
    if (mKey && mOldSortOrder == value)
        return QString();
    return Taken("SortOrder", value) ? kSortOrderExists : QString();
}

// A column name cannot be bound as a parameter, so it is put into the SQL text; both callers pass
// a literal. The value and the key are bound. In add mode mKey is empty and the whole table is
// counted.
bool frmAddNCIS::Taken(const QString& column, const QVariant& value) const {
    QString sql = "SELECT count(*) FROM tblTypeCrime WHERE \"" + column + "\" = ?";
    QVariantList binds{value};
    if (mKey) {
        sql += " AND " + kSurrogateKey + " <> ?";
        binds.append(*mKey);
    }
    QSqlQuery q = Query(sql, binds);
    const bool taken = q.next() && q.value(0).toInt() > 0;
    // Ends the query before the caller goes on, which may be in the middle of WriteAttempt's
    // transaction.
    q.finish();
    return taken;
}

// Compares the text with the part of each list row before its first semicolon. The list's own
// spelling is returned, so a typed "a" matching a row that begins "A;" is stored as "A".
QString frmAddNCIS::GroupLetter() const {
    const QString text = cmbAdd[1]->currentText();
    for (const QString& row : kOffenseGroupDialogItems) {
        const QString letter = row.section(';', 0, 0);
        if (letter.compare(text, Qt::CaseInsensitive) == 0)
            return letter;
    }
    return QString();
}

// Returns false so that a check can end in "condition || Refuse(...)": the message box appears
// just when the condition fails, and the whole expression is then false.
bool frmAddNCIS::Refuse(const QString& message) {
    frmMsgBox box(this);
    box.Display(message, "Data Error", kAddNCISHelpId, false, false, false, false);
    return false;
}

// ---- reading and writing ------------------------------------------------------------------------

void frmAddNCIS::ReadDataToText(Recordset& rs) {
    // From here on a set mKey means edit mode for the uniqueness tests. The old values must come
    // from the same record as the key.
    mKey = rs.Bookmark();
    mOldCode = NullToEmpty(rs.field("Code"));
    const QVariant sortOrder = rs.field("SortOrder");
    // A null sort order is kept apart from 0, which toInt would make of it.
    mOldSortOrder = sortOrder.isNull() ? std::nullopt : std::optional<int>(sortOrder.toInt());
    ReadDataToControls(rs);
}

void frmAddNCIS::ReadDataToControls(Recordset& rs) {
    // With no record to read, the controls keep what they show, including the preset No flags.
    if (rs.RecordCount() == 0)
        return;
    txtAdd[0]->setText(NullToEmpty(rs.field("Code")));
    txtAdd[1]->setText(NullToEmpty(rs.field("SortOrder")));
    txtAdd[2]->setText(NullToEmpty(rs.field("Offense")));
    cmbAdd[0]->setEditText(NullToEmpty(rs.field("CrimeCategory")));
    cmbAdd[1]->setEditText(NullToEmpty(rs.field("Group")));
    cmbAdd[2]->setEditText(NullToEmpty(rs.field("CrimeAgainst")));
    const char* flags[] = {"InfoType", "InfoWeapon", "InfoProperty", "VictimRelationship"};
    for (int i = 0; i < 4; ++i)
        cmbAdd[3 + i]->setEditText(IsYesNo(rs.field(flags[i])));
}

// Repeats the required-field checks because a field that was never entered has not run its exit
// check. The group is tested through GroupLetter, so a text that matches no list row is refused
// here too. Uniqueness is left to WriteAttempt.
bool frmAddNCIS::CheckBeforeClose() {
    if (txtAdd[0]->text().isEmpty())
        return Refuse("Crime Code cannot be empty.");
    if (cmbAdd[0]->currentText().isEmpty())
        return Refuse("Crime Category cannot be empty.");
    if (txtAdd[2]->text().isEmpty())
        return Refuse("Offense Description cannot be empty.");
    if (GroupLetter().isEmpty())
        return Refuse("Reporting Group cannot be empty.");
    return true;
}

// The tests against the other rows see the table as it stands when the row is written: a code or
// sort order stored meanwhile by another workstation is refused as well.
void frmAddNCIS::WriteAttempt(const std::function<void()>& write) {
    Transaction transaction(Db());
    QString refusal = CodeTest();
    if (refusal.isEmpty())
        refusal = SortOrderTest();
    // The sort order is tested after the code has passed, so one message is reported at a time.
    // The throw skips both write() and Commit.
    if (!refusal.isEmpty())
        throw RecordConflict::WriteRefused{refusal, "Data Error"};
    write();
    transaction.Commit();
}

// Mode 1 starts a new record, which has to happen before the fields are set; in other modes the
// current record is changed. Update comes last, once the fields are filled.
void frmAddNCIS::WriteBackData(Recordset& rs) {
    if (mode() == 1)
        rs.AddNew();
    const QString sortOrder = txtAdd[1]->text();
    rs.setField("Code", AddNCISNullIfEmpty(txtAdd[0]->text()));
    // The empty text is handled separately, since toInt would turn it into a sort order of 0.
    rs.setField("SortOrder", sortOrder.isEmpty() ? QVariant() : QVariant(sortOrder.toInt()));
    // Cuts at 45 characters; shorter text passes unchanged.
    rs.setField("CrimeCategory", AddNCISNullIfEmpty(cmbAdd[0]->currentText().left(kCategoryLength)));
    rs.setField("Offense", AddNCISNullIfEmpty(txtAdd[2]->text()));
    // Stores the matched letter and not the combo's text.
    rs.setField("Group", AddNCISNullIfEmpty(GroupLetter()));
    rs.setField("CrimeAgainst", AddNCISNullIfEmpty(cmbAdd[2]->currentText().left(kCrimeAgainstLength)));
    const char* flags[] = {"InfoType", "InfoWeapon", "InfoProperty", "VictimRelationship"};
    for (int i = 0; i < 4; ++i)
        rs.setField(flags[i], IsTrueFalse(cmbAdd[3 + i]->currentText()) ? 1 : 0);
    rs.Update();
}

// A null flag converts to false and shows as No.
QString frmAddNCIS::IsYesNo(const QVariant& flag) {
    return flag.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Accepts "y" and "yes" in either letter case. Anything else, an empty combo included, is stored
// as No.
bool frmAddNCIS::IsTrueFalse(const QString& text) {
    const QString upper = text.toUpper();
    return upper == "Y" || upper == "YES";
}
