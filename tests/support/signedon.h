#pragma once
#include "support/programfolder.h"

#include "core/security/workgroup.h"

#include <QStringList>
#include <memory>

// A program folder as start-up leaves it (the database and the workgroup file copied from their
// templates, the table definition loaded), with accounts to sign on as. TearDown closes the main
// window and the session that a test opened.
class SignedOnTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The workgroup signed on as the administrator, for setting up accounts and reading rights.
    Workgroup& administrator();
    // Adds a user with the password "1" to Users and the other groups given.
    void addUser(const QString& name, const QStringList& groups = {});
    // Signs on as the log-in window does, through its boxes and OK; the main window opens.
    void logIn(const QString& name, const QString& password = "1");
    // Closes the main window and the session.
    void signOff();

    // Runs a statement on the workgroup file over a connection of its own; the rows it gives, as
    // texts of the values joined by "|".
    QStringList onWorkgroupFile(const QString& sql);
    // Every row of the workgroup file (accounts with their hashes, memberships, rights).
    QStringList workgroupRows();

private:
    std::unique_ptr<Workgroup> m_administrator;
};
