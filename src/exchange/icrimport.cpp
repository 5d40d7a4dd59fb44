#include "exchange/icrimport.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/maintenance.h"
#include "core/data/tablesql.h"
#include "exchange/importvalues.h"
#include "icr/list/deleteallsub.h"

#include <QHash>
#include <QSet>

namespace {

// Item not found in the collection: the file's table lacks a column of the live table.
constexpr int kErrNoSuchColumn = 3265;

// A table's copy from the file: its name there and the live columns that take the file's values,
// the table's own autonumber key and its parent column left out.
struct CopiedTable {
    QString table;     // the live table
    QString fileTable; // its name in the file; empty when the file lacks it
    QString parent;    // the column that takes the parent's new key
    QStringList columns;
};

// A row of a file table: its place in the file and its own key.
struct FileRow {
    qint64 rowid;
    QVariant key;
};

CopiedTable Copied(const QSqlDatabase& db, const QString& source, const QString& table, const QString& parent) {
    CopiedTable copy{table, StoredTableName(db, source, table), parent, {}};
    if (copy.fileTable.isEmpty())
        return copy;
    QSet<QString> fileColumns;
    for (const ColumnInfo& column : StoredColumns(db, source, copy.fileTable))
        fileColumns.insert(column.name.toLower());
    QStringList names;
    for (const ColumnInfo& column : StoredColumns(db, "main", table)) {
        if (column.primaryKey || column.name.compare(parent, Qt::CaseInsensitive) == 0)
            continue;
        if (!fileColumns.contains(column.name.toLower()))
            throw AppError(kErrNoSuchColumn,
                           "The table " + copy.fileTable + " of the file has no column " + column.name + ".");
        names.append(column.name);
        copy.columns.append(QuoteName(column.name));
    }
    CheckImportedValues(db, source, copy.fileTable, table, names);
    return copy;
}

class IcrImport {
public:
    IcrImport(const QSqlDatabase& db, const QString& source) : m_db(db), m_source(QuoteName(source)) {
        m_icr = Copied(db, source, "tblICR", QString());
        if (m_icr.fileTable.isEmpty())
            return;
        m_offense = Copied(db, source, "tblOffense", "IncidID");
        m_people = Copied(db, source, "tblPeople", "IncidID");
        m_reportRows = {Copied(db, source, "tblEnclosure", "IncidID"), Copied(db, source, "tblReview", "IncidID")};
        m_property = Copied(db, source, "tblProperty", "OffenseID");
        m_personRows = {Copied(db, source, "tblPeopleArrest", "PersonID"),
                        Copied(db, source, "tblPeopleDescription", "PersonID"),
                        Copied(db, source, "tblPeopleOffense", "PersonID")};
        Group(m_offense, "OffenseID");
        Group(m_people, "PersonID");
        Group(m_property);
        for (const CopiedTable& rows : m_reportRows + m_personRows)
            Group(rows);
    }

    bool Run() {
        if (m_icr.fileTable.isEmpty())
            return false;
        QSqlQuery reports = Query("SELECT rowid, IncidID, ORI, IncidNo, ReportType, Author, ReceivedDate, "
                                  "ReceivedTime FROM " +
                                      FileTable(m_icr) + " ORDER BY rowid",
                                  {}, m_db);
        struct FileReport {
            qint64 rowid;
            QVariant id, ori, number, type, author, date, time;
        };
        QList<FileReport> all;
        while (reports.next())
            all.append({reports.value(0).toLongLong(), reports.value(1), reports.value(2), reports.value(3),
                        reports.value(4), reports.value(5), reports.value(6), reports.value(7)});
        reports.finish();
        if (all.isEmpty())
            return false;
        for (const FileReport& r : all) {
            Replace(r.ori, r.number, r.type, r.author, r.date, r.time);
            const qint64 incident = Append(m_icr, {}, r.rowid);
            m_added.insert(incident);
            for (const CopiedTable& rows : m_reportRows)
                AppendAll(rows, incident, r.id);
            ImportOffenses(incident, r.id);
            ImportPeople(incident, r.id);
        }
        return true;
    }

private:
    QString FileTable(const CopiedTable& copy) const { return m_source + "." + QuoteName(copy.fileTable); }

