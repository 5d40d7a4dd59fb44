/*
 * Gives a data grid the rules of a report's offense table: columns, choice lists, typing limits,
 * checks and defaults. The constructor connects the grid's signals; Load then fills the lists and
 * sets the report id for new rows. An edited cell passes BeforeColUpdate, which can cancel it, and
 * AfterColUpdate, which fills a dependent cell, while BeforeUpdate completes a new row as it is
 * written. Written and deleted rows raise the global gOffensesChanged.
 */
#include "icr/editor/offensegrid.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/DataGrid.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/gridkeys.h"
#include "icr/list/icrstate.h"

#include <QKeyEvent>
#include <functional>
#include <iterator>

namespace {

constexpr int kOffenseGridHelpId = 4301;
// The order must match the Column enum and the rule table in the constructor, as both are looked
// up by position in this list.
const QStringList kColumns{"OffenseNo", "Basis",   "OffenseCode", "OffenseDescription",
                           "AC",        "Location", "Address",     "OnBoard"};
enum Column { kNo = 0, kBasis, kCode, kDescription, kAC, kLocation, kAddress, kOnBoard };

// The offense column of a grid column; -1 for the others.
int OffenseColumn(const DataGrid* grid, int column) {
    // Goes by field name, so the rules hold wherever a column stands in the grid. A column number
    // out of range yields an empty name and so -1.
    return kColumns.indexOf(grid->recordset()->FieldNames().value(column));
}

// Null and empty text become the same, so callers need only one test for a blank cell.
QString Text(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// The rows of a recordset as drop-down rows of two cells.
QList<QStringList> Rows(Recordset& rs, const QString& first, const std::function<QString(Recordset&)>& second) {
    // Walks the whole recordset and leaves its cursor at the end. A closed or empty one gives no
    // rows and isn't moved.
    QList<QStringList> rows;
    if (!rs.IsOpen() || rs.RecordCount() == 0)
        return rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        rows << QStringList{Text(rs.field(first)), second(rs)};
    return rows;
}

} // namespace

// The editor is the parent and deletes this object; the grid is only referred to.
OffenseGrid::OffenseGrid(DataGrid* grid, QWidget* editor) : QObject(editor), m_grid(grid), m_editor(editor) {
    grid->setDesign({{"OffenseNo", 270},
                     {"Basis", 495},
                     {"OffenseCode", 765},
                     {"OffenseDescription", 2430},
                     {"AC", 510},
                     {"Location", 795},
                     {"Address", 2715},
                     {"OnBoard", 450}, // wide enough for "Yes"
                     {{}, 270}});
    grid->setCellRule([this](int column) -> BoxRule {
        static const BoxRule kRules[] = {
            {2, true, false}, {1, false, true}, {3, false, true},    {100, false, false},
            {1, false, true}, {2, false, true}, {100, false, false},
        };
        // The table has seven entries, so OnBoard, at position 7, and columns outside the list get
        // the default rule.
        const int at = OffenseColumn(m_grid, column);
        return at >= 0 && at < int(std::size(kRules)) ? kRules[at] : BoxRule{};
    });
    connect(grid, &DataGrid::KeyPress, this, [this](QKeyEvent* key, bool& drop) {
        Guarded("ICRAdd - dbgdOffense_KeyPress", [&] { KeyPress(key, drop); });
    });
    // Stays set from the start of a new row until the row is written, so that BeforeUpdate can
    // tell it from an existing one.
    connect(grid, &DataGrid::BeforeInsert, this, [this](bool&) { m_newRow = true; });
    connect(grid, &DataGrid::BeforeColUpdate, this, [this](int column, const QVariant&, bool& cancel) {
        Guarded("ICRAdd - dbgdOffense_BeforeColUpdate", [&] { BeforeColUpdate(column, cancel); });
    });
    connect(grid, &DataGrid::AfterColUpdate, this,
            [this](int column) { Guarded("ICRAdd - dbgdOffense_AfterColUpdate", [&] { AfterColUpdate(column); }); });
    connect(grid, &DataGrid::BeforeUpdate, this,
            [this](bool&) { Guarded("ICRAdd - dbgdOffense_BeforeUpdate", [&] { BeforeUpdate(); }); });
    const auto written = [this] {
        m_newRow = false;
        gOffensesChanged = true;
    };
    connect(grid, &DataGrid::AfterInsert, this, written);
    connect(grid, &DataGrid::AfterUpdate, this, written);
    grid->setRowDeleter(DeleteOffense);
    // A deleted offense must leave the list's offense column too.
    connect(grid, &DataGrid::AfterDelete, this, [] { gOffensesChanged = true; });
}

// locationTypes may be null, which leaves the location list empty. Its rows are copied, so the
// pointer isn't kept.
void OffenseGrid::Load(qint64 incidId, Recordset* locationTypes) {
    m_incidId = incidId;
    m_newRow = false;
    Guarded("ICRAdd - dbgdOffense_InitColumnProps", [&] {
        m_grid->setDropDown(m_grid->column("Basis"), {"U;UCMJ", "F;Federal", "S;State", "L;Local", "X;Foreign"});
        m_grid->setDropDown(m_grid->column("AC"), {"A;Attempted", "C;Completed"});
        // The split rows are kept beside the joined ones given to the grid, because AfterColUpdate
        // looks up descriptions in them.
        m_crimeTypes.clear();
        if (gRsCrimeType)
            m_crimeTypes = Rows(*gRsCrimeType, "Code", [](Recordset& rs) {
                // "Assault" and "Simple" become "Assault - Simple"; equal texts are shown once.
                const QString category = Text(rs.field("CrimeCategory"));
                const QString offense = Text(rs.field("Offense"));
                return category == offense ? offense : category + " - " + offense;
            });
        QStringList crimeRows;
        for (const QStringList& row : m_crimeTypes)
            crimeRows << row.join(';');
        m_grid->setDropDown(m_grid->column("OffenseCode"), crimeRows);
        m_locations.clear();
        if (locationTypes)
            m_locations = Rows(*locationTypes, "Code", [](Recordset& rs) { return Text(rs.field("Description")); });
        QStringList locationRows;
        for (const QStringList& row : m_locations)
            locationRows << row.join(';');
        m_grid->setDropDown(m_grid->column("Location"), locationRows);
        m_grid->setListOnly(m_grid->column("Basis"), "Statutory Basis");
        m_grid->setListOnly(m_grid->column("OffenseCode"), "Offense Code");
        m_grid->setListOnly(m_grid->column("AC"), "Status");
        m_grid->setListOnly(m_grid->column("Location"), "Location Type");
        m_grid->setYesNo(m_grid->column("OnBoard"), "On Board");
    });
}

// Deletes the offense on which the recordset stands. Its property rows go first, while OffenseID
// can still be read, and one commit covers both deletions.
void DeleteOffense(Recordset& rs) {
    Transaction transaction;
    ExecuteSQL("delete from tblProperty where OffenseID = ?", {rs.field("OffenseID").toLongLong()});
    rs.Delete();
    transaction.Commit();
}

// Takes the part after the first dash: in "Assault - Simple" the dash is found at 7, and the text
// from 10 on is "Simple". Text without a dash is returned whole.
QString OffenseGrid::Description(const QString& rowText) {
    const int dash = rowText.indexOf(" - ");
    return dash < 0 ? rowText : rowText.mid(dash + 3).trimmed();
}

// Offenses with these codes always get status C, both while editing and when a new row is written.
bool OffenseGrid::IsAssault(const QString& code) {
    return code == "13A" || code == "13B" || code == "13C";
}

// With one character in the number cell, digits 1 to 9 are dropped, so 1 can become 10 but not 12.
// Keys without text fail the first comparison, which keeps at(0) from reading an empty string.
void OffenseGrid::KeyPress(QKeyEvent* key, bool& drop) {
    const int column = OffenseColumn(m_grid, m_grid->currentIndex().column());
    // A two-digit offense number ends in 0.
    if (column == kNo && CurrentCellLength() == 1 && key->text() > "0" && key->text().at(0).isDigit())
        drop = true;
}

// Returns true only if the message was displayed. While another message box is up it returns
// false, and callers then let the edit pass.
bool OffenseGrid::refuse(const QString& message) {
    if (gMsgBoxShown)
        return false;
    frmMsgBox box(m_editor);
    box.Display(message, "Data Error", kOffenseGridHelpId, false, false, false, false);
    return true;
}

void OffenseGrid::BeforeColUpdate(int gridColumn, bool& cancel) {
    const int column = OffenseColumn(m_grid, gridColumn);
    const int row = m_grid->currentIndex().row();
    // The add line lies past the last row and counts as one more, so a grid with kMaxRows rows
    // refuses typing there but still accepts edits in its existing rows.
    const bool addLine = row >= m_grid->Rows();
    if (m_grid->Rows() + (addLine ? 1 : 0) > kMaxRows && refuse("Only 10 items are allowed.")) {
        cancel = true;
        return;
    }
    Recordset* rs = m_grid->recordset();
    if (column == kNo) {
        // The value being committed isn't in the cell yet. Blank or non-numeric text gives 0,
        // which NumberUsed ignores and the check at the end handles.
        const int number = Text(m_grid->committing()).trimmed().toInt();
        if (NumberUsed(number, row)) {
            m_grid->refuseTyped(QString("Offense # %1 is already used in this report.").arg(number));
            cancel = true;
            return;
        }
    }
    if (column == kCode) {
        // Set before the checks, so it is raised even if the code is then refused.
        gICRListChanged = true;
        const QString code = Text(m_grid->committing());
        if (IsAssault(code))
            m_grid->setValue("AC", "C");
        // The row's own code may be committed again.
        const int codeColumn = m_grid->column("OffenseCode");
        for (int r = 0; r < rs->RecordCount(); ++r) {
            if (r == row || code.isEmpty())
                continue;
            if (Text(rs->ValueAt(r, codeColumn)).compare(code, Qt::CaseInsensitive) == 0 &&
                refuse("Offense Codes must be unique.")) {
                cancel = true;
                return;
            }
        }
    }
    // Typing A for a row with code 13B is cancelled and C is put back.
    if (column == kAC && IsAssault(Text(m_grid->value("OffenseCode")))) {
        cancel = true;
        m_grid->setValue("AC", "C");
    }
    // Checked whichever column is edited, so a new row gets a number even if the user starts in
    // another cell.
    const QString number = Text(column == kNo ? m_grid->committing() : m_grid->value("OffenseNo")).trimmed();
    if (number.toInt() == 0 && refuse("# cannot be 0.")) {
        // 1, or the first number that no other offense of the report holds.
        int first = 1;
        // With 1, 2 and 4 taken by other rows, this stops at 3.
        while (NumberUsed(first, row))
            ++first;
        // Cancelling in the number column keeps the typed 0 from overwriting the number set here.
        m_grid->setValue("OffenseNo", first);
        if (column == kNo)
            cancel = true;
    }
}

// Skips the given row, so an offense may keep its own number. 0 stands for no number and never
// counts as used.
bool OffenseGrid::NumberUsed(int number, int row) const {
    const Recordset* rs = m_grid->recordset();
    const int numberColumn = m_grid->column("OffenseNo");
    if (number == 0)
        return false;
    for (int r = 0; r < rs->RecordCount(); ++r)
        if (r != row && rs->ValueAt(r, numberColumn).toInt() == number)
            return true;
    return false;
}

void OffenseGrid::AfterColUpdate(int gridColumn) {
    const int column = OffenseColumn(m_grid, gridColumn);
    if (column == kCode) {
        // The first matching code fills the description; without a match the cell stays as it is.
        const QString code = Text(m_grid->value("OffenseCode"));
        for (const QStringList& row : m_crimeTypes)
            if (row[0].compare(code, Qt::CaseInsensitive) == 0)
                return m_grid->setValue("OffenseDescription", Description(row[1]));
    } else if (column == kLocation) {
        // Choosing a location type replaces the content of Address with the type's description.
        const QString code = Text(m_grid->value("Location"));
        for (const QStringList& row : m_locations)
            if (row[0] == code)
                return m_grid->setValue("Address", row[1]);
    }
}

// The grid may already stand on the row the user moved to: the defaults go to the row being written.
void OffenseGrid::BeforeUpdate() {
    // Existing rows are written as they stand; only new ones get the report id and defaults.
    if (!m_newRow)
        return;
    Recordset& rs = *m_grid->recordset();
    rs.setField("IncidID", m_incidId);
    if (Text(rs.field("Basis")).isEmpty())
        rs.setField("Basis", "U");
    // Bias isn't a column of the grid, so its value for a new row is supplied here.
    if (Text(rs.field("Bias")).isEmpty())
        rs.setField("Bias", 0);
    // An assault gets C even if another status was entered; other offenses get A only when the
    // status is blank.
    if (Text(rs.field("AC")).isEmpty() || IsAssault(Text(rs.field("OffenseCode"))))
        rs.setField("AC", IsAssault(Text(rs.field("OffenseCode"))) ? "C" : "A");
}
