/*
 * Covers adding a report from the list: the next free number is worked out from gUIC and the year,
 * the row is stored, and the editor is called while the user's line stands in the lock file. The
 * tests check the stored columns, the globals that an add fills in and the mark arrays, then the
 * two ways an add is refused: no serial left, or a database locked by another writer. The last two
 * tests work as a pair. The parent starts this same executable twice, and each child process adds
 * a hundred rows to the one shared database.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/data/textfile.h"
#include "core/security/sitedata.h"
#include "icr/list/addreport.h"
#include "icr/list/frmICR.h"
#include "icr/list/icrnumbering.h"
#include "print/printstate.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

namespace {

class IcrAdd : public IcrListTest {
protected:
    // A column of the one stored report with that number.
    QVariant stored(const QString& incidNo, const QString& column) {
        // Stays an invalid QVariant if the query fails or finds no row, and that also counts as
        // null. A test for null therefore needs another check that the row exists.
        QVariant value;
        {
            // The inner block destroys the query and the connection handle before CloseConnection,
            // because Qt expects neither to be alive when a connection is removed.
            const QSqlDatabase db = OpenConnection("read", gDbPath);
            // A column name cannot be a bound parameter, so it is joined into the statement while
            // the number is bound.
            QSqlQuery q = PrepareBound(db, "SELECT " + column + " FROM tblICR WHERE IncidNo = ?", {incidNo});
            if (q.exec() && q.next())
                value = q.value(0);
        }
        CloseConnection("read");
        return value;
    }
};

TEST_F(IcrAdd, StoresTheNewReportAndOpensTheEditorUnderItsLock) {
    addAccount("longusername");
    signOnAs("longusername");
    // Emptied so that the check on gORI further down shows that the add filled it in.
    gORI.clear();
    // A number is two digits of the year, five characters of the site and five of the serial: 24,
    // 00012, 00007. The highest serial for 24 and 00012 is 12, so the add must give 240001200013;
    // the serial 50 belongs to year 23 and must not count.
    const qint64 marked = seed("tblICR", {{"IncidNo", "240001200007"}});
    seed("tblICR", {{"IncidNo", "240001200012"}});
    seed("tblICR", {{"IncidNo", "230001200050"}}); // last year's
    frmICR* w = openList();
    // The marks end below the new report's key.
    gICRMarks.assign(size_t(marked) + 1, false);
    // Copied before the mark is set, so the two arrays differ and a mix-up between them would
    // show.
    gICRQueryMarks = gICRMarks;
    gICRMarks[marked] = true;

    click(w, "cmdAdd");
    ASSERT_EQ(editorCalls.size(), 1);
    const EditorCall call = editorCalls[0];
    EXPECT_EQ(call.mode, 1);
    EXPECT_EQ(call.incidNo, "240001200013");
    // The author is the upper-case user name cut to seven characters, while the lock line carries
    // the full name.
    EXPECT_EQ(call.author, "LONGUSE");
    EXPECT_TRUE(call.scaleMode);
    EXPECT_TRUE(call.editable);
    EXPECT_EQ(call.lockLines, QStringList{QString::number(call.incidId) + "  from LONGUSERNAME"});
    // The lock line and the scale mode last just as long as the editor call: both were seen during
    // it and are gone after it.
    EXPECT_EQ(ReadTextLines(lockFile()), QStringList());
    EXPECT_FALSE(gICRScaleMode);

    // Received and begun now, to the minute that the editor shows.
    const QList<std::pair<QString, QVariant>> values = {{"IncidID", call.incidId},
                                                        {"ORI", "ORI"},
                                                        {"ReportType", 1},
                                                        {"ReceivedDate", "2024-03-05"},
                                                        {"ReceivedTime", "1899-12-30 10:20:00"},
                                                        {"StartDate", "2024-03-05"},
                                                        {"StartTime", "1899-12-30 10:20:00"},
                                                        {"US", 1},
                                                        {"IncidentStatus", 1},
                                                        {"Cleared", 6},
                                                        {"Author", "LONGUSE"}};
    // Compared as text, so that a number and its stored form match whatever type the driver
    // returns. Times carry the day 1899-12-30, the zero day of OLE dates.
    for (const auto& [column, value] : values)
        EXPECT_EQ(stored("240001200013", column).toString(), value.toString()) << column.toStdString();
    EXPECT_TRUE(stored("240001200013", "Password").isNull());
    EXPECT_EQ(gORI, "ORI");
    EXPECT_EQ(gUIC, "00012");

    // The marks are indexed by IncidID and leave room for 1000 ids beyond the new one: an id of 4
    // gives 1005 entries, 0 to 1004.
    EXPECT_EQ(gICRMarks.size(), size_t(call.incidId) + 1001);
    EXPECT_EQ(gICRQueryMarks.size(), gICRMarks.size());
    EXPECT_TRUE(gICRMarks[marked]);
    // The new report is current, at the end of the list until the list is read again.
    EXPECT_EQ(shown(w, 1).last(), "240001200013");
    // Rows count from zero, so the fourth row, after the three seeded reports, is 3.
    EXPECT_EQ(w->grid()->currentIndex().row(), 3);
}

TEST_F(IcrAdd, StoresNothingWhenTheSerialsOfTheYearAreUsedUp) {
    signOnAs("admin");
    // 99999 is the last serial that fits in five digits.
    seed("tblICR", {{"IncidNo", "240001299999"}});
    frmICR* w = openList();
    // The answer is queued before the click, since the click does not return until the modal
    // message is closed.
    answerError();
    click(w, "cmdAdd");
    ASSERT_TRUE(Modal::allDone());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Error funtion: ModICR - GetIncidentNo")) << errors[0].toStdString();
    EXPECT_TRUE(editorCalls.isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM tblICR"), 1);
    EXPECT_EQ(shown(w, 1), QStringList{"240001299999"});
}

TEST_F(IcrAdd, LockedDatabaseIsTriedAgainThenTold) {
    // A short wait lets the attempts fail quickly. The normal timeout is put back before the first
    // ASSERT, which would leave the test early and pass the short one on.
    SetBusyTimeout(50);
    signOnAs("admin");
    frmICR* w = openList();
    {
        const QSqlDatabase other = OpenConnection("other", gDbPath);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, before anything is written, so the
        // add cannot store its row until the ROLLBACK.
        ExecuteSQL("BEGIN IMMEDIATE", {}, other);
        answer();
        click(w, "cmdAdd");
        ExecuteSQL("ROLLBACK", {}, other);
    }
    CloseConnection("other");
    SetBusyTimeout(kBusyTimeoutMs);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "Unable to add records at this time.  \r\nPlease see your system administrator.");
    EXPECT_EQ(messages[0].title, "Data Alert");
    EXPECT_TRUE(editorCalls.isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM tblICR"), 0);
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);
}

TEST_F(IcrAdd, NextNumberOfTheSiteAndYear) {
    signOnAs("admin");
    struct Case {
        QStringList stored;
        QString uic, next;
    };
    // In the second case year 23 and site 00013 are passed over, so 12 leads to 13. In the last,
    // the stored N4567 matches the site n4567 despite the letter case, and the new number takes
    // the case of gUIC.
    const Case cases[] = {
        {{}, "12", "240001200001"},
        {{"240001200007", "240001200012", "230001200050", "240001300099"}, "12", "240001200013"},
        {{"24000120012A"}, "12", "240001200013"}, // a serial read by its leading digits
        {{"240001200003"}, "00012", "240001200004"},
        {{"24N456700099"}, "n4567", "24n456700100"},
    };
    for (const Case& c : cases) {
        ExecuteSQL("DELETE FROM tblICR");
        for (const QString& number : c.stored)
            ExecuteSQL("INSERT INTO tblICR (IncidNo) VALUES (?)", {number});
        gUIC = c.uic;
        EXPECT_EQ(GetIncidentNo(), c.next) << c.stored.join(',').toStdString();
        // GetIncidentNo also leaves gUIC padded with zeros to five characters: 12 becomes 00012.
        EXPECT_EQ(gUIC, c.uic.rightJustified(5, '0'));
    }
}

// A workstation adding reports through the list's routine to the database named by VORNA_ICR_DB.
TEST(IcrAddChild, AddsReports) {
    const QString path = qEnvironmentVariable("VORNA_ICR_DB");
    // In an ordinary run the variable is unset and the test is skipped; the parent test sets it
    // for its children.
    if (path.isEmpty())
        GTEST_SKIP() << "run by IcrAdd.TwoWorkstationsNeverStoreOneNumber";
    OpenSharedConnection(path);
    // There is no sign-on in the child, so the globals that the numbering and the row need are set
    // by hand.
    gUIC = "12";
    gORI = "N0001";
    gUserName = qEnvironmentVariable("VORNA_ICR_USER");
    {
        // The block ends the recordset before its shared connection is closed.
        Recordset rs("SELECT * FROM tblICR");
        for (int n = 0; n < 100; ++n) {
            QString incidNo;
            ASSERT_TRUE(AddReportRow(rs, incidNo));
            // The recordset must stand on the new row after the add. A failed ASSERT gives the
            // process a nonzero exit code, which the parent checks.
            ASSERT_EQ(rs.field("IncidNo").toString(), incidNo);
        }
    }
    CloseSharedConnection();
}

TEST_F(IcrAdd, TwoWorkstationsNeverStoreOneNumber) {
    QList<QProcess*> stations;
    for (const char* user : {"ONE", "TWO"}) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORNA_ICR_DB", gDbPath);
        env.insert("VORNA_ICR_USER", user);
        p->setProcessEnvironment(env);
        // Errors of a child go straight to this process's error output, while its standard output
        // is kept for the failure message below.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Both children are started before either is waited for, so that their adds can overlap.
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=IcrAddChild.AddsReports"});
        stations << p;
    }
    for (QProcess* p : stations) {
        EXPECT_TRUE(p->waitForFinished(100000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
        delete p;
    }
    // The children number by the system date, so the expected prefix is built from today and not
    // from a fixed day.
    const QString prefix = IncidentNumberPrefix(QDate::currentDate(), "12");
    QStringList numbers;
    {
        const QSqlDatabase db = OpenConnection("read", gDbPath);
        QSqlQuery q(db);
        q.exec("SELECT IncidNo FROM tblICR ORDER BY IncidNo");
        while (q.next())
            numbers << q.value(0).toString();
    }
    CloseConnection("read");
    QStringList expected;
    for (int serial = 1; serial <= 200; ++serial)
        expected << prefix + QString::number(serial).rightJustified(5, '0');
    // Equality with the serials 1 to 200 rules out duplicates, gaps and lost rows in one
    // comparison.
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(count("SELECT count(*) FROM tblICR WHERE Author = 'ONE'"), 100);
}

} // namespace
