#pragma once
#include <QString>
#include <functional>

class DataGrid;
class QWidget;
class Recordset;

// The detail dialogs that the ICR editor opens from its section buttons and its grids' row
// buttons, registered by form name ("frmDVehicle", "frmDComplainant", ...) at program start. A
// button whose dialog is not registered does nothing.

// What the editor hands to a detail dialog: the recordset standing on the row to show (the report
// row for the report's own dialogs, the grid's current row for the person and offense dialogs),
// the report's incident number and IncidID, the editor as parent, for person dialogs the grid whose
// current row they fill by column name, and for the arrest dialog the text of the report's date box.
struct IcrDetailCall {
    Recordset& rs;
    QString incidentNo;
    qint64 incidId = 0;
    QWidget* editor = nullptr;
    DataGrid* grid = nullptr;
    QString reportDate;
};

using IcrDetailOpener = std::function<void(const IcrDetailCall& call)>;
void RegisterIcrDetail(const QString& formName, IcrDetailOpener opener);
// Shows the registered dialog modally; false when none is registered under that name.
bool OpenIcrDetail(const QString& formName, const IcrDetailCall& call);
