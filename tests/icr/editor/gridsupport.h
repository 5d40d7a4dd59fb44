#pragma once
#include "support/modal.h"

#include "core/ui/DataGrid.h"

#include <QStringList>
#include <QWidget>

// Commits a value into a cell of a grid as the user's typing does, the cell's row made current.
inline bool Commit(DataGrid* g, int row, const QString& column, const QVariant& value) {
    const QModelIndex index = g->model()->index(row, g->column(column));
    g->setCurrentIndex(index);
    return g->model()->setData(index, value, Qt::EditRole);
}

// Answers every message box that opens with OK, noting its message, until reset.
class Messages {
public:
    QStringList seen;
    // Queues OK for the next message box.
    void expect() {
        Modal::next([this](QWidget* box) {
            seen << Modal::text(box, "lblmsg");
            Modal::click(box, "cmdOK");
        });
    }
};
