/*
 * Builds a modal dialog of four search rows over a list and turns the row whose Go button is
 * clicked into a record source. Row 0 puts that source on the list itself and closes when it finds
 * records; the other rows read their results into a separate window and leave the dialog open.
 * gICRSearch carries the data between the steps and from one opening to the next: Display stores
 * what to restore, cmdGo_Click stores the search, and Form_Activate shows it again. cmdGo_Click
 * has to fill that state before it calls IcrSearch or ListSearch, because both read the field from
 * there.
 */
#include "icr/list/frmICRSearch.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "icr/list/frmEnclSearch.h"
#include "icr/list/frmICR.h"
#include "icr/list/frmPeopSearch.h"
#include "icr/list/frmPropSearch.h"
#include "icr/list/searchsources.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

constexpr int kICRSearchHelpId = 4394;
const QString kTitle = QStringLiteral("ICR Search Engine");
const QString kDateField = QStringLiteral("Date of incident");

// These captions are also the search keys: the chosen text goes to the source builders and is
// compared here with kDateField, "$ value > than" and the "Disposition" names, so a changed
// caption must change there too.
const QStringList kFields[3] = {
    {"Incident #", "Date of incident", "General location code", "Narrative"},
    {"Social security #", "Name (alias)", "Tatoos/Identifying marks"},
    {"Serial #", "Description", "Make/model", "$ value > than", "Disposition Evidence", "Disposition Safekeeping"}};

// Two captions a row, the second standing after the text box: row r uses entries 2r and 2r + 1, so
// row 2 takes entries 4 and 5.
const char* const kCaptions[8] = {
    "ICR Search:",      "in", "People Search:",    "in",
    "Property Search:", "in", "Enclosure Search:", "in documents, statements, photographs, sketches, ..."};

// findText gives -1 for a text that is not in the list, and index -1 leaves the combo without a
// selection; an empty remembered field therefore comes back as no choice.
void SetField(QComboBox* combo, const QString& field) {
    combo->setCurrentIndex(combo->findText(field));
}

} // namespace

