/*
 * Keeps one list of duty stations for all attached grids: m_command holds the rows of the shared
 * gRsCommand, m_added the names typed by users. Whenever either changes, each grid gets the whole
 * list again. TakeDutyStation uses the same data to set a row's UIC from its station.
 */
#include "icr/editor/dutystations.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"
#include "core/ui/inputroutines.h"
#include "icr/list/icrstate.h"

// Starts afresh and drops the typed names too. Without command rows the grids are given an empty
// list.
void DutyStations::Load() {
    m_command.clear();
    m_added.clear();
    Guarded("ICRAdd - dbddCommand_InitColumnProps", [&] {
        Recordset* rs = gRsCommand.get();
        if (!rs || !rs->IsOpen() || rs->RecordCount() == 0)
            return;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
            m_command << qMakePair(NullToEmpty(rs->field("DUTYSTN")), NullToEmpty(rs->field("UIC")));
    });
    for (const auto& [grid, column] : m_grids)
        grid->setDropDown(column, rows());
}

// May be called before or after Load: the grid gets the present rows now and the new ones at each
// later change.
void DutyStations::Attach(DataGrid* grid, int column) {
    m_grids << qMakePair(grid, column);
    grid->setDropDown(column, rows());
}

// Each line is "station;UIC"; a typed station has no known UIC and gets a blank in its place.
QStringList DutyStations::rows() const {
    QStringList list;
    for (const auto& [station, uic] : m_command)
        list << station + ";" + uic;
    for (const QString& station : m_added)
        list << station + "; ";
    return list;
}

void DutyStations::Typed(const QString& dutyStation) {
    if (dutyStation.isEmpty() || !NotExist(m_added, dutyStation))
        return;
    // A name that the command rows already hold would otherwise appear twice in the list.
    for (const auto& row : m_command)
        if (row.first == dutyStation)
            return;
    m_added << dutyStation;
    for (const auto& [grid, column] : m_grids)
        grid->setDropDown(column, rows());
}

// An empty string means a known station without a UIC, nullopt a station not among the command
// rows.
std::optional<QString> DutyStations::Uic(const QString& dutyStation) const {
    for (const auto& row : m_command)
        if (row.first == dutyStation)
            return row.second;
    return std::nullopt;
}

void TakeDutyStation(DataGrid* grid, const DutyStations& stations, int column) {
    const QString typed = NullToEmpty(grid->value("DutyStation"));
    if (typed.isEmpty())
        return;
    // A text that matches no row of the list is kept as a station of its own.
    const QString station = grid->rowCode(column, typed).value_or(typed);
    if (station != typed)
        grid->setValue("DutyStation", station);
    // Written every time, so that a station without a known UIC does not keep the UIC of the one
    // before it.
    grid->setValue("UIC", stations.Uic(station).value_or(QString()));
}
