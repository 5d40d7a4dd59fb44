#pragma once
#include <QObject>

class DataGrid;
class QKeyEvent;

// The enclosure grid of the report editor: a number that is not 0 (of up to nine digits, which the
// store holds whole) and a description, each new row stamped with the report's IncidID.
class EnclosureGrid : public QObject {
public:
    EnclosureGrid(DataGrid* grid, QWidget* editor);
    void Load(qint64 incidId);

private:
    DataGrid* m_grid;
    QWidget* m_editor;
    qint64 m_incidId = 0;
    bool m_newRow = false;
};
