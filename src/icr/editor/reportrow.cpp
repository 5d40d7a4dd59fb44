// The report row of the editor: moving tblICR's own columns between the current row of the
// editor's recordset and the controls of the page.
#include "core/data/apperror.h"
#include "core/data/clock.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/icrlookups.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/DataGrid.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/checkboxgroup.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/textcontrol.h"
#include "icr/editor/frmICRAdd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

namespace {

// Indexed by the position of the box in chkRefer when loading and saving, so the order must match
// the boxes and the group must not outgrow the list.
const char* const kDistribution[] = {"DisCO", "DisLegal", "DisFamily", "DisEO", "DisMH", "DisDAPA", "DisOther"};

// A control left empty is stored as Null, not as an empty string.
QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString DateText(const QVariant& stored) {
    const QString text = NullToEmpty(stored);
    return text.isEmpty() ? gDateEmpty : FormatNew(text, gDateFormat);
}

// Null or an unreadable time shows the second argument: the empty mask "____", or the current time
// for a report being added.
QString TimeText(const QVariant& stored, const QString& otherwise) {
    const QTime time = StoredToTime(stored);
    return time.isValid() ? time.toString("HHmm") : otherwise;
}

// Text that is not a complete date gives Null without a message, so saving then clears the stored
// date.
QVariant StoredDate(const QLineEdit* box) {
    const QString text = MaskedText(box);
    return IsDate(text) ? QVariant(DateToStored(DateValue(text))) : QVariant();
}

// hhmm to a stored time; a prompt left in the mask or an impossible time gives Null.
QVariant StoredTime(const QLineEdit* box) {
    const QString text = MaskedText(box);
    if (text.size() != 4)
        return {};
    // "0930" becomes "09:30" and is stored; "2460" becomes "24:60", which is no valid time, and
    // gives Null.
    const QTime time = QTime::fromString(text.left(2) + ':' + text.right(2), "HH:mm");
    return time.isValid() ? TimeToStored(time) : QVariant();
}

// The code of a general location shown as "code: place"; a code may be shorter than three
// characters, so the place's separator must not go with it.
QString LocationCode(const QString& shown) {
    // The first separator counts, so "7: Pier: north" gives "7". Text without a separator is taken
    // as the code itself and cut to three characters, "1234" to "123".
    const int separator = shown.indexOf(": ");
    return (separator < 0 ? shown : shown.left(separator)).left(3);
}

// A stored code out of its group's range stops nothing but that group.
struct BadCode : AppError {
    using AppError::AppError;
};

// Ticks the box of code n (1 to the group's size) alone; 0 or Null leaves the group as it is.
void LoadCode(const CheckBoxGroup& group, const QVariant& stored) {
    const QString text = NullToEmpty(stored);
    bool number = false;
    const int code = text.toInt(&number);
    if (text.isEmpty() || (number && code == 0))
        return;
    // Tested before any box is changed, so a bad code leaves the ticks as they were. In a group of
    // five, code 6 throws and the message names index 5; text that is no number counts as code 0
    // and names index -1.
    if (!number || code < 0 || code > group.size())
        throw BadCode(340, "Control array element '" + QString::number(code - 1) + "' doesn't exist");
    for (QCheckBox* box : group)
        box->setChecked(false);
    group[code - 1]->setChecked(true);
}

// The index counts from 0, one below the stored code, and -1 means no tick. With several boxes
// ticked the lowest wins.
int FirstTicked(const CheckBoxGroup& group) {
    for (int i = 0; i < group.size(); ++i)
        if (group[i]->isChecked())
            return i;
    return -1;
}

// Codes of the ticked weather boxes, the highest first.
QString WeatherCode(const CheckBoxGroup& group) {
    QString code;
    // Prepending turns the rising loop into falling codes: boxes 2, 5 and 8 give "080502". With
    // box 1 ticked as well the text is "08050201", and the cut to six characters drops the lowest
    // code.
    for (int i = 0; i < group.size(); ++i)
        if (group[i]->isChecked())
            code.prepend(QString::asprintf("%02d", i + 1));
    return code.left(6);
}

void LoadWeather(const CheckBoxGroup& group, const QVariant& stored) {
    const QString text = NullToEmpty(stored).trimmed();
    if (text.isEmpty())
        return;
    for (QCheckBox* box : group)
        box->setChecked(false);
    // The text is split into two-digit codes. A length other than 2, 4 or 6 yields no codes, and
    // the boxes stay unticked.
    QStringList codes;
    if (text.size() == 2)
        codes = {text};
    else if (text.size() == 4)
        codes = {text.left(2), text.right(2)};
    else if (text.size() == 6)
        codes = {text.left(2), text.right(2), text.mid(2, 2)};
    for (const QString& c : codes) {
        bool number = false;
        const int code = c.toInt(&number);
        if (!number || code < 1 || code > group.size())
            throw BadCode(340, "Control array element '" + QString::number(code - 1) + "' doesn't exist");
        group[code - 1]->setChecked(true);
    }
}

} // namespace

