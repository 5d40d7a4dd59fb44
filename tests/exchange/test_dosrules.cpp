/*
 * Checks the text cleaning and the time reading of the DOS import as plain functions, without
 * database or dialogs.
 */
#include "core/data/programdefaults.h"
#include "exchange/dosrules.h"

#include <gtest/gtest.h>

namespace {

// Character 236 with a line feed is the soft break. A blank that follows it is absorbed, but two
// breaks in a row leave two blanks.
TEST(DosRules, ImportCleanLeavesOneBlankForEachSoftLineBreak) {
    const QString brk = QString(QChar(236)) + "\n";
    const struct {
        QString text, cleaned;
    } cases[] = {
        {"ab" + brk + "cd", "ab cd"},         {"ab" + brk + " cd", "ab cd"},
        {"a" + brk + brk + "b", "a  b"},      {"Call" + brk + "back  ", "Call back"},
        {"end" + QString(QChar(236)), "end"}, {"  \tkeeps tabs\t ", "\tkeeps tabs\t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportClean(c.text), c.cleaned) << c.text.toStdString();
}

// A fifth digit alone is ignored, so 09301 reads as 9:30. Midnight written as 2400 becomes
// 23:59:59, and 240001 is already Null.
TEST(DosRules, DosTimesReadAsHoursMinutesAndSixDigitSeconds) {
    const struct {
        const char* text;
        QVariant stored;
    } cases[] = {
        {"0930", TimeToStored(QTime(9, 30))},
        {"093015", TimeToStored(QTime(9, 30, 15))},
        {"09301", TimeToStored(QTime(9, 30))},
        {"2400", TimeToStored(QTime(23, 59, 59))},
        {"240000", TimeToStored(QTime(23, 59, 59))},
        {"240001", QVariant()},
        {"2500", QVariant()},
        {"0960", QVariant()},
        {"ab12", QVariant()},
        {"9", QVariant()},
        {"", QVariant()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DosTime(c.text), c.stored) << c.text;
}

} // namespace
