#include "icr/editor/enclosuregrid.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/gridkeys.h"

#include <QKeyEvent>

EnclosureGrid::EnclosureGrid(DataGrid* grid, QWidget* editor) : QObject(editor), m_grid(grid), m_editor(editor) {
    grid->setDesign({{"EnclNo", 660}, {"Description", 7980}});
    connect(grid, &DataGrid::KeyPress, this, [this](QKeyEvent* key, bool& drop) {
        Guarded("ICRAdd - dbgdEnclosure_KeyPress", [&] {
            const QString name = m_grid->recordset()->FieldNames().value(m_grid->currentIndex().column());
            if (name.compare("EnclNo", Qt::CaseInsensitive) == 0)
                FilterGridKey(key, drop, {9, true, false});
            else if (name.compare("Description", Qt::CaseInsensitive) == 0)
                FilterGridKey(key, drop, {255, false, false});
        });
    });
    connect(grid, &DataGrid::BeforeInsert, this, [this](bool&) { m_newRow = true; });
    connect(grid, &DataGrid::BeforeColUpdate, this, [this](int column, const QVariant&, bool& cancel) {
        Guarded("ICRAdd - dbgdEnclosure_BeforeColUpdate", [&] {
            if (column != m_grid->column("EnclNo") || m_grid->committing().toString().trimmed().toLongLong() != 0)
                return;
            frmMsgBox box(m_editor);
            box.Display("Enclosure # cannot be 0.", "Data Error", 4301, false, false, false, false);
            cancel = true;
        });
    });
    connect(grid, &DataGrid::BeforeUpdate, this, [this](bool&) {
        Guarded("ICRAdd - dbgdEnclosure_BeforeUpdate", [&] {
            if (m_newRow)
                m_grid->recordset()->setField("IncidID", m_incidId);
        });
    });
    connect(grid, &DataGrid::AfterInsert, this, [this] { m_newRow = false; });
}

void EnclosureGrid::Load(qint64 incidId) {
    m_incidId = incidId;
    m_newRow = false;
}
