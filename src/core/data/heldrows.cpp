/*
 * Runs the statement once, in the constructor, and answers every later move from the copy in
 * memory, so changes made to the tables afterwards do not show. Value 0 of a held row is its
 * position and the columns of the SELECT follow from 1, which is the numbering find() takes.
 */
#include "core/data/heldrows.h"

#include "core/data/database.h"
#include "core/data/dberror.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace {

// Null on either side matches nothing, as in SQL.
bool Matches(const QVariant& value, FindOp op, const QVariant& wanted) {
    if (value.isNull() || wanted.isNull())
        return false;
    if (op == FindOp::Like) {
        QString pattern;
        // Builds a regular expression for the whole value: "a.b%" becomes "a\.b.*", so the point
        // stands for itself.
        for (const QChar c : wanted.toString())
            pattern += c == '%' ? QStringLiteral(".*") : c == '_' ? QStringLiteral(".") : QRegularExpression::escape(c);
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern),
                                    QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption);
        return re.match(value.toString()).hasMatch();
    }
    // One text side is enough to compare both as text, without regard to case.
    if (value.typeId() == QMetaType::QString || wanted.typeId() == QMetaType::QString)
        return value.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0;
    return QVariant::compare(value, wanted) == QPartialOrdering::Equivalent;
}

} // namespace

HeldRows::HeldRows(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q = PrepareBound(db, sql, binds);
    if (!q.exec())
        throw DbErrorFrom(q.lastError());
    const QSqlRecord record = q.record();
    for (int c = 0; c < record.count(); ++c)
        m_names << record.fieldName(c);
    while (q.next()) {
        QVariantList values{qint64(m_rows.size())};
        for (int c = 0; c < record.count(); ++c)
            values << q.value(c);
        m_rows.push_back(values);
    }
    // next() is false both at the end and on an error; without this check a broken read would pass
    // for a short result.
    if (q.lastError().isValid())
        throw DbErrorFrom(q.lastError());
}

std::optional<RowRef> HeldRows::at(int position) {
    if (position < 0 || position >= count())
        return std::nullopt;
    return RowRef{m_rows[position], false, -1, position, count() - 1 - position};
}

std::optional<RowRef> HeldRows::locate(qint64 key) {
    return key < 0 || key >= count() ? std::nullopt : at(int(key));
}

std::optional<RowRef> HeldRows::find(const RowRef* from, int column, FindOp op, const QVariant& value) {
    // The search begins with the row given, so to find the next match the caller passes the row
    // after the last one.
    for (int p = from ? *from->before : 0; p < count(); ++p)
        if (Matches(m_rows[p][column], op, value))
            return at(p);
    return std::nullopt;
}
