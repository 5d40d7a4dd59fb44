/*
 * These tests cover the shared text files that record who holds a record and who is signed on. A
 * lock line is the key, two spaces, "from" and the user name; the sign-on file has one lower-case
 * name a line. Much is compared byte for byte, so spacing and line ends count. Two tests start
 * LockFilesChild tests as separate processes on the same folder, so that workstations really
 * compete for one file.
 */
#include "support/childtest.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/lockfiles.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QThread>
#include <memory>
#include <vector>

namespace {

class LockFilesTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The lock functions write this name after "from". A test changes it to act as another
        // user.
        gUserName = "BOB";
    }
    QByteArray icrLocks() const { return FileBytes(folder->file("icrlock.txt")); }
};

constexpr int kChildLines = 60;

} // namespace

TEST_F(LockFilesTest, LockLinesAddCheckAndRemove) {
    // The blanks around the key are trimmed before it is written, so the later check for "123"
    // finds it.
    LockAdd(" 123 ");
    EXPECT_EQ(icrLocks(), "123  from BOB\r\n");
    EXPECT_EQ(LockCheck("123"), "BOB");
    EXPECT_EQ(LockCheck("12"), ""); // keys are compared whole
    gUserName = "ANN";
    LockAdd("123");
    LockAdd("7");
    EXPECT_EQ(LockCheck("123"), "BOB"); // the first holder
    LockRemove("99");
    EXPECT_EQ(icrLocks(), "123  from BOB\r\n123  from ANN\r\n7  from ANN\r\n");
    // Removal goes by key and not by holder: called as ANN, it takes out BOB's line for 123 as
    // well as her own.
    LockRemove("123");
    EXPECT_EQ(icrLocks(), "7  from ANN\r\n");
    LockRemove("7");
    EXPECT_EQ(icrLocks(), "");

    LockPerAdd("55");
    EXPECT_EQ(FileBytes(folder->file("perlock.txt")), "55  from ANN\r\n");
    EXPECT_EQ(LockPerCheck("55"), "ANN");
    // The two kinds of record have separate files, so the same key in perlock.txt does not lock a
    // report.
    EXPECT_EQ(LockCheck("55"), "");
    LockPerRemove("55");
    EXPECT_EQ(LockPerCheck("55"), "");
}

TEST_F(LockFilesTest, MissingFilesAnswerNothingAndStayMissing) {
    EXPECT_EQ(LockCheck("1"), "");
    EXPECT_EQ(LockPerCheck("1"), "");
    EXPECT_EQ(UserCheck("admin"), 0);
    LockRemove("1");
    LockPerRemove("1");
    UserRemove("admin");
    for (const char* name : {"icrlock.txt", "perlock.txt", "qmxusers.txt"})
        EXPECT_FALSE(QFile::exists(folder->file(name))) << name;
}

TEST_F(LockFilesTest, SignedOnUsersCountWithoutRegardToCase) {
    UserAdd("ADMIN");
    WriteTextLines(folder->file("qmxusers.txt"), {"admin", "BOB", "ADMIN"});
    EXPECT_EQ(UserCheck("Admin"), 2);
    UserRemove("admin"); // one line only
    // The first matching line goes, and the rest are written back in lower case: BOB becomes bob,
    // and the second ADMIN stays as admin.
    EXPECT_EQ(FileBytes(folder->file("qmxusers.txt")), "bob\r\nadmin\r\n");
    UserAdd("Ann");
    EXPECT_EQ(FileBytes(folder->file("qmxusers.txt")), "bob\r\nadmin\r\nann\r\n");
    EXPECT_EQ(UserCheck("ADMIN"), 1);
}

// The report names the full disk.
TEST_F(LockFilesTest, AChangeThatDoesNotFitOnTheDiskIsReportedAndLeavesTheFileAsItWas) {
    struct Case {
        const char* file;
        const char* tag;
        std::function<void()> change;
        int room;  // bytes a file may have beyond the size of the file before the change
        int lines; // lines after the change when there is room
    };
    // Twenty lines like "1000  from ANN" with CR LF take 16 bytes each, 320 in all. Two bytes of
    // room are too few for any added line. Removing one leaves 304 bytes to write, so the limit
    // must lie below that for a removal to fail: 320 - 150 is 170. The last case leaves 10 bytes.
    const Case cases[] = {{"icrlock.txt", "ModICR - LockAdd", [] { LockAdd("123"); }, 2, 21},
                          {"perlock.txt", "ICR - LockPerAdd", [] { LockPerAdd("123"); }, 2, 21},
                          {"qmxusers.txt", "ModICR - UserAdd", [] { UserAdd("BOB"); }, 2, 21},
                          {"icrlock.txt", "ModICR - LockRemove", [] { LockRemove("1000"); }, -150, 19},
                          // No room even for the lock file beside it.
                          {"qmxusers.txt", "ModICR - UserAdd", [] { UserAdd("BOB"); }, -310, 21}};
    for (const Case& c : cases) {
        QStringList lines;
        for (int n = 0; n < 20; ++n)
            lines.append(QString("%1  from ANN").arg(1000 + n));
        WriteTextLines(folder->file(c.file), lines);
        const QByteArray before = FileBytes(folder->file(c.file));
        QString report;
        Modal::next([&](QWidget* d) {
            report = qobject_cast<QMessageBox*>(d)->text();
            Modal::click(d, "OK");
        });
        {
            // The limit lasts for this block only, so the checks and the second attempt below run
            // with room again.
            const FileSizeLimit full(before.size() + c.room);
            c.change();
        }
        // Without this the report could be empty because no box came up, and the unused answer
        // would be left for the next case.
        ASSERT_TRUE(Modal::allDone()) << c.tag;
        EXPECT_TRUE(report.startsWith("Disk full: there is no room left on the disk to write " +
                                      QDir::toNativeSeparators(folder->file(c.file))))
            << report.toStdString();
        EXPECT_TRUE(report.contains("Error number: 61") && report.contains(c.tag)) << report.toStdString();
        EXPECT_EQ(FileBytes(folder->file(c.file)), before) << c.tag;
        // The same change must now succeed, which shows that the failed attempt left nothing
        // behind that blocks the file. Twenty lines become 21 or 19.
        c.change();
        EXPECT_EQ(ReadTextLines(folder->file(c.file)).size(), c.lines) << c.tag;
    }
}

