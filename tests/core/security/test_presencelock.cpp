#include "support/childtest.h"
#include "support/programfolder.h"

#include "core/data/state.h"
#include "core/security/presencelock.h"

#include <QThread>
#include <sys/stat.h>

namespace {

using PresenceTest = ProgramTest;

mode_t Permissions(const QString& path) {
    struct stat status = {};
    EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &status), 0);
    return status.st_mode & 0777;
}

} // namespace

TEST_F(PresenceTest, TheFileIsMadeReadableAndWritableForEveryAccount) {
    const mode_t old = ::umask(077);
    PresenceLock lock;
    const bool joined = lock.join(folder->path());
    ::umask(old);
    ASSERT_TRUE(joined);
    EXPECT_EQ(Permissions(folder->file("presence.lck")), 0666u);
}

// The child run of the test below: joins the presence in the folder and stays until stopped.
TEST(PresenceChild, Joins) {
    if (!ChildTest::enter())
        GTEST_SKIP() << "run by PresenceTest.AnAccountThatMayOnlyReadTheFileStillJoins";
    PresenceLock lock;
    ASSERT_TRUE(lock.join(gAppPath));
    ChildTest::say("joined");
    while (!ChildTest::stopAsked())
        QThread::msleep(20);
}

TEST_F(PresenceTest, AnAccountThatMayOnlyReadTheFileStillJoins) {
    PresenceLock mine;
    ASSERT_TRUE(mine.join(folder->path()));
    mine.leave();
    ASSERT_EQ(::chmod(folder->file("presence.lck").toLocal8Bit().constData(), 0444), 0);
    ASSERT_EQ(::chmod(folder->path().toLocal8Bit().constData(), 0777), 0);
    {
        // Another account (or, run unprivileged, this one, which may no longer write the file).
        ChildTest other("PresenceChild.Joins", folder->path(), "", true);
        ASSERT_EQ(other.readLine(), "joined");
        EXPECT_FALSE(mine.tryExclusive(folder->path()));
    }
    EXPECT_TRUE(mine.tryExclusive(folder->path()));
}
