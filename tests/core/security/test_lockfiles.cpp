#include "support/filebytes.h"
#include "support/programfolder.h"

#include "core/app/startup.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/lockfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>

namespace {

class LockFilesTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        gUserName = "BOB";
    }
    QByteArray icrLocks() const { return FileBytes(folder->file("icrlock.txt")); }
};

// The child run of the test below: adds lock lines P<id>-0 to P<id>-999 and removes every
// even-numbered one again after the next is added.
const char* const kFolderVariable = "VORNA_LOCKTEST_FOLDER";
const char* const kIdVariable = "VORNA_LOCKTEST_ID";

} // namespace

TEST_F(LockFilesTest, LockLinesAddCheckAndRemove) {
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
    LockRemove("123");
    EXPECT_EQ(icrLocks(), "7  from ANN\r\n");
    LockRemove("7");
    EXPECT_EQ(icrLocks(), "");

    LockPerAdd("55");
    EXPECT_EQ(FileBytes(folder->file("perlock.txt")), "55  from ANN\r\n");
    EXPECT_EQ(LockPerCheck("55"), "ANN");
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
    EXPECT_EQ(FileBytes(folder->file("qmxusers.txt")), "bob\r\nadmin\r\n");
    UserAdd("Ann");
    EXPECT_EQ(FileBytes(folder->file("qmxusers.txt")), "bob\r\nadmin\r\nann\r\n");
    EXPECT_EQ(UserCheck("ADMIN"), 1);
}

TEST(LockFilesChild, AddsAndRemovesLines) {
    const QByteArray folder = qgetenv(kFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by LockFilesTest.TwoWorkstationsLoseNoLine";
    SetProgramPaths(QString::fromLocal8Bit(folder));
    const QString id = QString::fromLocal8Bit(qgetenv(kIdVariable));
    gUserName = "WS" + id;
    for (int n = 0; n < 1000; ++n) {
        LockAdd(QString("P%1-%2").arg(id).arg(n));
        if (n % 2 == 1)
            LockRemove(QString("P%1-%2").arg(id).arg(n - 1));
    }
}

TEST_F(LockFilesTest, TwoWorkstationsLoseNoLine) {
    std::vector<std::unique_ptr<QProcess>> children;
    for (const char* id : {"1", "2"}) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolderVariable, folder->path());
        env.insert(kIdVariable, id);
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LockFilesChild.AddsAndRemovesLines"});
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(240000));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0);
    }
    QSet<QString> expected;
    for (const char* id : {"1", "2"}) {
        for (int n = 1; n < 1000; n += 2)
            expected.insert(QString("P%1-%2  from WS%1").arg(id).arg(n));
    }
    const QStringList lines = ReadTextLines(folder->file("icrlock.txt"));
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()), expected);
}