// The child run of the test below: adds lock lines P<id>-0 to P<id>-59 and removes every
// even-numbered one again after the next is added.
TEST(LockFilesChild, AddsAndRemovesLines) {
    // In an ordinary run of the test program there is no id, and the test is skipped.
    const auto id = ChildTest::enter();
    if (!id)
        GTEST_SKIP() << "run by LockFilesTest.TwoWorkstationsLoseNoLine";
    gUserName = "WS" + *id;
    for (int n = 0; n < kChildLines; ++n) {
        LockAdd(QString("P%1-%2").arg(*id).arg(n));
        if (n % 2 == 1)
            LockRemove(QString("P%1-%2").arg(*id).arg(n - 1));
    }
}

TEST_F(LockFilesTest, TwoWorkstationsLoseNoLine) {
    {
        ChildTest first("LockFilesChild.AddsAndRemovesLines", folder->path(), "1");
        ChildTest second("LockFilesChild.AddsAndRemovesLines", folder->path(), "2");
    }
    QStringList expected;
    for (const char* id : {"1", "2"}) {
        for (int n = 1; n < kChildLines; n += 2)
            expected.append(QString("P%1-%2  from WS%1").arg(id).arg(n));
    }
    // The children's lines interleave differently from run to run, so both lists are sorted before
    // they are compared. A line lost when one child overwrites the other's change would be missing
    // from the 60.
    QStringList lines = ReadTextLines(folder->file("icrlock.txt"));
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST_F(LockFilesTest, AReportLineIsTakenOnlyWhenFreeAndGoesWithItsScope) {
    WriteTextLines(folder->file("icrlock.txt"), {"7  from ANN"});
    {
        // ANN already holds record 7, so this object adds no line, and its end must not remove
        // hers.
        const IcrLockLine held("7");
        EXPECT_TRUE(held.heldElsewhere());
        EXPECT_EQ(held.holder(), "ANN");
        const IcrLockLine mine(" 12 ");
        EXPECT_FALSE(mine.heldElsewhere());
        EXPECT_EQ(icrLocks(), "7  from ANN\r\n12  from BOB\r\n");
    }
    EXPECT_EQ(icrLocks(), "7  from ANN\r\n") << "only the line taken goes";
}

// The child run of the test below: takes the lines of the keys 0 to 59 in the file of its role's
// letter (I icrlock.txt, P perlock.txt), says each key it took and then "done", and holds them
// until it is stopped.
TEST(LockFilesChild, TakesLines) {
    // The role is the file's letter and the child's number, such as "P2", which also makes the
    // user names of the two children differ.
    const auto role = ChildTest::enter();
    if (!role)
        GTEST_SKIP() << "run by LockFilesTest.TwoWorkstationsNeverTakeOneRecord";
    gUserName = "WS" + *role;
    const auto file = role->startsWith('P') ? RecordLockLine::File::Person : RecordLockLine::File::Icr;
    // A line is given up when its object is destroyed, so the vector keeps them all alive until
    // the child is told to stop.
    std::vector<std::unique_ptr<RecordLockLine>> lines;
    for (int n = 0; n < kChildLines; ++n) {
        lines.push_back(std::make_unique<RecordLockLine>(file, QString::number(n)));
        if (!lines.back()->heldElsewhere())
            ChildTest::say(QString::number(n));
    }
    ChildTest::say("done");
    // A child that ended early would free its keys, and the slower one could then rightly take
    // them too. The parent would see one key twice without any fault.
    while (!ChildTest::stopAsked())
        QThread::msleep(20);
}

TEST_F(LockFilesTest, TwoWorkstationsNeverTakeOneRecord) {
    for (const auto& [letter, file] : {std::pair{"I", "icrlock.txt"}, {"P", "perlock.txt"}}) {
        SCOPED_TRACE(file);
        QStringList taken;
        {
            ChildTest first("LockFilesChild.TakesLines", folder->path(), letter + QString("1"));
            ChildTest second("LockFilesChild.TakesLines", folder->path(), letter + QString("2"));
            for (ChildTest* child : {&first, &second}) {
                // An empty line ends the loop as well as "done", so the test does not depend on
                // the child getting that far.
                for (QString line = child->readLine(); !line.isEmpty() && line != "done"; line = child->readLine())
                    taken << line;
            }
            // Both children still hold their lines at this point. The file must have 60 lines, one
            // for each key, and not 120.
            EXPECT_EQ(ReadTextLines(folder->file(file)).size(), kChildLines);
        }
        // Sorted as numbers to match the counting order of the expected list; as text, "10" would
        // come before "2".
        std::sort(taken.begin(), taken.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QStringList every;
        for (int n = 0; n < kChildLines; ++n)
            every << QString::number(n);
        // One comparison catches both faults: a key taken by both children appears twice, and a
        // key taken by neither is missing.
        EXPECT_EQ(taken, every) << "each record taken by exactly one workstation";
        EXPECT_EQ(ReadTextLines(folder->file(file)), QStringList()) << "each line goes with its holder";
    }
}
