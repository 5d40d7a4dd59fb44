/*
 * Opens sample Jet 3 and Jet 4 databases through JetSource and pins down the values, column kinds
 * and error numbers it gives. Rows and Shown turn a table into one line of text per row, so that
 * both formats can be held against the same expected strings. Password and wrong-format cases work
 * on files written to a temporary folder, which leaves the samples untouched. The last test covers
 * the conversion of currency text by itself.
 */
#include "buildpaths.h"
#include "support/errorof.h"
#include "support/filebytes.h"

#include "exchange/JetSource.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Sample(const char* name) {
    return QString(VORNA_SOURCE_DIR) + "/tests/exchange/data/jet/" + name;
}

// A value as the file's export tool writes it: dates in full, currency with four decimals.
QString Shown(const QVariant& value, ImportKind kind) {
    // Null is tested before the kind, so it prints alike for every column and stays distinct from
    // empty text.
    if (value.isNull())
        return "<null>";
    // Decided by the column's kind, because the value is a plain integer of ten-thousandths: 35000
    // gives 3 and 5000, printed as 3.5000. The padding keeps zeros, so 35 becomes 0.0035.
    if (kind == ImportKind::Currency) {
        const qlonglong amount = value.toLongLong();
        return QString("%1.%2").arg(amount / 10000).arg(amount % 10000, 4, 10, QChar('0'));
    }
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "1" : "0";
    return value.toString();
}

// The cursor starts before the first row, so next() must succeed before a value is read; an empty
// table gives an empty list.
QStringList Rows(const ImportSource& source, const QString& table) {
    const std::unique_ptr<ImportRows> rows = source.rows(table);
    QStringList out;
    while (rows->next()) {
        QStringList values;
        for (int i = 0; i < rows->columns().size(); ++i)
            values << Shown(rows->value(i), rows->columns()[i].kind);
        out << values.join('|');
    }
    return out;
}

class JetSamples : public ::testing::TestWithParam<const char*> {};

TEST_P(JetSamples, ReadsEveryColumnTypeAsTheFileHoldsIt) {
    const JetSource source(Sample(GetParam()));
    for (const char* table : {"Table1", "Table2", "Table3", "Table4"})
        EXPECT_TRUE(source.tables().contains(table)) << table;

    // The Jet 4 file keeps its rows in the other order; sorted, they are the same.
    QStringList table1 = Rows(source, "table1");
    // The longer text sorts first because 'b' comes before '|' in character order, which puts
    // "abcdefg|" ahead of "a|b".
    table1.sort();
    EXPECT_EQ(table1, (QStringList{"abcdefg|hijklmnop|2|222|333333333|444.555|1974-09-21 00:00:00|3.5000|1",
                                   "a|b|0|0|0|0|1981-12-12 00:00:00|0.0000|0"}));
    const std::unique_ptr<ImportRows> first = source.rows("TABLE1");
    QList<ImportKind> kinds;
    for (const ImportColumn& column : first->columns())
        kinds << column.kind;
    using K = ImportKind;
    EXPECT_EQ(kinds,
              (QList<K>{K::Text, K::Text, K::Number, K::Number, K::Number, K::Number, K::Date, K::Currency, K::YesNo}));
    // The count is known before next() has been called.
    EXPECT_EQ(first->count(), 2);

    const std::unique_ptr<ImportRows> second = source.rows("Table2");
    // Columns are described even though the table has no rows to take them from.
    EXPECT_EQ(second->columns().size(), 89);
    EXPECT_EQ(second->count(), 0);
    EXPECT_FALSE(second->next());

    EXPECT_EQ(ErrorOf([&] { source.rows("tblReview"); }), 3078);
}

INSTANTIATE_TEST_SUITE_P(Formats, JetSamples, ::testing::Values("jet3-sample.mdb", "jet4-sample.mdb"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Yields jet3 and jet4; the full file names contain '-' and '.',
                             // which GoogleTest does not allow in test names.
                             return std::string(info.param).substr(0, 4);
                         });

TEST(JetSource, RefusesAFileWithAPasswordAndAFileOfAnotherKind) {
    QTemporaryDir dir;
    for (const char* sample : {"jet3-sample.mdb", "jet4-sample.mdb"}) {
        const QByteArray bytes = FileBytes(Sample(sample));
        // The baseline: the unaltered sample counts as having no password, so the error below
        // comes from the changed byte.
        EXPECT_FALSE(JetSource::HasPassword(bytes)) << sample;
        // A password changes the masked field: its first character, or a later one alone.
        for (int at : {0x42, 0x42 + 1, 0x42 + 4, 0x42 + 19}) {
            // A fresh copy each round keeps the change to one byte, and XOR with a nonzero value
            // is certain to alter it.
            QByteArray locked = bytes;
            locked[at] = char(locked[at] ^ 0x61);
            const QString path = dir.filePath("vornadb.mdb");
            WriteBytes(path, locked);
            EXPECT_EQ(ErrorOf([&] { JetSource source(path); }), 3031) << sample << " byte " << at;
        }
    }
    const QString text = dir.filePath("notes.mdb");
    // Different causes keep different numbers: 3343 for content that is no database, 3024 for a
    // file that does not exist, 3031 above for a password.
    WriteBytes(text, QByteArray(4096, 'x'));
    EXPECT_EQ(ErrorOf([&] { JetSource source(text); }), 3343);
    EXPECT_EQ(ErrorOf([&] { JetSource source(dir.filePath("missing.mdb")); }), 3024);
}

TEST(JetSource, CurrencyTextBecomesWholeTenThousandths) {
    // Halves round to the even neighbour: 0.00005 is 0.5 ten-thousandths and becomes 0, while
    // 0.00015 is 1.5 and becomes 2. Empty text gives a null value, not zero.
    const struct {
        const char* text;
        QVariant stored;
    } cases[] = {{"3.5000", 35000LL}, {"-0.0001", -1LL}, {"12", 120000LL},
                 {"0.00005", 0LL},    {"0.00015", 2LL},  {"", QVariant()}};
    for (const auto& c : cases)
        EXPECT_EQ(ImportCurrency(c.text), c.stored) << c.text;
    for (const char* bad : {"abc", "1.2.3", "$-1"})
        EXPECT_EQ(ErrorOf([&] { ImportCurrency(bad); }), 3421) << bad;
}

} // namespace
