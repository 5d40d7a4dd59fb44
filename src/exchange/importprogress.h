#pragma once
#include <QString>

// The progress of an import's copy of one table on the message line: "Importing T data, please
// wait... 0%" as it starts, then, as a row past each hundredth of the rows (rounded half to even,
// at least one row) is copied, the percentage copied so far after one more blank.
class ImportProgress {
public:
    static void Start(const QString& table);

    ImportProgress(const QString& table, qint64 rows);
    // Counts the row about to be copied.
    void Row();

private:
    QString m_prefix;
    qint64 m_rows;
    qint64 m_step;
    qint64 m_counter = 0;
    qint64 m_report = 1;
};
