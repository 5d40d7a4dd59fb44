#include "icr/editor/officergrid.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"
#include "core/ui/inputroutines.h"
#include "icr/editor/dutystations.h"
#include "icr/list/icrstate.h"

namespace {

const QStringList kOfficerFields{"LName", "FName", "MI", "RATE", "DUTYSTN", "BadgeNo"};
// The grid's cells that an officer's fields fill, in the order above.
const QStringList kRowFields{"LastName", "FirstName", "MiddleName", "Grade", "DutyStation", "BadgeNo"};

} // namespace

OfficerGrid::OfficerGrid(DataGrid* grid, DutyStations* stations, QWidget* editor)
    : QObject(editor), m_grid(grid), m_stations(stations) {
    grid->setDesign({{"SequenceNo", 360},
                     {"LastName", 1725},
                     {"FirstName", 1635},
                     {"MiddleName", 240},
                     {"Grade", 1065},
                     {"DutyStation", 2385},
                     {"BadgeNo", 1320}});
    grid->setCellRule([this](int column) {
        static const QHash<QString, BoxRule> kRules{
            {"SequenceNo", {3, true, false}},   {"LastName", {25, false, false}}, {"FirstName", {25, false, false}},
            {"MiddleName", {25, false, false}}, {"Grade", {15, false, false}},    {"DutyStation", {50, false, false}},
            {"BadgeNo", {10, false, false}}};
        return kRules.value(m_grid->recordset()->FieldNames().value(column));
    });
    connect(grid, &DataGrid::BeforeInsert, this, [this](bool&) { m_newRow = true; });
    connect(grid, &DataGrid::BeforeColUpdate, this, [this](int column, const QVariant&, bool&) {
        Guarded("ICRAdd - dbgdOfficer_BeforeColUpdate", [&] { BeforeColUpdate(column); });
    });
    connect(grid, &DataGrid::AfterColUpdate, this,
            [this](int column) { Guarded("ICRAdd - dbddOfficer_Click", [&] { AfterColUpdate(column); }); });
    connect(grid, &DataGrid::BeforeUpdate, this,
            [this](bool&) { Guarded("ICRAdd - dbgdOfficer_BeforeUpdate", [&] { BeforeUpdate(); }); });
    // A write that did not happen (another user's lock) is tried again with the same stamps.
    const auto written = [this] {
        m_newRow = false;
        m_dutyChanged = false;
    };
    connect(grid, &DataGrid::AfterInsert, this, written);
    connect(grid, &DataGrid::AfterUpdate, this, written);
    connect(grid, &DataGrid::AfterDelete, this, [] {
        Guarded("frmICRAdd - dbgdOfficer_AfterDelete", [] {
            if (gRsPeople && gRsPeople->IsOpen())
                gRsPeople->Requery();
        });
    });
}

void OfficerGrid::Load(qint64 incidId) {
    m_incidId = incidId;
    m_newRow = false;
    m_dutyChanged = false;
    m_officers.clear();
    m_added.clear();
    Guarded("ICRAdd - dbddOfficer_InitColumnProps", [&] {
        Recordset* rs = gRsOfficer.get();
        if (rs && rs->IsOpen() && rs->RecordCount() > 0) {
            for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
                QStringList row;
                for (const QString& field : kOfficerFields)
                    row << NullToEmpty(rs->field(field));
                m_officers << row;
            }
        }
    });
    showOfficers();
    m_stations->Attach(m_grid, m_grid->column("DutyStation"));
}

void OfficerGrid::showOfficers() {
    QStringList rows;
    for (const QStringList& officer : m_officers)
        rows << officer.join(';');
    for (const QString& name : m_added)
        rows << name + ";;;;;";
    m_grid->setDropDown(m_grid->column("LastName"), rows);
}

// A last name or duty station that the look-ups do not hold joins its drop-down; the commit goes on.
void OfficerGrid::BeforeColUpdate(int column) {
    const QString name = m_grid->recordset()->FieldNames().value(column);
    const QString typed = NullToEmpty(m_grid->committing());
    if (name == "DutyStation") {
        m_dutyChanged = true;
        m_stations->Typed(m_grid->rowCode(column, typed).value_or(typed));
        return;
    }
    if (name != "LastName" || typed.isEmpty())
        return;
    const QString text = m_grid->rowCode(column, typed).value_or(typed);
    for (const QStringList& officer : m_officers) {
        bool same = officer[0] == text;
        for (int i = 1; same && i < 4; ++i)
            same = officer[i] == NullToEmpty(m_grid->value(kRowFields[i]));
        if (same)
            return;
    }
    if (NotExist(m_added, text)) {
        m_added << text;
        showOfficers();
    }
}

// An officer picked from the list, or a typed last name that is the whole last name of exactly
// one officer, letter case aside, fills the row from that officer; any other name stays as typed.
// The duty station typed takes its row of the list.
void OfficerGrid::AfterColUpdate(int column) {
    const QString name = m_grid->recordset()->FieldNames().value(column);
    if (name == "DutyStation") {
        const QString typed = NullToEmpty(m_grid->value(name));
        if (const std::optional<QString> station = m_grid->rowCode(column, typed); station && *station != typed)
            m_grid->setValue(name, *station);
        return;
    }
    if (name != "LastName")
        return;
    const QStringList& picked = m_grid->pickedRow();
    const QString typed = NullToEmpty(m_grid->value("LastName"));
    const QStringList* chosen = nullptr;
    for (const QStringList& officer : m_officers) {
        if (!picked.isEmpty() ? officer != picked : officer[0].compare(typed, Qt::CaseInsensitive) != 0)
            continue;
        if (chosen)
            return;
        chosen = &officer;
        if (!picked.isEmpty())
            break;
    }
    if (!chosen)
        return;
    for (int i = 0; i < kRowFields.size(); ++i)
        m_grid->setValue(kRowFields[i], (*chosen)[i]);
    m_dutyChanged = true;
}

// The grid may already stand on the row the user moved to: the fields go to the row being written.
void OfficerGrid::BeforeUpdate() {
    Recordset& rs = *m_grid->recordset();
    if (m_newRow) {
        rs.setField("IncidID", m_incidId);
        rs.setField("Type", "P");
    }
    // A duty station that COMMAND does not hold has no UIC.
    if (m_dutyChanged)
        rs.setField("UIC", m_stations->Uic(NullToEmpty(rs.field("DutyStation"))).value_or(QString()));
}