void frmICRAdd::ReadDataToControls(Recordset& rs) {
    // Emptied before the early return, so that columns noted for an earlier load cannot hold back
    // a later save.
    m_unreadColumns.clear();
    if (!rs.IsOpen() || rs.RecordCount() == 0)
        return;
    // Names the part being loaded; the error report carries the last value set, so it must be
    // moved on before the controls it stands for.
    QString step = "1";
    const auto text = [&](const char* column) { return NullToEmpty(rs.field(column)); };
    // A group whose stored code is out of range is reported and left unticked; the rest loads.
    const auto group = [&](const char* marker, const char* column, const std::function<void()>& load) {
        step = marker;
        try {
            load();
        } catch (const BadCode&) {
            // WriteBackData consults this list so as not to overwrite a code the user never saw.
            m_unreadColumns << column;
            ReportError("ICRAdd - ReadDataToControls " + step + " ");
        }
    };
    Guarded("ICRAdd - ReadDataToControls", [&] {
        try {
            txtICR[0]->setText(text("ORI"));
            txtICR[1]->setText(text("IncidNo"));
            txtICR1[9]->setText(DateText(rs.field("SubmittedDate")));
            step = "2";
            cmbICR[0]->setCurrentText(text("ICRstatus"));
            group("3", "ReportType", [&] { LoadCode(chkReport, rs.field("ReportType")); });
            step = "4";
            // A report being added gets today's date and the current time where none is stored; in
            // an existing report a missing value is shown as missing.
            const bool adding = m_addflag == 1;
            const QVariant received = rs.field("ReceivedDate");
            txtICR1[0]->setText(received.isNull() && adding
                                    ? FormatNew(Clock::today().toString("yyyy-MM-dd"), gDateFormat)
                                    : DateText(received));
            step = "5";
            txtICR1[1]->setText(
                TimeText(rs.field("ReceivedTime"), adding ? Clock::now().time().toString("HHmm") : "____"));
            group("6", "ReceivedHow", [&] { LoadCode(chkIncident, rs.field("ReceivedHow")); });
            step = "7";
            // Code 6 is the box chkIncident[5], the one that decides in WriteBackData whether
            // ReceivedOther is written.
            if (text("ReceivedHow") == "6")
                txtICR[4]->setText(text("ReceivedOther"));
            step = "8";
            txtICR1[2]->setText(DateText(rs.field("StartDate")));
            txtICR1[3]->setText(DateText(rs.field("EndDate")));
            step = "9";
            txtICR1[4]->setText(TimeText(rs.field("StartTime"), "____"));
            step = "10";
            txtICR1[5]->setText(TimeText(rs.field("EndTime"), "____"));
            step = "11";
            // The shown text is turned back into the code by LocationCode on saving.
            cmbICR[1]->setCurrentText(GetPlace(text("ICRlocation")));
            step = "12";
            group("13", "Weather", [&] { LoadWeather(chkWeather, rs.field("Weather")); });
            step = "14";
            // Reads the box just ticked from the stored weather codes, so the group must be loaded
            // first. Index 7 is code 08.
            if (chkWeather[7]->isChecked()) {
                txtICR[11]->setEnabled(true);
                txtICR[11]->setText(text("WeatherOther"));
            }
            group("15", "Lighting", [&] { LoadCode(chkLighting, rs.field("Lighting")); });
            step = "16";
            chkICR0->setChecked(rs.field("US").toInt() != 0);
            txtNarrative->setPlainText(ShownLines(TrimHardReturn(text("Narrative"))));
            step = "161";
            cmbICR[4]->setCurrentText(text("OfficialReporting"));
            txtICR1[6]->setText(DateText(rs.field("OfficialReportingDate")));
            cmbICR[5]->setCurrentText(text("OfficialApproving"));
            step = "17";
            txtICR1[7]->setText(DateText(rs.field("OfficialApprovingDate")));
            step = "18";
            // Counted from tblPeople and not taken from the report row; WriteBackData does not
            // store these two.
            txtICR[15]->setText(GetNumber("V", m_incidId));
            txtICR[16]->setText(GetNumber("W", m_incidId));
            group("20", "IncidentStatus", [&] { LoadCode(chkInciStatus, rs.field("IncidentStatus")); });
            // Follows the ticks set on the line above, so the order matters: the frame is enabled
            // when the box of code 4 is ticked.
            fraICR[2]->setEnabled(chkInciStatus[3]->isChecked());
            group("21", "Cleared", [&] { LoadCode(chkCleared, rs.field("Cleared")); });
            step = "22";
            txtICR1[8]->setText(DateText(rs.field("ClearedDate")));
            group("22", "ReferredTo", [&] { LoadCode(chkReferA, rs.field("ReferredTo")); });
            step = "23";
            // One box decides which of two columns is shown, and WriteBackData makes the same
            // choice; the other column's text is not loaded.
            if (chkReferA[3]->isChecked())
                txtICR[18]->setText(text("RefSpecify"));
            else
                txtICR[20]->setText(text("Case"));
            step = "24";
            for (int i = 0; i < chkRefer.size(); ++i)
                chkRefer[i]->setChecked(rs.field(kDistribution[i]).toInt() != 0);
            step = "25";
            if (chkRefer[6]->isChecked())
                txtICR[19]->setText(text("DisSpecify"));
            step = "26";
        } catch (...) {
            ReportError("ICRAdd - ReadDataToControls " + step + " ");
        }
    });
}