frmICRSearch::frmICRSearch(frmICR& list) : ProgramDialog(&list), m_list(list) {
    setObjectName("frmICRSearch");
    setWindowTitle(kTitle);
    setHelpId(kICRSearchHelpId);
    setResetsHelpOnClose(true);
    resize(Twips(9000), Twips(2900));
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Raised);
    Picture1->setGeometry(Twips(60), Twips(60), Twips(8880), Twips(2160));
    QWidget* previous = nullptr;
    // Chains the tab order in the order of the calls: each widget follows the one passed before
    // it, and the first has no predecessor.
    const auto tab = [&](QWidget* w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    for (int row = 0; row < 4; ++row) {
        // The rows start at 150, 645, 1140 and 1635.
        const int top = 150 + 495 * row;
        for (int k = 0; k < 2; ++k) {
            auto* label = new QLabel(kCaptions[2 * row + k], Picture1);
            label->setObjectName(QString("lblSearch_%1").arg(2 * row + k));
            label->setGeometry(Twips(k == 0 ? 120 : 4140), Twips(top),
                               Twips(k == 0     ? 1680
                                     : row == 3 ? 3600
                                                : 360),
                               Twips(row == 3 && k == 1 ? 450 : 315));
            // The enclosure search's long caption takes two lines.
            label->setWordWrap(row == 3 && k == 1);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            lblSearch.append(label);
        }
        auto* text = new QLineEdit(Picture1);
        text->setObjectName(QString("txtSearch_%1").arg(row));
        text->setGeometry(Twips(1800), Twips(top), Twips(2280), Twips(315));
        SelectAllOnFocus(text);
        EnterMovesOn(text);
        txtSearch.append(text);
        tab(text);
        if (row < 3) {
            auto* combo = new QComboBox(Picture1);
            combo->setObjectName(QString("cmbSearch_%1").arg(row));
            combo->setGeometry(Twips(4560), Twips(top), Twips(2760), Twips(315));
            combo->addItems(kFields[row]);
            // Filling an empty combo selects its first item; this undoes it until Form_Activate
            // chooses the field.
            combo->setCurrentIndex(-1);
            // The activated signal comes only from the user's choice, so setting the index in
            // WriteComboText does not run cmbSearch_Click and move the focus.
            connect(combo, &QComboBox::activated, this,
                    [this, row] { Guarded("ICRSearch - cmbSearch_Click", [&] { cmbSearch_Click(row); }); });
            cmbSearch.append(combo);
            tab(combo);
        }
        auto* go = new QPushButton("Go", Picture1);
        go->setObjectName(QString("cmdGo_%1").arg(row));
        go->setGeometry(Twips(7800), Twips(top), Twips(855), Twips(315));
        connect(go, &QPushButton::clicked, this,
                [this, row] { Guarded("ICRSearch - cmdGo_Click", [&] { cmdGo_Click(row); }); });
        cmdGo.append(go);
        tab(go);
    }
    // The date box sits in a panel of its own at the place of row 0's text box; setDateMark and
    // setText show one of the two and hide the other.
    SSPanel2 = new QFrame(Picture1);
    SSPanel2->setObjectName("SSPanel2");
    SSPanel2->setGeometry(txtSearch[0]->geometry());
    txtSearchDate = new QLineEdit(SSPanel2);
    txtSearchDate->setObjectName("txtSearchDate");
    txtSearchDate->setGeometry(0, 0, SSPanel2->width(), SSPanel2->height());
    SetDateMask(txtSearchDate);
    SelectAllOnFocus(txtSearchDate);
    EnterMovesOn(txtSearchDate);
    FieldCheck::Install(txtSearchDate, [this] {
        // The answer leaves the guarded call through this variable, which stays true until
        // CheckDateBox has given its result.
        bool passed = true;
        Guarded("ICRSearch - txtSearchDate_Validate", [&] { passed = CheckDateBox(txtSearchDate); });
        return passed;
    });
    SSPanel2->hide();

    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setText(QString());
    FitPictureButton(cmdCancel);
    cmdCancel->setGeometry(Twips(7980), Twips(2310), Twips(945), Twips(435));
    setCancelButton(cmdCancel);
    tab(cmdCancel);
    connect(cmdCancel, &QPushButton::clicked, this, &frmICRSearch::cmdCancel_Click);
}

void frmICRSearch::Display(const RecordSource& source, const QString& sortKey) {
    // Stored before exec, because the handlers that run while the dialog is open read both values.
    gICRSearch.passedSource = source;
    gICRSearch.passedSort = sortKey;
    CenterForm(this);
    exec();
}

void frmICRSearch::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // A show event can come more than once for the same dialog; the controls are filled only at
    // the first, so that later ones do not overwrite what the user has typed.
    if (m_firstActivation) {
        m_firstActivation = false;
        Guarded("ICRSearch - Form_Activate", [this] { Form_Activate(); });
        // Cleared only after Form_Activate has read it. Unless a search in this dialog sets it
        // again, the next opening starts fresh and IcrFind takes the list's source anew.
        gICRSearch.returnSearched = false;
    }
}

void frmICRSearch::Form_Activate() {
    if (gICRSearch.returnSearched) {
        WriteComboText();
        return;
    }
    for (int row = 0; row < 3; ++row)
        cmbSearch[row]->setCurrentIndex(0);
    txtSearch[0]->setFocus();
}

// The last search back in the controls: its row's field and text, the other rows as they were.
void frmICRSearch::WriteComboText() {
    const IcrSearchState& s = gICRSearch;
    // After an enclosure search lastRow is 3, which no combo matches, so all three take their
    // remembered fields.
    for (int row = 0; row < 3; ++row)
        SetField(cmbSearch[row], row == s.lastRow ? s.lastField : s.fields[row]);
    for (int row = 0; row < 4; ++row) {
        const QString text = row == s.lastRow ? s.lastText : s.texts[row];
        if (row > 0)
            txtSearch[row]->setText(text);
        else if (s.dateFlag) {
            setDateMark();
            // A remembered text that is not a date, such as an empty mask, clears the box instead
            // of being formatted.
            txtSearchDate->setText(IsDate(text) ? FormatNew(text, gDateFormat) : QString());
        } else {
            setText();
            txtSearch[0]->setText(text);
        }
    }
    if (s.lastRow > 0)
        txtSearch[s.lastRow]->setFocus();
    else if (s.dateFlag)
        txtSearchDate->setFocus();
    else
        txtSearch[0]->setFocus();
}

