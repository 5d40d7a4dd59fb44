// A sign-on checks every page of the database unless the file is as the last clean end of a
// session left it once its pages passed the check there.
#include "support/errorof.h"
#include "support/filebytes.h"
#include "support/filequery.h"
#include "support/signedon.h"

#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/state.h"
#include "core/security/cleanend.h"
#include "core/security/session.h"

#include <QFile>

namespace {

class CleanEnd : public SignedOnTest {
protected:
    void SetUp() override {
        SignedOnTest::SetUp();
        QueryFile(gDbPath,
                  "WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < 3000) "
                  "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) SELECT '2024-01-30', printf('entry %0200d', x) FROM i");
    }
    void TearDown() override {
        CloseSession();
        SignedOnTest::TearDown();
    }

    // Writes over a page of the log's entries in the middle of the file.
    void damageTheLog() {
        const QStringList pages = QueryFile(gDbPath, "SELECT pageno, pgsize FROM dbstat WHERE name = 'COMMLOG' AND "
                                                     "pagetype = 'leaf' ORDER BY pageno")
                                      .rows;
        const QStringList page = pages.value(pages.size() / 2).split('|');
        const int size = page.value(1).toInt();
        QByteArray bytes = FileBytes(gDbPath);
        bytes.replace((page.value(0).toLongLong() - 1) * size, size, QByteArray(size, '\xff'));
        WriteBytes(gDbPath, bytes);
    }

    // Signs on and off again, as a start and a clean end of the program do.
    void session() {
        OpenSession("admin", "");
        CloseSession();
    }

    int signOnError() {
        try {
            OpenSession("admin", "");
        } catch (const AppError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(CleanEnd, AFileUntouchedSinceACleanEndIsKnownAsSuchAndAnyChangeIsNot) {
    EXPECT_FALSE(UntouchedSinceCleanEnd());
    session();
    EXPECT_TRUE(UntouchedSinceCleanEnd());

    QFile::copy(gDbPath, gDbPath + "-journal");
    EXPECT_FALSE(UntouchedSinceCleanEnd()) << "a journal beside the file";
    QFile::remove(gDbPath + "-journal");
    EXPECT_TRUE(UntouchedSinceCleanEnd());

    QueryFile(gDbPath, "UPDATE COMMLOG SET MESSAGE = 'changed' WHERE MESSAGE LIKE '%0001'");
    EXPECT_FALSE(UntouchedSinceCleanEnd()) << "a write of another program";
    session();
    const QByteArray bytes = FileBytes(gDbPath);
    QFile::remove(gDbPath);
    WriteBytes(gDbPath, bytes);
    EXPECT_FALSE(UntouchedSinceCleanEnd()) << "a copy of the same bytes";
}

TEST_F(CleanEnd, ADamageAfterTheCleanEndIsFoundAtTheSignOn) {
    session();
    damageTheLog();
    EXPECT_EQ(signOnError(), kErrCorrupt);
}

TEST_F(CleanEnd, ADamageDuringTheSessionIsFoundAtItsEndAndAtTheNextSignOn) {
    OpenSession("admin", "");
    damageTheLog();
    CloseSession();
    EXPECT_FALSE(UntouchedSinceCleanEnd());
    EXPECT_EQ(signOnError(), kErrCorrupt);
}

} // namespace