    // The file's table is read once, its rows grouped by their parent in the file (the file has no
    // index to find them by).
    void Group(const CopiedTable& copy, const QString& key = QString()) {
        if (copy.fileTable.isEmpty())
            return;
        QSqlQuery rows = Query("SELECT rowid, " + QuoteName(copy.parent) + ", " +
                                   (key.isEmpty() ? QStringLiteral("NULL") : QuoteName(key)) + " FROM " +
                                   FileTable(copy) + " ORDER BY rowid",
                               {}, m_db);
        QHash<QString, QList<FileRow>>& groups = m_groups[copy.table];
        while (rows.next()) {
            if (!rows.value(1).isNull())
                groups[rows.value(1).toString()].append({rows.value(0).toLongLong(), rows.value(2)});
        }
        rows.finish();
    }

    // The rows of the file's table under the file parent, in the file's order.
    QList<FileRow> FileRows(const CopiedTable& copy, const QVariant& fileParent) const {
        if (copy.fileTable.isEmpty() || fileParent.isNull())
            return {};
        return m_groups.value(copy.table).value(fileParent.toString());
    }

    // Appends the file row to the live table, the parent column taking `parent` where the table has
    // one; the row's new key.
    qint64 Append(const CopiedTable& copy, const QVariant& parent, qint64 rowid) {
        auto insert = m_inserts.find(copy.table);
        if (insert == m_inserts.end()) {
            QStringList columns = copy.columns;
            QString values = copy.columns.join(", ");
            if (!copy.parent.isEmpty()) {
                columns.prepend(QuoteName(copy.parent));
                values = copy.columns.isEmpty() ? "?" : "?, " + values;
            }
            QSqlQuery prepared(m_db);
            if (!prepared.prepare("INSERT INTO main." + QuoteName(copy.table) + " (" + columns.join(", ") +
                                  ") SELECT " + values + " FROM " + FileTable(copy) + " WHERE rowid = ?"))
                throw DbErrorFrom(prepared.lastError());
            insert = m_inserts.insert(copy.table, prepared);
        }
        int place = 0;
        if (!copy.parent.isEmpty())
            insert->bindValue(place++, parent);
        insert->bindValue(place, rowid);
        if (!insert->exec())
            throw DbErrorFrom(insert->lastError());
        return insert->lastInsertId().toLongLong();
    }

    void AppendAll(const CopiedTable& copy, qint64 parent, const QVariant& fileParent) {
        for (const FileRow& row : FileRows(copy, fileParent))
            Append(copy, parent, row.rowid);
    }

    void ImportOffenses(qint64 incident, const QVariant& fileIncident) {
        if (m_offense.fileTable.isEmpty())
            return;
        for (const FileRow& row : FileRows(m_offense, fileIncident)) {
            const qint64 offense = Append(m_offense, incident, row.rowid);
            AppendAll(m_property, offense, row.key);
        }
    }

    void ImportPeople(qint64 incident, const QVariant& fileIncident) {
        if (m_people.fileTable.isEmpty())
            return;
        QHash<qint64, qint64> newKeys;
        QList<qint64> people;
        for (const FileRow& row : FileRows(m_people, fileIncident)) {
            const qint64 person = Append(m_people, incident, row.rowid);
            newKeys.insert(row.key.toLongLong(), person);
            people.append(person);
            for (const CopiedTable& rows : m_personRows)
                AppendAll(rows, person, row.key);
        }
        if (!m_personRows.last().fileTable.isEmpty())
            RelinkOffenders(people, newKeys);
    }

