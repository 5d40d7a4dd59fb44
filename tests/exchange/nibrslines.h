#pragma once
// The rows and the writer that the NIBRS segment tests share.
#include "core/data/apperror.h"
#include "exchange/nibrswriter.h"

#include <gtest/gtest.h>

const NibrsLookups kLookups{{{"13A", "A"}, {"220", "A"}, {"35A", "A"}, {"90Z", "B"}, {"XXX", "C"}},
                            {{"51", "2031-05-01"}, {"52", ""}},
                            {{"5", "20"}, {"17", "14"}, {"9", "xy"}},
                            {{"2", "b"}, {"7", "x"}, {"8", "XY"}}};

// Every field of the report differs from its neighbours; the ORI has its full nine characters.
const NibrsRow kReport{{"IncidID", "41"},
                       {"ORI", "VA0123456"},
                       {"IncidNo", "24-000117"},
                       {"ReportType", "1"},
                       {"StartDate", "2031-05-04"},
                       {"StartTime", "1899-12-30 23:40:00"},
                       {"ReceivedDate", "2031-05-05"},
                       {"Cleared", "3"},
                       {"ClearedDate", "2031-05-20"}};

const QString kHead = "06"
                      "2031"
                      "    "
                      "VA0123456"
                      "24-000117   ";

inline NibrsRow With(NibrsRow row, const NibrsRow& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

inline NibrsRow Offense(const QString& no, const QString& code, const NibrsRow& more = {}) {
    return With({{"OffenseID", QString::number(900 + no.toInt())}, {"OffenseNo", no}, {"OffenseCode", code}}, more);
}

// The lines that the writers give, without their line ends, and the errors and notes they report.
struct Written {
    QStringList lines;
    QStringList errors; // tag, number and description
    QStringList notes;
};

template <class F> Written Write(F&& writers) {
    Written written;
    const NibrsWriter writer(
        "06", "2031", kLookups,
        [&](const QString& tag) {
            try {
                throw;
            } catch (const AppError& e) {
                written.errors << tag + " " + QString::number(e.number()) + " " + e.description();
            }
        },
        [&](const QString& note) { written.notes << note; });
    QByteArray out;
    writers(writer, out);
    EXPECT_TRUE(out.isEmpty() || out.endsWith("\r\n"));
    written.lines = QString::fromLatin1(out).split("\r\n", Qt::SkipEmptyParts);
    return written;
}
