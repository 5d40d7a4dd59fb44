/*
 * Turns a count of copied rows into sparse updates of the message line.
 */
#include "exchange/importprogress.h"
#include "core/ui/windowroutines.h"
#include "exchange/dosrules.h"

namespace {
QString Prefix(const QString& table) {
    return "Importing " + table + " data, please wait... ";
}
} // namespace

void ImportProgress::Start(const QString& table) {
    ShowStatus(Prefix(table) + "0%");
}

ImportProgress::ImportProgress(const QString& table, qint64 rows)
    : m_prefix(Prefix(table)), m_rows(rows), m_step(ProgressStep(int(rows))) {}

void ImportProgress::Row() {
    ++m_counter;
    // With 250 rows and a step of 2, row 3 passes 2 * 1 and shows 300 / 250 = 1%; row 5 passes 2 *
    // 2 and shows 2%.
    if (m_counter > m_step * m_report) {
        ShowStatus(m_prefix + " " + QString::number(m_counter * 100 / m_rows) + "%");
        ++m_report;
    }
}
