/*
 * Lets the user search the reports by offense and person filters and merge the hits into the marks
 * of the report list. Executing gathers the controls into an IcrQueryFilters, searches, and keeps
 * the hits in gICRQueryMarks, apart from the list's own gICRMarks. Up to four buttons then offer
 * ways to combine the two sets, and only such a click merges them. Changing a filter withdraws the
 * shown result and its buttons, so the offer on screen belongs to the filters on screen.
 * OpenIcrQuery runs the dialog modally and refreshes the list afterwards.
 */
#include "icr/list/frmICRQuery.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/checkboxgroup.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picklist.h"
#include "core/ui/windowroutines.h"
#include "icr/list/frmICR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kICRQueryHelpId = 4396;
constexpr int kAgeLength = 2;
constexpr int kAmountDigits = 12;

// Pick lists of codes: the shown text and the code, separated by ";"; the first row is "Any/all".
const QStringList kBasisRows = {"All types;", "UCMJ;U", "Federal;F", "State;S", "Local;L", "Foreign;X"};
// These rows have no code part, because Filters passes the shown word itself to the search.
// Rewording a row therefore changes the search value, not just the display.
const QStringList kCrimesAgainstRows = {"Person", "Property", "Society"};
const QStringList kInvolvementRows = {"Any/all types;", "Complainant;C", "Victim;V",   "Witness;W",
                                      "Sponsor;S",      "Suspect;O",     "Arrestee;A", "Officer;P"};
const QStringList kBranchRows = {"All Branches;",  "Army;1",        "Navy;2", "Air Force;3",
                                 "Marine Corps;4", "Coast Guard;5", "Other;6"};
const QStringList kStatusRows = {
    "Any/all status types;", "Regular (active);1", "Reserve;2",           "Retired;3",
    "National Guard;4",      "Family Member;5",    "Civilian Employee;6", "Civilian (nov gov.aff);7"};
const QStringList kSexRows = {"Any/all sex;", "Male;M", "Female;F"};
const QStringList kRaceRows = {"Any/all races;", "White;W", "Black;B", "American Indian/Alaskan Native;I",
                               "Asian/Pacific Islander;A"};
const QStringList kEthnicityRows = {"Any/all ethnicities;", "Hispanic origin;H"};

// Turns "$1,250" into "1250". LeadingNumber stops at the first character that is no digit, so
// without this it would read "$1,250" as 0 and "1,250" as 1.
QString TrimCurrency(const QString& text) {
    QString trimmed = text;
    return trimmed.remove('$').remove(',');
}

// The number that the text begins with, 0 when it begins with no digit.
qint64 LeadingNumber(const QString& text) {
    const QString t = text.trimmed();
    int digits = 0;
    // Eighteen digits always fit a qint64, so the conversion cannot overflow; further digits are
    // ignored. "12ab" gives 12, and "-5" gives 0 because the sign already stops the loop.
    while (digits < t.size() && t.at(digits).isDigit() && digits < 18)
        ++digits;
    return t.left(digits).toLongLong();
}

// The code of the row that the pick list's text names; "" for no row or a blank code.
QString CodeOf(const QComboBox* combo) {
    const QString text = combo->currentText().trimmed();
    if (text.isEmpty())
        return {};
    // The match ignores case, so a typed "navy" finds the row "Navy;2" and gives "2". Text that
    // names no row gives "", the same as the "Any/all" row.
    const int row = combo->findText(text, Qt::MatchFixedString);
    return row < 0 ? QString() : combo->itemData(row).toString().trimmed();
}

void AddCodeRows(QComboBox* combo, const QStringList& rows) {
    for (const QString& row : rows) {
        const QStringList cells = row.split(';');
        // A row without ";" gets an empty code, since value(1) returns an empty string for a cell
        // that does not exist.
        combo->addItem(cells.value(0), cells.value(1));
    }
    // Adding the first row to an empty combo box selects it; this undoes that, so each list starts
    // blank.
    combo->setCurrentIndex(-1);
}

// The rows of a query as "column 0;column 1" texts.
QStringList QueryRows(const QString& sql, int columns) {
    QStringList rows;
    QSqlQuery q = Query(sql);
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << NullToEmpty(q.value(c));
        rows << cells.join(';');
    }
    return rows;
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QFrame* Panel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

