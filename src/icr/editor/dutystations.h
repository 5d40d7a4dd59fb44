#pragma once
#include <QList>
#include <QPair>
#include <QStringList>
#include <optional>

class DataGrid;

// The duty-station drop-down of the editor's person and officer grids: the duty stations of
// COMMAND with their UIC, and those typed in a grid that COMMAND does not hold, each added once
// with a blank UIC for as long as the editor is open.
class DutyStations {
public:
    // Takes the rows of gRsCommand; the added stations of an earlier opening are forgotten.
    void Load();
    void Attach(DataGrid* grid, int column);
    // A typed duty station: one COMMAND does not hold is added to the drop-down once, whatever its case.
    void Typed(const QString& dutyStation);
    // The UIC of a duty station of COMMAND; none for any other.
    std::optional<QString> Uic(const QString& dutyStation) const;
    const QStringList& Added() const { return m_added; }

private:
    QStringList rows() const;

    QList<QPair<QString, QString>> m_command;
    QStringList m_added;
    QList<QPair<DataGrid*, int>> m_grids;
};

// After a duty station was typed into the grid's current row: a text that names a row of the
// drop-down whole (DataGrid::rowCode) becomes that station as the list holds it; any other stays
// as typed. The UIC becomes the station's in COMMAND, empty for a station that COMMAND lacks; an
// emptied station keeps the UIC.
void TakeDutyStation(DataGrid* grid, const DutyStations& stations, int column);
