/*
 * Checks the text export of communication log and journal entries, once through the export dialog
 * and otherwise by calling the file writer or the line builder directly. The writer tests sign on,
 * export a date range and check the file on disk along with the status line. Where a file is
 * expected, it is compared byte for byte, so separators, escapes and the encoding all count.
 */
#include "exchangefixture.h"
#include "support/filebytes.h"
#include "support/modal.h"

#include "core/app/startup.h"
#include "exchange/PendroveTextFile.h"
#include "exchange/logutilities.h"

#include <QCheckBox>
#include <QFile>

namespace {

class PendroveFile : public ExchangeTest {};

TEST_F(PendroveFile, WritesTheFieldsOfEachEntryAsTheyAreStored) {
    SetDatePattern("12-17-2026");
    signOnAdmin();
    // The null UNIT_TO leaves two tildes side by side, and a tilde inside a field is written
    // unescaped. The pair \r\n comes out as the four characters \n\r, while a lone \n or \r stays
    // as it is. The euro sign has no Latin-1 byte and turns into a question mark.
    seed("COMMLOG", {"LOG_DATE", "LOG_TIME", "UNIT_TO", "UNIT_FR", "MESSAGE"},
         {{"2024-01-31", "1899-12-30 13:05:09", QVariant(), "U2", "A\r\nB"},
          {"2024-01-30", "1899-12-30 08:00:00", "T~1", "x\\y", QString("caf\u00e9 ~ a\nb\rc \u20ac")},
          {"2024-01-29", "1899-12-30 08:00:00", "OUT", "OUT", "before the range"}});
    const QString path = folder->file("CLN0001.txt");
    // The comparison of the whole file below fails if any of this old content survives.
    WriteBytes(path, "old");
    open(
        "frmUtExCL",
        [&](QWidget* d) {
            typeAndLeave(d, "txtAdd1_0", "20240130");
            d->findChild<QCheckBox*>("chkExportWeb")->setChecked(true);
            Modal::click(d, "cmdOK");
        },
        [&] {
            answerFile(path);
            answerMessage(true);
        });
    EXPECT_EQ(proposals, QStringList{"CLN0001.txt"});
    // The lines come in the order the query gives; no order is asked for.
    const QByteArray first("01-31-2024 13:05:09~~U2~A\\n\\rB~\r\n");
    const QByteArray second("01-30-2024 08:00:00~T~1~x\\y~caf\xe9 ~ a\nb\rc ?~\r\n");
    const QByteArray bytes = FileBytes(path);
    EXPECT_TRUE(bytes == first + second || bytes == second + first) << bytes.toStdString();
    EXPECT_EQ(status(), "Export complete.");
}

TEST_F(PendroveFile, AJournalLineHasFiveFieldsWithoutTheEntryCode) {
    signOnAdmin();
    seed("JOURNAL", {"JRN_DATE", "JRN_TIME", "ENTRY", "BCN", "SQN", "INCIDENT", "ACTION"},
         {{"2024-01-31", "1899-12-30 06:07:08", "XYZ", "B1", "S1", "I1\r\nI2", "A1\r\nA2"}});
    const QString path = folder->file("journal.txt");
    // Both ends of the range are inclusive, so a single day still finds its entry.
    EXPECT_EQ(WritePendroveFile(path, JournalKind(), QDate(2024, 1, 31), QDate(2024, 1, 31)), 1);
    EXPECT_EQ(FileBytes(path), QByteArray("01/31/2024 06:07:08~B1~S1~I1\\n\\rI2~A1\\n\\rA2~\r\n"));
    EXPECT_EQ(status(), " 1 records exported.");
}

TEST_F(PendroveFile, ARangeWithoutEntriesWritesNoFile) {
    signOnAdmin();
    const QString path = folder->file("none.txt");
    EXPECT_EQ(WritePendroveFile(path, CommLogKind(), QDate(2024, 1, 1), QDate(2024, 1, 31)), 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(status(), "0 records exported.");
}

TEST(PendroveLineTest, ANullDateOrTimeLeavesItsSideOfTheBlank) {
    // The flags run parallel to the field list, one per field.
    const QList<bool> marked{false, false, true};
    EXPECT_EQ(PendroveLine(QVariant(), "1899-12-30 10:00:00", {"A", QVariant(), "M"}, marked), " 10:00:00~A~~M~");
    EXPECT_EQ(PendroveLine("2024-01-31", QVariant(), {"A", "B", "M"}, marked), "01/31/2024 ~A~B~M~");
}

} // namespace