QComboBox* PickCombo(const QString& name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // Removes the completer that Qt gives an editable combo box. connectChanges sets up type-ahead
    // later, and only for the lists that should have it.
    combo->setCompleter(nullptr);
    // Without this, Enter would add the typed text to the list as a new row without a code, and
    // CodeOf would then find that row.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(200);
    EnterMovesOn(combo);
    return combo;
}

// Up to two typed digits; a typed key replaces the selected text.
bool AgeKeyRefused(const QLineEdit* box, const QKeyEvent* key) {
    const QString text = key->text();
    // Keys that carry no text, such as the arrows, and control characters such as Backspace and
    // Tab must pass, or the box could be neither edited nor left.
    if (text.isEmpty() || text.at(0).unicode() < 32)
        return false;
    // Selected characters do not count, because the key replaces them. With "45" in the box and
    // the "5" selected, one character is kept and a digit is accepted; with nothing selected two
    // are kept and it is refused.
    const int kept = int(box->text().size() - box->selectedText().size());
    return !text.at(0).isDigit() || kept >= kAgeLength;
}

} // namespace

frmICRQuery::frmICRQuery(QWidget* parent) : ProgramDialog(parent) {
    HourglassOn();
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    setObjectName("frmICRQuery");
    setWindowTitle("ICR Data Filter/Query");
    setHelpId(kICRQueryHelpId);
    setResetsHelpOnClose(true);

    auto* layout = new QVBoxLayout(this);
    auto* marked = new QHBoxLayout;
    marked->addWidget(new QLabel("# of ICRs already marked:", this));
    lblMarkedBefore = new QLabel(this);
    lblMarkedBefore->setObjectName("lblMarkedBefore");
    marked->addWidget(lblMarkedBefore);
    marked->addStretch();
    layout->addLayout(marked);
    auto* panels = new QHBoxLayout;
    // The index does not follow the position: 1 holds the offense filters and stands on the left,
    // 0 holds the person filters. Both must exist before the build methods, which place their
    // controls on them.
    Picture1 = {Panel("Picture1_0", this), Panel("Picture1_1", this)};
    panels->addWidget(Picture1[1]);
    panels->addWidget(Picture1[0]);
    layout->addLayout(panels);
    buildOffensePanel();
    buildPersonPanel();
    buildCommands();

    Guarded("ICRQuery - Form_Load", [this] {
        fillPickLists();
        connectChanges();
        // The size is settled once the lists are filled, and before centering, which depends on
        // it.
        adjustSize();
        CenterForm(this);
    });

    // Follows the controls as they stand on the panels, not their indexes: the location list,
    // offense combo 4, comes after the amount, and the age boxes come between person combos 3 and
    // 4. A new control must be added here to get both its place in the tab order and the event
    // filter.
    QList<QWidget*> order = {txtICR1[0], txtICR1[1]};
    for (int i = 0; i < 4; ++i)
        order << cmbQueryOffense[i];
    order << chkHate << txtQueryOffense << cmbQueryOffense[4];
    for (QCheckBox* box : chkQuery)
        order << box;
    for (int i = 0; i < 4; ++i)
        order << cmbQueryPerson[i];
    order << txtQueryPerson[0] << txtQueryPerson[1];
    for (int i = 4; i < 7; ++i)
        order << cmbQueryPerson[i];
    for (QPushButton* button : cmdQuery)
        order << button;
    order << cmdExit;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Installed last, so that they run first: Esc closes the window from any control, a key in a list
    // hides a shown result before the text completes, the age boxes take two digits, and the amount
    // is edited without "$" and ",".
    for (QWidget* control : order)
        control->installEventFilter(this);
}