void frmICRSearch::setDateMark() {
    SSPanel2->setGeometry(txtSearch[0]->geometry());
    txtSearch[0]->hide();
    // setText hides the box as well as its panel, and a child hidden by its own call stays hidden
    // when its parent is shown, so both need show.
    txtSearchDate->show();
    SSPanel2->show();
}

// Neither box is cleared by the change, so the text box shows its earlier text again.
void frmICRSearch::setText() {
    txtSearch[0]->show();
    txtSearchDate->hide();
    SSPanel2->hide();
}

void frmICRSearch::cmbSearch_Click(int row) {
    if (row > 0) {
        txtSearch[row]->setFocus();
        return;
    }
    if (cmbSearch[0]->currentText() == kDateField) {
        // Must be read before setDateMark hides the text box. It is false when the date field is
        // picked again while the date box already shows, and the date typed there then stays.
        const bool typed = txtSearch[0]->isVisible();
        const QString taken = txtSearch[0]->text().trimmed();
        setDateMark();
        if (typed && IsDate(taken))
            txtSearchDate->setText(FormatNew(DateValue(taken).toString(Qt::ISODate), gDateFormat));
        txtSearchDate->setFocus();
    } else {
        setText();
        txtSearch[0]->setFocus();
    }
}

// The text of a row as a search remembers it: row 0 from the date box while it shows.
QString frmICRSearch::RowText(int row) const {
    return row == 0 && SSPanel2->isVisible() ? MaskedText(txtSearchDate) : txtSearch[row]->text();
}

void frmICRSearch::cmdGo_Click(int row) {
    // A refused field check ends the click before the remembered search is touched.
    if (!FieldCheck::Passes(this))
        return;
    HourglassOn();
    // Covers every return below. Refuse and both searches also switch the hourglass off before
    // they show a message or a result window, so HourglassOff can run twice in one click.
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    IcrSearchState& s = gICRSearch;
    // Set before the checks are made; Refuse takes it back when one of them fails.
    s.returnSearched = true;
    s.lastRow = row;
    // Row 3 has no combo, so index 3 would lie outside cmbSearch.
    s.lastField = row == 3 ? QString() : cmbSearch[row]->currentText();
    if (row < 3 && s.lastField.isEmpty())
        return Refuse("Please input your search condition.", nullptr);
    // The clicked row is kept in lastField and lastText alone. Go on row 1, for example, writes
    // fields 0 and 2 and texts 0, 2 and 3, while fields[1] and texts[1] keep their older values.
    for (int other = 0; other < 4; ++other) {
        if (other == row)
            continue;
        if (other < 3)
            s.fields[other] = cmbSearch[other]->currentText();
        s.texts[other] = RowText(other);
    }
    if (row == 0)
        return IcrSearch();
    // Here the flag only records which box row 0 was showing, so that WriteComboText can bring the
    // same one back; IcrSearch sets it from the chosen field instead.
    s.dateFlag = SSPanel2->isVisible();
    s.lastText = txtSearch[row]->text();
    ListSearch(row);
}

