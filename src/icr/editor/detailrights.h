#pragma once
#include <QList>
#include <QString>

class DataGrid;

// Applies the detail rights (four letters, "t" or "f": add, delete, change, ...) to the editor's
// grids: each "f" among the first three takes its own action from every grid. Rights are only
// ever taken here, never given, so that a read-only window stays read-only.
void SetButtonICR(const QString& rights, const QList<DataGrid*>& grids);