// Errors are not caught here but reach the caller, SaveReport, which has to know that the write
// failed. Since an overwrite repeats the call, it takes everything afresh from the controls.
void frmICRAdd::WriteBackData(Recordset& rs) {
    // A group that could not be loaded keeps its stored code until the user ticks a box of it.
    const auto unread = [this](const char* column, const CheckBoxGroup& group) {
        // A stored 9 in a group of five boxes loads no tick and stays 9 on saving; once a box is
        // ticked, the new code replaces it.
        return m_unreadColumns.contains(column) && FirstTicked(group) < 0;
    };
    // The ticked box's code; with none ticked the group's own value, or nothing written.
    const auto code = [&](const char* column, const CheckBoxGroup& group, const std::optional<QVariant>& none) {
        const int ticked = FirstTicked(group);
        // Must come before the value for an unticked group, which would otherwise replace the
        // unread code.
        if (unread(column, group))
            return;
        // Undoes the offset of LoadCode: the third box, index 2, is stored as 3.
        if (ticked >= 0)
            rs.setField(column, ticked + 1);
        else if (none)
            rs.setField(column, *none);
    };
    rs.setField("ORI", TextOrNull(txtICR[0]->text()));
    rs.setField("IncidNo", TextOrNull(txtICR[1]->text()));
    rs.setField("SubmittedDate", StoredDate(txtICR1[9]));
    // The first character of the entry is what gets stored.
    rs.setField("ICRstatus", TextOrNull(cmbICR[0]->currentText().left(1)));
    code("ReportType", chkReport, std::nullopt);
    rs.setField("ReceivedDate", StoredDate(txtICR1[0]));
    rs.setField("ReceivedTime", StoredTime(txtICR1[1]));
    code("ReceivedHow", chkIncident, std::nullopt);
    // With the box unticked the column is not written, so an earlier text stays in the row.
    if (chkIncident[5]->isChecked())
        rs.setField("ReceivedOther", TextOrNull(txtICR[4]->text()));
    rs.setField("StartDate", StoredDate(txtICR1[2]));
    rs.setField("EndDate", StoredDate(txtICR1[3]));
    rs.setField("StartTime", StoredTime(txtICR1[4]));
    rs.setField("EndTime", StoredTime(txtICR1[5]));
    rs.setField("ICRlocation", TextOrNull(LocationCode(cmbICR[1]->currentText())));
    // Several weather boxes may be ticked at once, so the single-code helper does not fit; with
    // none ticked Null is written, unless the stored code could not be read.
    if (!unread("Weather", chkWeather))
        rs.setField("Weather", TextOrNull(WeatherCode(chkWeather)));
    if (chkWeather[7]->isChecked())
        rs.setField("WeatherOther", TextOrNull(txtICR[11]->text()));
    code("Lighting", chkLighting, std::nullopt);
    rs.setField("US", chkICR0->isChecked());
    const QString narrative = StoredLines(txtNarrative->toPlainText());
    rs.setField("Narrative", narrative.isEmpty() ? QVariant() : QVariant(TrimHardReturn(narrative)));
    rs.setField("OfficialReporting", TextOrNull(cmbICR[4]->currentText().left(50)));
    rs.setField("OfficialReportingDate", StoredDate(txtICR1[6]));
    rs.setField("OfficialApproving", TextOrNull(cmbICR[5]->currentText().left(50)));
    rs.setField("OfficialApprovingDate", StoredDate(txtICR1[7]));
    // An unticked group is stored as 0, which LoadCode takes as no choice; for Cleared below, the
    // value is 6.
    code("IncidentStatus", chkInciStatus, 0);
    code("Cleared", chkCleared, 6);
    rs.setField("ClearedDate", StoredDate(txtICR1[8]));
    // Here the missing tick is written as Null, so unticking the group does clear the stored code.
    code("ReferredTo", chkReferA, QVariant());
    if (chkReferA[3]->isChecked())
        rs.setField("RefSpecify", TextOrNull(txtICR[18]->text()));
    else
        rs.setField("Case", TextOrNull(txtICR[20]->text()));
    for (int i = 0; i < chkRefer.size(); ++i)
        rs.setField(kDistribution[i], chkRefer[i]->isChecked());
    if (chkRefer[6]->isChecked())
        rs.setField("DisSpecify", TextOrNull(txtICR[19]->text()));
    // Filled when still empty, so whoever saves first stays the author; the name is cut to seven
    // characters.
    if (NullToEmpty(rs.field("Author")).isEmpty())
        rs.setField("Author", gUserName.left(7));
    // The calls above only set fields of the current row; this one writes them, and a conflict
    // with another user's change is settled by the RecordConflict in SaveReport.
    rs.Update();
}

// No message box opens while the transaction holds the write lock: the conflict answers come
// after the rollback, and an overwrite repeats the whole transaction. A lock or an error keeps the
// window open with every entry and pending row, so that OK can be tried again.
bool frmICRAdd::SaveReport() {
    RecordConflict answer(*m_rs, helpId(), "ICRAdd - WriteBackData");
    // Wraps the write of the report row so that the pending rows of the grids go with it: both are
    // stored or neither is.
    answer.around = [this](const std::function<void()>& write) { WriteWithPendingRows(grids(), write); };
    switch (answer.Write([this] { WriteBackData(*m_rs); })) {
    // The report is gone, so there is nothing left to write to. The result is still true, with
    // m_discarding set to tell the editor that its entries are being dropped.
    case RecordConflict::Outcome::Deleted:
        m_discarding = true;
        return true;
    // The rollback also undid the grid rows, so they are written again on their own, and their
    // success decides the result.
    case RecordConflict::Outcome::TheirsKept:
        // The other user's report row stays; the grids' rows are still the user's.
        return WritePendingRows();
    case RecordConflict::Outcome::Locked:
    case RecordConflict::Outcome::Failed:
        return false;
    default:
        return true;
    }
}