void frmICRQuery::buildOffensePanel() {
    QFrame* panel = Picture1[1];
    auto* grid = new QGridLayout(panel);
    auto* title = new QLabel("Offense filters", panel);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 2);

    auto* dates = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(panel);
        box->setObjectName(QString("txtICR1_%1").arg(i));
        SetDateMask(box);
        SelectAllOnFocus(box);
        EnterMovesOn(box);
        FieldCheck::Install(box, [this, i] { return txtICR1_Check(i); });
        txtICR1 << box;
        dates->addWidget(box);
        if (i == 0)
            dates->addWidget(new QLabel("--", panel));
    }
    grid->addWidget(Caption("Date range:", panel), 1, 0);
    grid->addLayout(dates, 1, 1);

    const char* captions[] = {"Reporting group:", "Crime category:", "Crimes against:", "Statutory basis:"};
    // All five lists are created first so that their indexes are fixed: 0 group, 1 category, 2
    // crimes against, 3 basis, 4 location. The other methods address them by these numbers. The
    // loop below places the first four, and the location list goes under the amount.
    for (int i = 0; i < 5; ++i)
        cmbQueryOffense << PickCombo(QString("cmbQueryOffense_%1").arg(i), panel);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(Caption(captions[i], panel), 2 + i, 0);
        grid->addWidget(cmbQueryOffense[i], 2 + i, 1);
    }
    chkHate = new QCheckBox(panel);
    chkHate->setObjectName("chkHate");
    grid->addWidget(Caption("Hate crimes:", panel), 6, 0);
    grid->addWidget(chkHate, 6, 1);

    txtQueryOffense = new QLineEdit(panel);
    txtQueryOffense->setObjectName("txtQueryOffense");
    SelectAllOnFocus(txtQueryOffense);
    FilterKeys(txtQueryOffense, kAmountDigits, true);
    EnterMovesOn(txtQueryOffense);
    // Leaving the box formats the amount, so "1250" becomes "$1,250" and text without leading
    // digits becomes "$0". A blank box stays blank. The check returns true in every case and so
    // never refuses the field.
    FieldCheck::Install(txtQueryOffense, [this] {
        Guarded("ICRQuery - txtQueryOffense_LostFocus", [this] {
            const QString text = TrimCurrency(txtQueryOffense->text()).trimmed();
            if (!text.isEmpty())
                txtQueryOffense->setText("$" + QLocale(QLocale::English).toString(LeadingNumber(text)));
        });
        return true;
    });
    grid->addWidget(Caption("  Property loss  in excess of:", panel), 7, 0);
    grid->addWidget(txtQueryOffense, 7, 1);
    grid->addWidget(Caption("Location code:", panel), 8, 0);
    grid->addWidget(cmbQueryOffense[4], 8, 1);

    auto* used = new QFrame(panel);
    used->setObjectName("fraOffender");
    used->setFrameShape(QFrame::Box);
    auto* usedLayout = new QVBoxLayout(used);
    usedLayout->addWidget(new QLabel("Offender used", used));
    const char* boxes[] = {"Alcohol", "Drugs/Narcotics", "Computers", "Any/all or N/A"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(boxes[i], used);
        box->setObjectName(QString("chkQuery_%1").arg(i));
        chkQuery << box;
        usedLayout->addWidget(box);
    }
    // Filters reads only the first three boxes. This fourth one stands for no restriction: while
    // it alone is checked, the three flags are false.
    chkQuery[3]->setChecked(true);
    MakeOptionGroup(chkQuery);
    grid->addWidget(used, 9, 0, 1, 2);
    grid->setRowStretch(10, 1);
}

void frmICRQuery::buildPersonPanel() {
    QFrame* panel = Picture1[0];
    auto* grid = new QGridLayout(panel);
    auto* title = new QLabel("Related persons filters", panel);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 2);
    // The indexes are 0 involvement, 1 branch, 2 status, 3 UIC, 4 sex, 5 race and 6 ethnicity. The
    // first four go above the age range and the rest below it.
    for (int i = 0; i < 7; ++i)
        cmbQueryPerson << PickCombo(QString("cmbQueryPerson_%1").arg(i), panel);
    const char* captions[] = {"Involvement:", "Branch:", "Status:", "UIC:"};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(Caption(captions[i], panel), 1 + i, 0);
        grid->addWidget(cmbQueryPerson[i], 1 + i, 1);
    }
    auto* ages = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(panel);
        box->setObjectName(QString("txtQueryPerson_%1").arg(i));
        SelectAllOnFocus(box);
        EnterMovesOn(box);
        FieldCheck::Install(box, [this, i] { return txtQueryPerson_Validate(i); });
        txtQueryPerson << box;
        ages->addWidget(box);
        if (i == 0)
            ages->addWidget(new QLabel("--", panel));
    }
    grid->addWidget(Caption("Age range:", panel), 5, 0);
    grid->addLayout(ages, 5, 1);
    const char* more[] = {"Sex:", "Race:", "Ethnicity:"};
    // The ages occupy grid row 5, so combo 4 takes row 6 with the caption more[0], and combo 6
    // takes row 8 with more[2].
    for (int i = 4; i < 7; ++i) {
        grid->addWidget(Caption(more[i - 4], panel), 2 + i, 0);
        grid->addWidget(cmbQueryPerson[i], 2 + i, 1);
    }
    grid->setRowStretch(9, 1);
}

