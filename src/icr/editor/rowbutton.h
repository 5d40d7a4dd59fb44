#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class DataGrid;
struct IcrDetailCall;

// The row button of the editor's offense and person grids. The clicked row is written first (a
// new row thereby gets its key from its own insert), and the dialog opens on that very row, with
// gPersonID holding its PersonID for a person; afterwards what the dialog wrote into the row is
// written and done runs. Nothing opens without the edit right, when the row cannot be written, or
// when every cell of anyOf is empty.
bool OpenRowDialog(DataGrid* grid, const QString& formName, const IcrDetailCall& call, const QStringList& anyOf,
                   const std::function<void()>& done = {});
