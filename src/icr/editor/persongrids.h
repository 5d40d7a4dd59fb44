#pragma once
#include "icr/editor/ssnlookup.h"

#include <QObject>

class DataGrid;
class DutyStations;
struct BoxRule;
class Recordset;

// One person grid of the report editor (complainant, victim, witness/sponsor, suspect/arrestee):
// the key filter, the SSN look-up, the duty station's UIC, the stamps of a new row, and the removal
// of a deleted person's rows.
class PersonGrid : public QObject {
public:
    enum Kind { Complainant, Victim, Witness, Suspect };

    PersonGrid(Kind kind, DataGrid* grid, DutyStations* stations, QWidget* editor);
    // Attaches the drop-downs while the editor loads.
    void Load(qint64 incidId, Recordset* victimTypes);

private:
    BoxRule CellRule(int column) const;
    void BeforeColUpdate(int column, bool& cancel);
    void AfterColUpdate(int column);
    void BeforeUpdate();
    int dutyColumn() const;

    Kind m_kind;
    DataGrid* m_grid;
    DutyStations* m_stations;
    QWidget* m_editor;
    qint64 m_incidId = 0;
    bool m_newRow = false;
};

// Removes the person of the recordset's current row with its arrest, description and offense-link
// rows, and empties the offender slots (with their relationship) of the victims that name it, in
// one transaction.
void DeletePerson(Recordset& rs);
