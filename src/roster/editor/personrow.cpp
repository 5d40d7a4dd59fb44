// The person's row in the editor: moving the columns of tblPERSONNEL between the current row of
// the caller's recordset and the person panel.
#include "core/data/codemappers.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/inputbox.h"
#include "roster/editor/frmPersonnelAdd.h"
#include "roster/editor/lastindexgroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString DateText(const QVariant& stored) {
    const QString text = NullToEmpty(stored);
    return text.isEmpty() ? gDateEmpty : FormatNew(text, gDateFormat);
}

// The date of a masked box; Null when it is empty or no date.
QVariant StoredDate(const QLineEdit* box) {
    const QString text = MaskedText(box);
    return IsDate(text) ? QVariant(DateToStored(DateValue(text))) : QVariant();
}

// The one-letter code of a pick list's text: "U" for an empty text and for one the mapper does
// not know.
QString Letter(const QString& text, QString (*mapper)(const QString&)) {
    const QString code = text.isEmpty() ? QString() : mapper(text);
    return code.isEmpty() ? QStringLiteral("U") : code;
}

// Ticks the box of a stored code (1 to the group's size) alone; 0 or Null ticks nothing. True when
// the code is out of the group's range: no box shows it.
bool LoadCode(const LastIndexGroup& group, const QVariant& stored) {
    const int code = NullToEmpty(stored).toInt();
    if (code == 0)
        return false;
    for (QCheckBox* box : group.boxes())
        box->setChecked(false);
    if (code < 0 || code > group.boxes().size())
        return true;
    group.boxes()[code - 1]->setChecked(true);
    return false;
}

QVariant Code(const LastIndexGroup& group) {
    const int chosen = group.chosen();
    return chosen < 0 ? QVariant() : QVariant(chosen + 1);
}

} // namespace

void frmPersonnelAdd::ReadDataToControls(Recordset& rs) {
    m_read.clear();
    if (!rs.IsOpen() || rs.RecordCount() == 0)
        return;
    const auto text = [&](const char* column) {
        const QString value = NullToEmpty(rs.field(column));
        m_read << column;
        return value;
    };
    const auto boxes = [&](int first, std::initializer_list<const char*> columns) {
        int i = first;
        for (const char* column : columns)
            txtPerAdd[i++]->setText(text(column));
    };
    const auto letter = [&](const char* column, int combo, QString (*mapper)(const QString&)) {
        const QString code = text(column);
        if (!code.isEmpty())
            cmbPerAdd[combo]->setEditText(mapper(code));
    };
    const auto date = [&](const char* column, int box) {
        txtICR1[box]->setText(DateText(rs.field(column)));
        m_read << column;
    };
    try {
        boxes(0, {"LastName", "FirstName", "MiddleName", "SSN", "Grade", "Rate"});
        const QVariant branch = rs.field("BRANCH");
        m_branchKept = LoadCode(*m_branch, branch);
        m_read << "BRANCH";
        if (chkBranch[5]->isChecked())
            txtPerAdd[6]->setText(NullToEmpty(rs.field("BranchOther")));
        m_read << "BranchOther";
        const QVariant status = rs.field("Status");
        m_statusKept = LoadCode(*m_status, status);
        m_read << "Status";
        cmbPerAdd[0]->setEditText(text("DutyStation"));
        boxes(7, {"UIC", "BadgeNo", "WorkPhone", "Address", "HomePhone", "City", "State", "Zip"});
        letter("Residency", 1, GetResidency);
        boxes(15, {"NO_DEP"});
        date("DOB", 0);
        boxes(16, {"Alias", "HAIR"});
        date("Exp_Date", 1);
        boxes(18, {"POB"});
        letter("SEX", 2, GetSex);
        cmbPerAdd[3]->setEditText(text("EYE"));
        date("ARR_DATE", 2);
        letter("RACE", 4, GetRace);
        boxes(19, {"HEIGHT"});
        date("DEP_DATE", 3);
        letter("Ethnicity", 5, GetEthnicity);
        boxes(20, {"WEIGHT"});
        date("ANN_DATE", 4);
        boxes(21, {"DLICENSE", "DLICENSEST", "MARKS", "AutoInsurance", "OTHERINFO"});
    } catch (...) {
        ReportError("PersonnelAdd - ReadDataToControls");
    }
}

// Writes the columns that the fill read, in the order of the panel, then stores the row. A group
// whose stored code no box showed keeps it until one of its boxes is clicked.
void frmPersonnelAdd::WriteBackData(Recordset& rs) {
    const auto set = [&](const char* column, const QVariant& value) {
        if (m_read.contains(column))
            rs.setField(column, value);
    };
    const auto boxes = [&](int first, std::initializer_list<const char*> columns) {
        int i = first;
        for (const char* column : columns)
            set(column, TextOrNull(txtPerAdd[i++]->text()));
    };
    const auto combo = [&](int index) { return cmbPerAdd[index]->currentText(); };
    boxes(0, {"LastName", "FirstName", "MiddleName", "SSN", "Grade", "Rate"});
    if (!m_branchKept)
        set("BRANCH", Code(*m_branch));
    if (chkBranch[5]->isChecked())
        set("BranchOther", TextOrNull(txtPerAdd[6]->text()));
    if (!m_statusKept)
        set("Status", Code(*m_status));
    set("DutyStation", TextOrNull(combo(0).left(kDutyStationLength)));
    boxes(7, {"UIC", "BadgeNo", "WorkPhone", "Address", "HomePhone", "City", "State", "Zip"});
    set("Residency", Letter(combo(1), GetResidency));
    const QString dependants = txtPerAdd[15]->text();
    set("NO_DEP", dependants.isEmpty() ? QVariant() : QVariant(dependants.toInt()));
    set("DOB", StoredDate(txtICR1[0]));
    boxes(16, {"Alias", "HAIR"});
    set("Exp_Date", StoredDate(txtICR1[1]));
    boxes(18, {"POB"});
    set("SEX", Letter(combo(2), GetSex));
    set("EYE", TextOrNull(combo(3).left(kEyeLength)));
    set("ARR_DATE", StoredDate(txtICR1[2]));
    set("RACE", Letter(combo(4), GetRace));
    boxes(19, {"HEIGHT"});
    set("DEP_DATE", StoredDate(txtICR1[3]));
    set("Ethnicity", Letter(combo(5), GetEthnicity));
    boxes(20, {"WEIGHT"});
    set("ANN_DATE", StoredDate(txtICR1[4]));
    boxes(21, {"DLICENSE", "DLICENSEST", "MARKS", "AutoInsurance", "OTHERINFO"});
    rs.Update();
}

QString frmPersonnelAdd::GetUIC(const QString& sDes) const {
    for (const auto& [station, uic] : m_command)
        if (station.compare(sDes, Qt::CaseInsensitive) == 0)
            return uic;
    return {};
}
