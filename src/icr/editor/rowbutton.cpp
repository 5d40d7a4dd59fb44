#include "icr/editor/rowbutton.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/security/rights.h"
#include "core/ui/DataGrid.h"
#include "icr/list/icrdetails.h"
#include "icr/list/icrstate.h"

bool OpenRowDialog(DataGrid* grid, const QString& formName, const IcrDetailCall& call, const QStringList& anyOf,
                   const std::function<void()>& done) {
    if (gPermEnclosure.mid(2, 1) == "f" || !grid->Update())
        return false;
    // The add line holds no row to open.
    if (grid->currentIndex().row() >= grid->Rows())
        return false;
    Recordset& rs = call.rs;
    if (!rs.IsOpen() || rs.IsEOF() || rs.IsBOF())
        return false;
    bool filled = false;
    for (const QString& name : anyOf)
        filled = filled || !NullToEmpty(rs.field(name)).isEmpty();
    if (!filled)
        return false;
    if (rs.FieldNames().contains("PersonID", Qt::CaseInsensitive))
        gPersonID = rs.field("PersonID").toLongLong();
    QVariantList before;
    for (const QString& name : rs.FieldNames())
        before << rs.field(name);
    OpenIcrDetail(formName, call);
    // A person dialog sets the fields of the row without writing it: they become the grid's
    // pending row, which is written now.
    if (rs.EditMode()) {
        const QStringList names = rs.FieldNames();
        for (int i = 0; i < names.size(); ++i)
            if (rs.field(names[i]) != before[i])
                grid->setValue(names[i], rs.field(names[i]));
    }
    grid->Update();
    if (done)
        done();
    return true;
}
