#pragma once
#include "core/data/database.h"

#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;

// The rows of a code table that a detail dialog offers in its pick lists: codes and their
// descriptions, read once when the dialog loads. A pick list shows the descriptions; the code is
// found again by its description when the dialog saves.
class CodeLookup {
public:
    // sql selects the code and the description, in that order and in the lookup's order.
    void Open(const QString& sql, const QVariantList& binds = {}, const QSqlDatabase& db = Db());
    void Close() { m_rows.clear(); }

    // The description of the first row with that code, compared as text or as a number; "" when
    // none matches.
    QString Description(const QVariant& code, bool asText) const;
    // The code of the first row with that description, compared as text; "" when none matches.
    QString Code(const QString& description) const;
    // Fills a pick list with the descriptions, keeping its text.
    void FillPickList(QComboBox* combo) const;
    bool IsEmpty() const { return m_rows.isEmpty(); }

private:
    struct Row {
        QString code, description;
    };
    QList<Row> m_rows;
};