void frmICRQuery::buildCommands() {
    // Appends to the layout that the constructor made, so it must run after the panels were added
    // to it, or the buttons would stand above them.
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    const char* captions[] = {"Execute the query", "Reset/clear form"};
    // Button 0 executes, 1 resets, and 2 to 5 are the combinations. The last four get their
    // captions from ExecuteAfter once a result is there.
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(i < 2 ? captions[i] : "", this);
        button->setObjectName(QString("cmdQuery_%1").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdQuery_Click(i); });
        cmdQuery << button;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(cmdQuery[0]);
    row->addStretch();
    lblFound = new QLabel("# of ICRs found by new query:", this);
    lblFound->setObjectName("lblFound");
    lblMarkedAfter = new QLabel(this);
    lblMarkedAfter->setObjectName("lblMarkedAfter");
    lblMarkedAfter->setStyleSheet("color: red");
    row->addWidget(lblFound);
    row->addWidget(lblMarkedAfter);
    row->addStretch();
    row->addWidget(cmdQuery[1]);
    layout->addLayout(row);
    for (int i = 2; i < 6; ++i)
        layout->addWidget(cmdQuery[i]);
    // The window's size is fixed: the count and the combination buttons keep their room while
    // hidden, so that the panels above never give up theirs when a result shows.
    for (QWidget* result :
         QList<QWidget*>{lblFound, lblMarkedAfter, cmdQuery[2], cmdQuery[3], cmdQuery[4], cmdQuery[5]}) {
        QSizePolicy policy = result->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        result->setSizePolicy(policy);
        result->hide();
    }
    cmdExit = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "Exit", this);
    cmdExit->setObjectName("cmdExit");
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    setCancelButton(cmdExit);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Guarded("ICRQuery - Form_Unload", [this] { reject(); }); });
}

void frmICRQuery::fillPickLists() {
    Guarded("ICRQuery - cmbQueryOffense_InitColumnProps", [this] {
        AddCodeRows(cmbQueryOffense[0], QStringList{"Any/all crime groups;"} + kOffenseGroupQueryItems);
        AddCodeRows(cmbQueryOffense[2], kCrimesAgainstRows);
        AddCodeRows(cmbQueryOffense[3], kBasisRows);
        // Grouping lists each category once, ordered by its lowest SortOrder: a category with the
        // values 5 and 9 comes before one with 7. The single column leaves the code empty, which
        // does no harm because Filters reads the text of this list.
        AddCodeRows(
            cmbQueryOffense[1],
            QueryRows("SELECT CrimeCategory FROM tblTypeCrime GROUP BY CrimeCategory ORDER BY MIN(SortOrder)", 1));
        SetPickRows(cmbQueryOffense[4], QueryRows("SELECT CODE, PLACE FROM LOCATION ORDER BY CODE", 2));
    });
    Guarded("ICRQuery - cmbQueryPerson_InitColumnProps", [this] {
        AddCodeRows(cmbQueryPerson[0], kInvolvementRows);
        AddCodeRows(cmbQueryPerson[1], kBranchRows);
        AddCodeRows(cmbQueryPerson[2], kStatusRows);
        AddCodeRows(cmbQueryPerson[4], kSexRows);
        AddCodeRows(cmbQueryPerson[5], kRaceRows);
        AddCodeRows(cmbQueryPerson[6], kEthnicityRows);
        SetPickRows(cmbQueryPerson[3], QueryRows("SELECT UIC, DUTYSTN FROM COMMAND ORDER BY UIC", 2));
    });
}

