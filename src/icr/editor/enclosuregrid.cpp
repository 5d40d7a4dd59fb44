/*
 * Sets up the enclosure grid's columns, entry rules and checks, and ties new rows to the open
 * report. The constructor wires the grid once; Load then supplies the IncidID for the report being
 * shown. BeforeInsert raises m_newRow, BeforeUpdate stamps the row while the flag is up, and
 * AfterInsert lowers it again.
 */
#include "icr/editor/enclosuregrid.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/valuelimits.h"

EnclosureGrid::EnclosureGrid(DataGrid* grid, QWidget* editor) : QObject(editor), m_grid(grid), m_editor(editor) {
    grid->setDesign({{"EnclNo", 660}, {"Description", 7980}});
    grid->setCellRule([this](int column) -> BoxRule {
        // A column outside the field list yields an empty name and so falls through to the default
        // rule.
        const QString name = m_grid->recordset()->FieldNames().value(column);
        if (name.compare("EnclNo", Qt::CaseInsensitive) == 0)
            return {9, true, false};
        if (name.compare("Description", Qt::CaseInsensitive) == 0)
            return {255, false, false};
        return {};
    });
    connect(grid, &DataGrid::BeforeInsert, this, [this](bool&) { m_newRow = true; });
    connect(grid, &DataGrid::BeforeColUpdate, this, [this](int column, const QVariant&, bool& cancel) {
        Guarded("ICRAdd - dbgdEnclosure_BeforeColUpdate", [&] {
            if (column != m_grid->column("EnclNo"))
                return;
            const QString typed = m_grid->committing().toString().trimmed();
            // The number column holds at most 32767.
            const QString refusal =
                typed.toLongLong() == 0 ? "Enclosure # cannot be 0." : NumberRefusal("Enclosure #", typed, kMaxInteger);
            if (refusal.isEmpty())
                return;
            frmMsgBox box(m_editor);
            box.Display(refusal, "Data Error", 4301, false, false, false, false);
            cancel = true;
        });
    });
    connect(grid, &DataGrid::BeforeUpdate, this, [this](bool&) {
        Guarded("ICRAdd - dbgdEnclosure_BeforeUpdate", [&] {
            // Only a row being inserted is stamped, and before it is written; existing rows keep
            // the IncidID they have.
            if (m_newRow)
                m_grid->recordset()->setField("IncidID", m_incidId);
        });
    });
    connect(grid, &DataGrid::AfterInsert, this, [this] { m_newRow = false; });
}

void EnclosureGrid::Load(qint64 incidId) {
    m_incidId = incidId;
    // Clears a mark left by an insertion that was begun but never completed.
    m_newRow = false;
}
