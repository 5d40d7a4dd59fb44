#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The data of an earlier edition as the imports read it: a set of tables, each with its columns
// (a name and a kind) and its rows in the order the source keeps them. The imports read every
// source through this interface only.

enum class ImportKind { Text, Number, Date, YesNo, Memo, Currency };

struct ImportColumn {
    QString name;
    ImportKind kind = ImportKind::Text;
};

// The rows of one table, read from the first to the last.
class ImportRows {
public:
    virtual ~ImportRows() = default;
    virtual const QList<ImportColumn>& columns() const = 0;
    // The number of rows that next() gives.
    virtual int count() const = 0;
    // Moves to the next row; false after the last.
    virtual bool next() = 0;
    // A value of the current row: Null, or text, a number (an exact decimal as its text), a QDate or
    // QDateTime, a bool, or an amount of money as whole ten-thousandths, by the column's kind.
    virtual QVariant value(int column) const = 0;

    // The position of a column, its name compared without regard to case; -1 when there is none.
    int indexOf(const QString& name) const;
};

// An amount of money from its decimal text ("-3.5000", "12"): whole ten-thousandths, digits past the
// fourth decimal rounded half to even; Null for empty text. AppError for text that is no amount.
QVariant ImportCurrency(const QString& decimalText);

class ImportSource {
public:
    virtual ~ImportSource() = default;
    // The names of the tables, as the source spells them.
    virtual QStringList tables() const = 0;
    // Opens a table (its name compared without regard to case); AppError when there is none or it
    // cannot be read.
    virtual std::unique_ptr<ImportRows> rows(const QString& table) const = 0;
};