// Type-ahead completes the code lists; the crimes-against, location and UIC lists take the text as
// typed. Any change of a filter hides a shown result.
void frmICRQuery::connectChanges() {
    const auto completes = [this](QComboBox* combo) {
        return combo != cmbQueryOffense[2] && combo != cmbQueryOffense[4] && combo != cmbQueryPerson[3];
    };
    for (QComboBox* combo : cmbQueryOffense + cmbQueryPerson) {
        if (completes(combo))
            SetUpPickList(combo);
        // The edit line is a widget of its own inside the combo box, so it needs its own filter;
        // eventFilter tests for both.
        combo->lineEdit()->installEventFilter(this);
        // The activated signal comes only from a choice by the user, not from setEditText in
        // ResetControl. Typing is noticed through the key releases in eventFilter instead.
        connect(combo, &QComboBox::activated, this, [this] { filterChanged(); });
    }
    for (QLineEdit* box : txtICR1 + txtQueryPerson + QList<QLineEdit*>{txtQueryOffense})
        connect(box, &QLineEdit::textChanged, this, [this] { filterChanged(); });
    for (QCheckBox* box : chkQuery + QList<QCheckBox*>{chkHate})
        connect(box, &QCheckBox::toggled, this, [this] { filterChanged(); });
}

void frmICRQuery::filterChanged() {
    // The flag is set after a run and cleared by the next accepted button click. It stays set when
    // the result has been hidden, so further changes repeat the reset, which has no further
    // effect.
    if (m_queryResult)
        ResetPartControl();
}

bool frmICRQuery::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Handled here and not passed on, so Esc takes the same way out as the Exit button from
        // whichever control has the focus.
        if (key->key() == Qt::Key_Escape) {
            cmdExit->click();
            return true;
        }
        for (QLineEdit* box : txtQueryPerson) {
            if (watched == box && AgeKeyRefused(box, key))
                return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        for (QComboBox* combo : cmbQueryOffense + cmbQueryPerson) {
            if (watched == combo || watched == combo->lineEdit())
                filterChanged();
        }
    } else if (event->type() == QEvent::FocusIn && watched == txtQueryOffense) {
        // The text is stripped before the event goes on to the box, so editing starts on the plain
        // digits. The check on leaving the box puts "$" and the commas back.
        txtQueryOffense->setText(TrimCurrency(txtQueryOffense->text()));
    }
    return ProgramDialog::eventFilter(watched, event);
}

void frmICRQuery::Display() {
    exec();
}

void frmICRQuery::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // A window can get more than one show event, for instance when it is restored. The start
    // values and the focus are set for the first one only, so a later one does not overwrite a
    // typed amount.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    Guarded("ICRQuery - Form_Activate", [this] { Form_Activate(); });
}

void frmICRQuery::Form_Activate() {
    lblMarkedAfter->setText("0");
    showMarkedBefore();
    txtQueryOffense->setText("$0");
    txtICR1[0]->setFocus();
}

qint64 frmICRQuery::GetMarkedBefore() {
    return CountMarks(gICRMarks);
}

void frmICRQuery::showMarkedBefore() {
    // The count is kept as well as shown, because ExecuteAfter picks the combination buttons by
    // it. It must be taken again after every change of gICRMarks.
    m_markedBefore = GetMarkedBefore();
    lblMarkedBefore->setText(QString::number(m_markedBefore));
}

void frmICRQuery::dataError(const QString& message) {
    frmMsgBox box(this);
    box.Display(message, "Data Error", kICRQueryHelpId, false, false, false, false);
}

