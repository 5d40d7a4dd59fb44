/*
 * Keeps the rows of a code query in memory and searches them from the top in both directions, code
 * to description and back. Open replaces the earlier rows and has to run before a search or a fill
 * can find anything.
 */
#include "icr/details/CodeLookup.h"
#include "core/data/general.h"
#include "core/ui/picklist.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QStandardItemModel>

void CodeLookup::Open(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) {
    m_rows.clear();
    QSqlQuery q = Query(sql, binds, db);
    while (q.next())
        m_rows.append({NullToEmpty(q.value(0)), NullToEmpty(q.value(1))});
}

QString CodeLookup::Description(const QVariant& code, bool asText) const {
    const QString text = NullToEmpty(code).trimmed();
    bool numeric = false;
    const double number = text.toDouble(&numeric);
    for (const Row& row : m_rows) {
        // As numbers, "01" and 1 match; as text they do not. An empty row code is excluded because
        // it converts to 0 and would match a searched 0.
        if (asText ? row.code == text : numeric && row.code.toDouble() == number && !row.code.isEmpty())
            return row.description;
    }
    return {};
}

QString CodeLookup::Code(const QString& description) const {
    if (description.isEmpty())
        return {};
    // Of two rows with the same description, the later one's code can never be returned.
    for (const Row& row : m_rows) {
        if (row.description == description)
            return row.code;
    }
    return {};
}

void CodeLookup::FillPickList(QComboBox* combo) const {
    // One column of descriptions; a description is never split, whatever it holds.
    auto* model = new QStandardItemModel(combo);
    for (const Row& row : m_rows)
        model->appendRow(new QStandardItem(row.description));
    // setModel selects the first row and so replaces the text; the saved text is put back after
    // the selection is cleared, even when it is none of the rows.
    const QString text = combo->currentText();
    combo->setModel(model);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}
