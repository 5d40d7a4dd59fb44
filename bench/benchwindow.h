#pragma once
#include "benchdb.h"
#include "core/ui/ListWindow.h"

#include <QSqlQueryModel>
#include <QTableView>

// Shows a list window at the size of a large screen and lets it paint.
inline void Show(ListWindow& window) {
    window.resize(1600, 1000);
    window.show();
    QApplication::processEvents();
}

// Fills a plain table view with the rows of a query (the first screen of a window, read whole) and
// lets it paint: the figure that a window's own work is measured against. The number of rows.
inline int ShowFirstScreen(QTableView& view, const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery rows(Db());
    rows.prepare(sql);
    for (const QVariant& value : binds)
        rows.addBindValue(value);
    if (!rows.exec())
        throw std::runtime_error("query failed");
    auto* model = new QSqlQueryModel(&view);
    model->setQuery(std::move(rows));
    delete view.model();
    view.setModel(model);
    QApplication::processEvents();
    return model->rowCount();
}
