#pragma once
#include "exchange/ImportSource.h"

#include <QString>

// An earlier edition's database for the import tests: a SQLite file whose tables stand for the
// source's tables, read whole when a table is opened. A column's kind follows its declared type:
// CURRENCY an amount written as decimal text, DATETEXT a date and time ("YYYY-MM-DD HH:MM:SS" or
// "YYYY-MM-DD"), LONGTEXT a memo, INTEGER, SMALLINT and DOUBLE a number, anything else text. The
// hidden key vorna_rowid is none of its columns.
class SqliteSource : public ImportSource {
public:
    explicit SqliteSource(const QString& path);
    QStringList tables() const override;
    std::unique_ptr<ImportRows> rows(const QString& table) const override;

private:
    QString m_path;
};
