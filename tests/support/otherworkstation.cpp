/*
 * Each class names a test of this file to run in a child process and passes its task as one role
 * string. In the child, enter() yields that role; without one, as in an ordinary run of the suite,
 * the test skips itself. The child reports progress through say() and polls stopAsked() to learn
 * when to sign off.
 */
#include "support/otherworkstation.h"

#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/definedtables.h"
#include "core/data/tabledefs.h"
#include "core/security/session.h"
#include "core/security/workgroup.h"

#include <QThread>
#include <gtest/gtest.h>

OtherWorkstation::OtherWorkstation(const QString& programFolder, Work work)
    : ChildTest("OtherWorkstation.SignsOnAndWorks", programFolder, work == Work::Idle ? "idle" : "write") {}

TEST(OtherWorkstation, SignsOnAndWorks) {
    const auto role = ChildTest::enter();
    if (!role)
        GTEST_SKIP() << "run as a child process by tests of several workstations";
    SetBusyTimeout(200);
    // The definition is loaded before any log-in, as start-up loads it.
    ReadStructureData();
    if (*role == "idle") {
        OpenSession("admin", "");
        ChildTest::say("ready");
        while (!ChildTest::stopAsked())
            QThread::msleep(20);
        CloseSession();
        return;
    }
    int row = 0;
    // The stop is looked at only between sessions, so a session once opened goes through all its
    // 20 rows first.
    while (!ChildTest::stopAsked()) {
        try {
            OpenSession("admin", "");
        } catch (const AppError& e) {
            // Only kErrInUse leads to another try; on any other number ASSERT_EQ returns from the
            // test.
            ASSERT_EQ(e.number(), kErrInUse) << e.description().toStdString();
            continue;
        }
        for (int n = 0; n < 20; ++n) {
            const QString message = QString("row %1").arg(++row);
            ExecuteSQL("INSERT INTO COMMLOG (MESSAGE) VALUES (?)", {message});
            ChildTest::say(message);
            QThread::msleep(10);
        }
        CloseSession();
        // The pause leaves other processes a gap in which this one is signed off.
        QThread::msleep(30);
    }
}

AdministratorWorkstation::AdministratorWorkstation(const QString& programFolder, const QString& user,
                                                   const QString& group)
    : ChildTest("AdministratorWorkstation.ChangesAnAccount", programFolder, user + '\t' + group) {}

TEST(AdministratorWorkstation, ChangesAnAccount) {
    const auto role = ChildTest::enter();
    if (!role)
        GTEST_SKIP() << "run as a child process by tests of several workstations";
    ReadStructureData();
    // Without a group the role ends in its tab, as in "ann\t", so the second section is empty and
    // the user is dropped.
    const QString user = role->section('\t', 0, 0);
    const QString group = role->section('\t', 1);
    OpenSession("admin", "");
    if (group.isEmpty())
        gCatalog->DropUser(user);
    else
        gCatalog->LeaveGroup(user, group, DefinedTables());
    ChildTest::say("done");
    while (!ChildTest::stopAsked())
        QThread::msleep(20);
    CloseSession();
}