// A date is rewritten in the program's pattern; the end date may not lie before the start date.
bool frmICRQuery::txtICR1_Check(int index) {
    bool valid = true;
    Guarded("ICRQuery - txtICR1_LostFocus", [&] {
        valid = CheckDateBox(txtICR1[index]);
        if (!valid || index == 0)
            return;
        const QString start = ICR_Trim(MaskedText(txtICR1[0]));
        const QString end = ICR_Trim(MaskedText(txtICR1[1]));
        // With one end of the range open there is nothing to compare. The start is tested again
        // because CheckDateBox has looked only at the end box in this call.
        if (start.isEmpty() || end.isEmpty() || !IsDate(start))
            return;
        // The same day in both boxes is valid. With 5 March as the start and 4 March as the end,
        // the message appears, the end box is cleared and the check fails.
        if (DateValue(start) > DateValue(end)) {
            dataError("End date must be greater than or equal to Start date.");
            txtICR1[1]->clear();
            valid = false;
        }
    });
    return valid;
}

bool frmICRQuery::txtQueryPerson_Validate(int index) {
    bool valid = true;
    Guarded("ICRQuery - txtQueryPerson_Validate", [&] {
        QLineEdit* box = txtQueryPerson[index];
        // The key filter stops a third typed digit, but pasted text does not pass through it. A
        // pasted "120" is reported here and replaced by "0".
        if (!box->text().trimmed().isEmpty() && LeadingNumber(box->text()) > 99) {
            dataError("Invalid data.");
            box->setText("0");
            valid = false;
            return;
        }
        const QString start = txtQueryPerson[0]->text().trimmed();
        const QString end = txtQueryPerson[1]->text().trimmed();
        // Runs when either box is checked, and it is always the end age that is replaced: 40 to 30
        // becomes 40 to 98. A blank box leaves the range open and skips the test.
        if (!start.isEmpty() && !end.isEmpty() && LeadingNumber(start) > LeadingNumber(end)) {
            dataError("End age must be greater than or equal to Start age.");
            txtQueryPerson[1]->setText("98");
            valid = false;
        }
    });
    return valid;
}

IcrQueryFilters frmICRQuery::Filters() const {
    IcrQueryFilters f;
    const auto date = [](const QLineEdit* box) {
        const QString text = ICR_Trim(MaskedText(box));
        // An empty box becomes a null QDate, which marks that side of the range as not set, and
        // DateValue is not asked to convert empty text.
        return text.isEmpty() ? QDate() : DateValue(text);
    };
    f.from = date(txtICR1[0]);
    f.to = date(txtICR1[1]);
    f.location = cmbQueryOffense[4]->currentText().trimmed();
    f.group = CodeOf(cmbQueryOffense[0]);
    f.category = cmbQueryOffense[1]->currentText().trimmed();
    f.crimesAgainst = cmbQueryOffense[2]->currentText().trimmed();
    f.basis = CodeOf(cmbQueryOffense[3]);
    f.hate = chkHate->isChecked();
    f.alcohol = chkQuery[0]->isChecked();
    f.drugs = chkQuery[1]->isChecked();
    f.computers = chkQuery[2]->isChecked();
    f.amount = LeadingNumber(TrimCurrency(txtQueryOffense->text()));
    f.involvement = CodeOf(cmbQueryPerson[0]);
    // The "All Branches" row and a blank list both give "", which toInt turns into 0, so 0 means
    // no branch filter; "Navy" gives 2. The status works the same way.
    f.branch = CodeOf(cmbQueryPerson[1]).toInt();
    f.status = CodeOf(cmbQueryPerson[2]).toInt();
    f.uic = cmbQueryPerson[3]->currentText().trimmed();
    f.sex = CodeOf(cmbQueryPerson[4]);
    f.race = CodeOf(cmbQueryPerson[5]);
    f.ethnicity = CodeOf(cmbQueryPerson[6]);
    for (int i = 0; i < 2; ++i) {
        const QString age = txtQueryPerson[i]->text().trimmed();
        // A blank box leaves the default of IcrQueryFilters in place, whereas a typed 0 is stored
        // as an age.
        if (!age.isEmpty())
            (i == 0 ? f.ageFrom : f.ageTo) = int(LeadingNumber(age));
    }
    return f;
}

