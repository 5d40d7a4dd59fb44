#pragma once
#include <QObject>
#include <QStringList>

class DataGrid;
class QKeyEvent;
class Recordset;

// The offense grid of the report editor: at most ten offenses with unique codes, "C" forced for
// the assault codes, a new row's defaults, the per-column key filter, the description and address
// taken from the drop-downs, and the list refresh flags raised by what the user commits.
class OffenseGrid : public QObject {
public:
    static constexpr int kMaxRows = 10;

    OffenseGrid(DataGrid* grid, QWidget* editor);
    // Attaches the drop-downs while the editor loads: basis, the crime types of gRsCrimeType,
    // attempted/completed and the location types of the recordset given.
    void Load(qint64 incidId, Recordset* locationTypes);

    // The offense description a crime-type row shows: its text after the first " - ", trimmed.
    static QString Description(const QString& rowText);
    static bool IsAssault(const QString& code);

private:
    void KeyPress(QKeyEvent* key, bool& drop);
    void BeforeColUpdate(int column, bool& cancel);
    void AfterColUpdate(int column);
    void BeforeUpdate();
    bool refuse(const QString& message);
    // True when another offense row of the report holds the number.
    bool NumberUsed(int number, int row) const;

    DataGrid* m_grid;
    QWidget* m_editor;
    qint64 m_incidId = 0;
    bool m_newRow = false;
    QList<QStringList> m_crimeTypes;
    QList<QStringList> m_locations;
};

// Removes the offense of the recordset's current row with its property rows, in one transaction.
void DeleteOffense(Recordset& rs);