    // A victim's ten links to the report's offenders, which came in under the file's keys: the new
    // key of that person of the same report, or nothing. Rows without a link stay as they came.
    void RelinkOffenders(const QList<qint64>& people, const QHash<qint64, qint64>& newKeys) {
        if (people.isEmpty())
            return;
        QStringList columns, sets;
        for (int n = 1; n <= 10; ++n) {
            columns << QString("Offender%1").arg(n, 2, 10, QChar('0'));
            sets << columns.last() + " = ?";
        }
        QVariantList ids;
        for (qint64 person : people)
            ids << person;
        QSqlQuery links =
            Query("SELECT rowid, " + columns.join(", ") + " FROM main.tblPeopleOffense WHERE PersonID IN (" +
                      QStringList(ids.size(), "?").join(", ") + ") ORDER BY rowid",
                  ids, m_db);
        QList<QVariantList> updates;
        while (links.next()) {
            QVariantList values;
            bool linked = false;
            for (int n = 1; n <= 10; ++n) {
                const QVariant link = links.value(n);
                linked = linked || !link.isNull();
                bool ok = false;
                const qint64 filePerson = link.toLongLong(&ok);
                values << (!link.isNull() && ok && newKeys.contains(filePerson) ? QVariant(newKeys[filePerson])
                                                                                : QVariant());
            }
            values << links.value(0);
            if (linked)
                updates.append(values);
        }
        links.finish();
        for (const QVariantList& values : updates)
            ExecuteSQL("UPDATE main.tblPeopleOffense SET " + sets.join(", ") + " WHERE rowid = ?", values, m_db);
    }

    // Text compared as the live column compares it; an empty value matches empty text and Null.
    static void MatchText(const QString& column, const QVariant& value, QStringList& where, QVariantList& binds) {
        const QString text = value.isNull() ? QString() : value.toString();
        if (text.isEmpty()) {
            where << "ifnull(" + column + ", '') = ''";
        } else {
            where << column + " = ?";
            binds << text;
        }
    }
    static void MatchValue(const QString& column, const QVariant& value, QStringList& where, QVariantList& binds) {
        if (value.isNull() || value.toString().isEmpty()) {
            where << column + " IS NULL";
        } else {
            where << column + " = ?";
            binds << value;
        }
    }

    // Deletes the live reports that the file report replaces, with all their rows.
    void Replace(const QVariant& ori, const QVariant& number, const QVariant& type, const QVariant& author,
                 const QVariant& date, const QVariant& time) {
        QStringList where;
        QVariantList binds;
        MatchText("ORI", ori, where, binds);
        MatchText("IncidNo", number, where, binds);
        MatchValue("ReportType", type, where, binds);
        const bool supplemental = !type.isNull() && type.toInt() == 2;
        if (supplemental) {
            MatchText("Author", author, where, binds);
            MatchValue("ReceivedDate", date, where, binds);
            MatchValue("ReceivedTime", time, where, binds);
        }
        QSqlQuery found =
            Query("SELECT IncidID FROM main.tblICR WHERE " + where.join(" AND ") + " ORDER BY IncidID", binds, m_db);
        QList<qint64> doomed;
        while (found.next()) {
            const qint64 id = found.value(0).toLongLong();
            if (supplemental && m_added.contains(id))
                continue;
            doomed.append(id);
            if (supplemental)
                break;
        }
        found.finish();
        for (qint64 id : doomed)
            DeleteIncidents("(?)", {id}, m_db);
    }

    QSqlDatabase m_db;
    QString m_source;
    CopiedTable m_icr, m_offense, m_people, m_property;
    QList<CopiedTable> m_reportRows, m_personRows;
    QSet<qint64> m_added;
    // Per live table: the file's rows by their file parent, and the prepared copy of one row.
    QHash<QString, QHash<QString, QList<FileRow>>> m_groups;
    QHash<QString, QSqlQuery> m_inserts;
};

} // namespace

bool ImportIcrs(const QSqlDatabase& db, const QString& source) {
    return IcrImport(db, source).Run();
}
