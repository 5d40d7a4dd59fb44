/*
 * Sets up a program folder with a database and a workgroup file but nobody signed on, then lets a
 * test add accounts and sign on through the log-in window. Accounts are made over a separate
 * administrator workgroup, while logIn opens the program's own session, which signOff ends.
 */
#include "support/signedon.h"
#include "support/filequery.h"

#include "core/app/frmMDIMain.h"
#include "core/app/frmPass.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/security/presencelock.h"
#include "core/security/workgroup.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

void SignedOnTest::SetUp() {
    ProgramTest::SetUp();
    // QFile::copy does not overwrite, so this also fails when the target already exists.
    ASSERT_TRUE(QFile::copy(folder->file("stru2000.mdb"), gDbPath));
    ASSERT_TRUE(QFile::copy(folder->file("TRELKAN0.MDW"), folder->file("trelkano.mdw")));
    ReadStructureData();
    gLoginName.clear();
    gUserName.clear();
    gIsAdmin = gIsAdminAccount = false;
}

void SignedOnTest::TearDown() {
    // The session and the administrator's workgroup are let go before the base class removes the
    // folder that holds their files.
    signOff();
    m_administrator.reset();
    ProgramTest::TearDown();
}

Workgroup& SignedOnTest::administrator() {
    // Opened at the first call and then kept until TearDown, so a test that needs no accounts
    // never signs on here.
    if (!m_administrator) {
        m_administrator = std::make_unique<Workgroup>(folder->file("trelkano.mdw"));
        m_administrator->SignOn("admin", "");
    }
    return *m_administrator;
}

void SignedOnTest::addUser(const QString& name, const QStringList& groups) {
    administrator().AddUser(name, "1");
    // With the groups {"Sales"} the user joins Users first and then Sales.
    for (const QString& group : QStringList{"Users"} + groups)
        administrator().AddMember(name, group);
}

void SignedOnTest::logIn(const QString& name, const QString& password) {
    auto* pass = new frmPass;
    // The window deletes itself once closed, so nothing may use the pointer after the close at the
    // end.
    pass->setAttribute(Qt::WA_DeleteOnClose);
    pass->show();
    pass->findChild<QLineEdit*>("txtName")->setText(name);
    pass->findChild<QLineEdit*>("txtPass")->setText(password);
    pass->findChild<QPushButton*>("cmdOk")->click();
    ASSERT_NE(frmMDIMain::instance(), nullptr) << "the log-in of " << name.toStdString() << " failed";
    pass->close();
}

void SignedOnTest::signOff() {
    delete frmMDIMain::instance();
    CloseSharedConnection();
    SetTableRightsHook(nullptr);
    gCatalog.reset();
    gPresence.leave();
}

QStringList SignedOnTest::onWorkgroupFile(const QString& sql) {
    return QueryFile(folder->file("trelkano.mdw"), sql).rows;
}

QStringList SignedOnTest::workgroupRows() {
    QStringList rows;
    // The fixed orders make two snapshots comparable: equal contents give equal lists.
    for (const char* sql : {"SELECT Name, IsGroup, PasswordHash FROM Accounts ORDER BY rowid",
                            "SELECT UserName, GroupName FROM Members ORDER BY UserName, GroupName",
                            "SELECT Account, TableName, Rights FROM Permissions ORDER BY Account, TableName"})
        rows += onWorkgroupFile(sql);
    return rows;
}