// Clears the filters and the shown result but leaves gICRMarks alone, so reports that are already
// marked stay marked.
void frmICRQuery::ResetControl() {
    Guarded("ICRQuery - ResetControl", [this] {
        lblFound->hide();
        lblMarkedAfter->hide();
        cmdQuery[0]->setEnabled(true);
        chkHate->setChecked(false);
        txtQueryOffense->setText("$0");
        chkQuery[3]->setChecked(true);
        for (int i = 2; i < 6; ++i)
            cmdQuery[i]->hide();
        for (QLineEdit* box : txtICR1 + txtQueryPerson)
            box->clear();
        for (QComboBox* combo : cmbQueryOffense + cmbQueryPerson)
            combo->setEditText(QString());
    });
}

void frmICRQuery::ResetPartControl() {
    Guarded("ICRQuery - ResetPartControl", [this] {
        cmdQuery[0]->setEnabled(true);
        for (int i = 2; i < 6; ++i)
            cmdQuery[i]->hide();
        lblFound->hide();
        lblMarkedAfter->hide();
    });
}

void frmICRQuery::cmdQuery_Click(int index) {
    // Only a search needs valid fields. Reset and the combinations must work even while a box
    // holds a bad entry.
    if (index == 0 && !FieldCheck::Passes(this))
        return;
    // Brings the list's marks up to the length of the query's before they are combined: with 100
    // marks and 120 query marks, 20 unmarked entries are added. A longer gICRMarks is not cut.
    if (gICRQueryMarks.size() > gICRMarks.size())
        gICRMarks.resize(gICRQueryMarks.size(), false);
    // Cleared before the work starts, so that the text and box changes made by ResetControl do not
    // each set off another reset through filterChanged.
    m_queryResult = false;
    switch (index) {
    case 0:
        ExecuteQuery();
        // Set after a failed search too. ExecuteQuery has then left its button disabled, and
        // through this flag the next filter change enables it again.
        m_queryResult = true;
        return;
    case 1:
        ResetControl();
        return;
    default:
        // Button 2 belongs to entry 0 and button 5 to entry 3. An entry without a value has no
        // command, so the marks stay as they are.
        if (const auto& combination = m_combinations[size_t(index - 2)])
            CombineMarks(gICRMarks, gICRQueryMarks, combination->command);
        // The merge may have changed the number of marked reports, so it is counted again. The
        // reset then hides the combination buttons, so the same result is not applied twice.
        showMarkedBefore();
        ResetPartControl();
    }
}

void frmICRQuery::ExecuteQuery() {
    HourglassOn();
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    qint64 found = 0;
    try {
        // Cleared first, so that a search that throws does not leave the answer of an earlier run
        // behind. It becomes true only after a successful search without any filter.
        m_allReports = false;
        cmdQuery[0]->setEnabled(false);
        lblFound->show();
        lblMarkedAfter->show();
        const IcrQueryFilters filters = Filters();
        const std::vector<qint64> ids = FindIcrReports(filters);
        m_allReports = !HasAnyFilter(filters);
        SetFoundMarks(gICRQueryMarks, ids);
        found = qint64(ids.size());
        lblMarkedAfter->setText(QString::number(found));
    } catch (...) {
        ReportError("ICRQuery - ExecuteQuery");
        // Leaving here skips ExecuteAfter, so a failed search offers no combinations.
        return;
    }
    ExecuteAfter(found);
}

void frmICRQuery::ExecuteAfter(qint64) {
    Guarded("ICRQuery - ExecuteAfter", [this] {
        // The choice of buttons depends on whether the search took in all reports and on how many
        // were marked before. The entries are kept in the member because cmdQuery_Click later
        // takes the command from the same entry that gave the caption.
        m_combinations = CombinationButtons(m_allReports, m_markedBefore);
        for (int i = 0; i < 4; ++i) {
            QPushButton* button = cmdQuery[i + 2];
            const auto& combination = m_combinations[size_t(i)];
            button->setText(combination ? combination->caption : QString());
            button->setVisible(combination.has_value());
        }
    });
}

void OpenIcrQuery(frmICR& list) {
    Guarded("ICR - cmdSearch_Click", [&list] {
        HourglassOn();
        {
            // The inner block destroys the dialog before the list is refreshed. The refresh
            // follows however the dialog was closed, since a combination may have changed the
            // marks by then.
            frmICRQuery dialog(&list);
            dialog.Display();
        }
        list.RefreshGrid();
    });
}
