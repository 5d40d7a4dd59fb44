#pragma once
#include <QList>
#include <QObject>
#include <QStringList>

class DataGrid;
class DutyStations;

// The police officer grid of the report editor: an officer picked from the list, or typed by the
// whole last name of only one officer, fills the row's other cells; names and duty stations
// missing from the look-ups join their drop-downs once, and a row is written as a person of type
// "P" with the UIC of its duty station.
class OfficerGrid : public QObject {
public:
    OfficerGrid(DataGrid* grid, DutyStations* stations, QWidget* editor);
    // Takes the officers of gRsOfficer and attaches the drop-downs while the editor loads.
    void Load(qint64 incidId);

private:
    void BeforeColUpdate(int column);
    void AfterColUpdate(int column);
    void BeforeUpdate();
    void showOfficers();

    DataGrid* m_grid;
    DutyStations* m_stations;
    qint64 m_incidId = 0;
    bool m_newRow = false;
    bool m_dutyChanged = false;
    // LName, FName, MI, RATE, DUTYSTN, BadgeNo of each officer, then the added last names.
    QList<QStringList> m_officers;
    QStringList m_added;
};
