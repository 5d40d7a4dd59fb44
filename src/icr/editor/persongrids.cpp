/*
 * Binds a person grid to the rules of its kind: the constructor sets the columns, key filter and
 * row deleter and connects the edit signals, and Load then supplies the report id and the
 * drop-downs. As a cell is committed, BeforeColUpdate may refuse it and AfterColUpdate acts on the
 * accepted value; BeforeUpdate stamps the row just before it is written. m_newRow carries the fact
 * of an insert between these handlers, so a row that already exists keeps its report id and type.
 * DeletePerson needs just a recordset and removes the linked rows in the same transaction.
 */
#include "icr/editor/persongrids.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/DataGrid.h"
#include "core/ui/frmMsgBox.h"
#include "icr/editor/dutystations.h"
#include "icr/list/icrstate.h"

namespace {

constexpr int kPersonGridHelpId = 4301;

// The table is indexed by the enum value, so its order must follow PersonGrid::Kind; the result is
// the prefix of the handler names in error reports.
const char* Tag(PersonGrid::Kind kind) {
    static const char* const kTags[] = {"ICRAdd - dbgdComplainant", "ICRAdd - dbgdVictim", "ICRAdd - dbgdWitness",
                                        "ICRAdd - dbgdSuspect"};
    return kTags[kind];
}

// The columns each grid shows; the row dialog writes the grid's other fields by name.
QList<DataGrid::DesignColumn> Design(PersonGrid::Kind kind) {
    if (kind == PersonGrid::Complainant)
        return {{"SequenceNo", 540}, {"SSN", 1275},         {"LastName", 1560}, {"FirstName", 1560},
                {"Grade", 1020},     {"DutyStation", 2475}, {{}, 270}};
    // A victim's Type is fixed to "V" by BeforeUpdate, so that grid shows OtherType, where the
    // user's own choice goes.
    const char* type = kind == PersonGrid::Victim ? "OtherType" : "Type";
    // The SSN column holds an SSN with its dashes; the duty station gives it the room.
    return {{"SequenceNo", 450},   {"SSN", 1275},
            {type, 540},           {"LastName", kind == PersonGrid::Suspect ? 1425 : 1440},
            {"FirstName", 1395},   {"Grade", 1050},
            {"DutyStation", 2265}, {{}, 270}};
}

CopyKind CopyKindOf(PersonGrid::Kind kind) {
    return kind == PersonGrid::Victim ? kCopyVictim : kind == PersonGrid::Suspect ? kCopySuspect : kCopyCommon;
}

QString PersonGridText(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

PersonGrid::PersonGrid(Kind kind, DataGrid* grid, DutyStations* stations, QWidget* editor)
    : QObject(editor), m_kind(kind), m_grid(grid), m_stations(stations), m_editor(editor) {
    // The handlers below run long after the constructor has returned, so they capture the tag by
    // value.
    const QString tag = Tag(kind);
    grid->setDesign(Design(kind));
    grid->setCellRule([this](int column) { return CellRule(column); });
    connect(grid, &DataGrid::BeforeInsert, this, [this](bool&) { m_newRow = true; });
    connect(grid, &DataGrid::BeforeColUpdate, this, [this, tag](int column, const QVariant&, bool& cancel) {
        Guarded(tag + "_BeforeColUpdate", [&] { BeforeColUpdate(column, cancel); });
    });
    connect(grid, &DataGrid::AfterColUpdate, this,
            [this, tag](int column) { Guarded(tag + "_AfterColUpdate", [&] { AfterColUpdate(column); }); });
    connect(grid, &DataGrid::BeforeUpdate, this,
            [this, tag](bool&) { Guarded(tag + "_BeforeUpdate", [&] { BeforeUpdate(); }); });
    // Lowered after the insert has happened and not in BeforeUpdate, so that a failed write tried
    // again still gets its stamps.
    connect(grid, &DataGrid::AfterInsert, this, [this] { m_newRow = false; });
    grid->setRowDeleter(DeletePerson);
    // The look-ups of the list must no longer find a removed person.
    connect(grid, &DataGrid::AfterDelete, this, [tag] {
        Guarded(tag + "_AfterDelete", [] {
            if (gRsPeople && gRsPeople->IsOpen())
                gRsPeople->Requery();
        });
    });
}

// victimTypes matters to the victim grid alone; when it is null, OtherType gets no drop-down.
void PersonGrid::Load(qint64 incidId, Recordset* victimTypes) {
    m_incidId = incidId;
    m_newRow = false;
    Guarded(QString(Tag(m_kind)) + "_InitColumnProps", [&] {
        m_stations->Attach(m_grid, dutyColumn());
        if (m_kind == Witness)
            m_grid->setDropDown(m_grid->column("Type"), {"W;Witness", "S;Sponsor"});
        else if (m_kind == Suspect)
            m_grid->setDropDown(m_grid->column("Type"), {"O;Offender/Suspect", "A;Arrestee"});
        else if (m_kind == Victim && victimTypes)
            m_grid->setDropDown(m_grid->column("OtherType"), victimTypes);
        if (m_kind != Complainant)
            m_grid->setListOnly(m_grid->column(m_kind == Victim ? "OtherType" : "Type"), "Type");
    });
}

int PersonGrid::dutyColumn() const {
    return m_grid->column("DutyStation");
}

// Rules go by field name, not by position, because the column layout differs between the kinds. A
// field not named here, such as a complainant's Type, gets a default BoxRule.
BoxRule PersonGrid::CellRule(int column) const {
    const QString name = m_grid->recordset()->FieldNames().value(column);
    if (name == "SequenceNo")
        return {m_kind == Suspect ? 2 : 3, true, false};
    if (name == "SSN")
        return {15, true, false, "-"};
    if (name == "LastName" || name == "FirstName")
        return {25, false, false};
    if (name == "Grade")
        return {15, false, false};
    if (name == "DutyStation")
        return {50, false, false};
    if ((m_kind != Complainant && name == "Type") || (m_kind == Victim && name == "OtherType"))
        return {1, false, false};
    return {};
}

void PersonGrid::BeforeColUpdate(int column, bool& cancel) {
    const QString name = m_grid->recordset()->FieldNames().value(column);
    const QString text = PersonGridText(m_grid->committing());
    // toInt gives 0 for empty or non-numeric text too, so a blank number is refused like "0" or
    // "00". The test applies to complainants and is skipped while gMsgBoxShown is set.
    if (m_kind == Complainant && name == "SequenceNo" && text.trimmed().toInt() == 0 && !gMsgBoxShown) {
        frmMsgBox box(m_editor);
        box.Display("# cannot be 0.", "Data Error", kPersonGridHelpId, false, false, false, false);
        cancel = true;
        return;
    }
    // The list row's code is preferred; text that matches no row is passed on as typed.
    if (column == dutyColumn())
        m_stations->Typed(m_grid->rowCode(column, text).value_or(text));
}

// By now the value is in the cell, so it is read from the grid by field name and no longer from
// committing().
void PersonGrid::AfterColUpdate(int column) {
    const QString name = m_grid->recordset()->FieldNames().value(column);
    const QString text = PersonGridText(m_grid->value(name));
    if (name == "SSN")
        LookUpSSN(m_grid, text, CopyKindOf(m_kind));
    else if (column == dutyColumn())
        TakeDutyStation(m_grid, *m_stations, column);
}

// The grid may already stand on the row the user moved to: the stamps go to the row being written.
void PersonGrid::BeforeUpdate() {
    if (!m_newRow)
        return;
    Recordset& rs = *m_grid->recordset();
    rs.setField("IncidID", m_incidId);
    // Writes the default where the field is still empty, so a choice from the list survives: in
    // the witness grid "S" stays "S" and a blank becomes "W".
    const auto fill = [&](const char* field, const char* letter) {
        if (PersonGridText(rs.field(field)).isEmpty())
            rs.setField(field, letter);
    };
    switch (m_kind) {
    case Complainant:
        // Set without looking at the old value, as the complainant and victim grids have no Type
        // column to choose from. GetNumber counts people by this letter.
        rs.setField("Type", "C");
        break;
    case Victim:
        rs.setField("Type", "V");
        fill("OtherType", "I");
        break;
    case Witness:
        fill("Type", "W");
        break;
    case Suspect:
        fill("Type", "O");
        break;
    }
}

void DeletePerson(Recordset& rs) {
    // Taken before the row is deleted, because the statements below still need the id.
    const qint64 personId = rs.field("PersonID").toLongLong();
    Transaction transaction;
    for (const char* table : {"tblPeopleArrest", "tblPeopleDescription", "tblPeopleOffense"})
        ExecuteSQL(QString("delete from %1 where PersonID = ?").arg(table), {personId});
    // The offender slots are numbered columns, so each needs its own statement. Slot 3 gives
    // Offender03 and Relationship03, slot 10 gives Offender10. The condition on the same slot
    // leaves the victim's other offenders alone.
    for (int slot = 1; slot <= 10; ++slot) {
        const QString n = QString("%1").arg(slot, 2, 10, QChar('0'));
        ExecuteSQL("update tblPeopleOffense set Offender" + n + " = null, Relationship" + n + " = null where Offender" +
                       n + " = ?",
                   {personId});
    }
    // The person goes last, after the rows that refer to it; an exception in an earlier step skips
    // both this and the commit.
    rs.Delete();
    transaction.Commit();
}