void frmICRSearch::IcrSearch() {
    IcrSearchState& s = gICRSearch;
    s.dateFlag = s.lastField == kDateField;
    if (s.dateFlag) {
        s.lastText = MaskedText(txtSearchDate);
        // An untouched mask is not an empty string, so it is compared with gDateEmpty as well.
        if (s.lastText == gDateEmpty || ICR_Trim(s.lastText).isEmpty())
            return Refuse("Please input your search condition.", txtSearchDate);
    } else {
        s.lastText = txtSearch[0]->text();
        if (s.lastText.isEmpty())
            return Refuse("Please input your search condition.", txtSearch[0]);
    }
    const std::optional<RecordSource> source = IcrSearchSource(s.lastField, s.lastText, s.passedSort);
    if (!source)
        return Refuse("Please input your search condition.", cmbSearch[0]);
    // The list itself runs the search: its source is replaced first and the record count is then
    // read from it. Closing with accept leaves the list on the found records.
    m_list.setRecordSource(*source);
    if (m_list.Data1().RecordCount() > 0) {
        accept();
        return;
    }
    HourglassOff();
    notice("No records found.");
    // With nothing found the list returns to the source it had been given, and the dialog stays
    // open for another try.
    m_list.setRecordSource(s.passedSource);
}

void frmICRSearch::ListSearch(int row) {
    IcrSearchState& s = gICRSearch;
    std::optional<RecordSource> source;
    if (row == 1) {
        if (s.lastText.isEmpty())
            return Refuse("Please input your search condition.", txtSearch[1]);
        source = PeopleSearchSource(s.lastField, s.lastText);
    } else if (row == 2) {
        // The disposition fields need no typed text: the field itself supplies E or S. They are
        // tested first, since the checks below would refuse an empty box.
        if (s.lastField.startsWith("Disposition"))
            s.lastText = s.lastField == "Disposition Evidence" ? "E" : "S";
        else if (s.lastField == "$ value > than" && !TypedAmount(s.lastText))
            return Refuse("Please input a dollar value.", txtSearch[2]);
        else if (s.lastText.isEmpty())
            return Refuse("Please input your search condition.", txtSearch[2]);
        source = PropertySearchSource(s.lastField, s.lastText);
    } else {
        if (s.lastText.isEmpty())
            return Refuse("Please input your search condition.", txtSearch[3]);
        source = EnclosureSearchSource(s.lastText);
    }
    if (!source)
        return Refuse("Please input your search condition.", cmbSearch[row]);
    // Each row has its own reader. For people, the field also tells PeopleRows whether the source
    // holds description records.
    const QList<ResultRow> found = row == 1   ? PeopleRows(*source, IsDescriptionSearch(s.lastField))
                                   : row == 2 ? PropertyRows(*source)
                                              : EnclosureRows(*source);
    HourglassOff();
    if (found.isEmpty()) {
        notice("No records found.");
        return;
    }
    if (row == 1)
        frmPeopSearch(this).Display(found);
    else if (row == 2)
        frmPropSearch(this).Display(found);
    else
        frmEnclSearch(this).Display(found);
}

// Check A and check B: the click ends with the message, the focus where the check puts it.
void frmICRSearch::Refuse(const QString& message, QWidget* focus) {
    // A refused search is not shown again: the next opening starts with the first fields, although
    // the state already holds values from this click.
    gICRSearch.returnSearched = false;
    HourglassOff();
    notice(message);
    if (focus)
        focus->setFocus();
}

void frmICRSearch::notice(const QString& message) {
    QApplication::beep();
    frmMsgBox box(this);
    box.Display(message, kTitle, kICRSearchHelpId, false, false, false, false);
}

void frmICRSearch::cmdCancel_Click() {
    // The source is put back without asking whether a search has changed it, and before the dialog
    // closes.
    Guarded("ICRSearch - cmdCancel_Click", [this] { m_list.setRecordSource(gICRSearch.passedSource); });
    reject();
}

void IcrFind(frmICR& list) {
    IcrSearchState& s = gICRSearch;
    // After a search on the same list the older source is kept. If a search took the list from
    // source A to B, the next opening still passes A, so Cancel undoes the earlier narrowing too.
    // The list pointer is a QPointer and turns null when its list is destroyed, so a new list at
    // the same address is not mistaken for it.
    if (!s.returnSearched || s.list != &list) {
        s.savedSource = list.recordSource();
        s.list = &list;
    }
    frmICRSearch dialog(list);
    dialog.Display(s.savedSource, list.sortKey());
}
