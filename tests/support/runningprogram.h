#pragma once
#include "support/programfolder.h"
#include "support/user.h"

#include <QStringList>
#include <QVariantList>

// The program as a user meets it: a fresh program folder, the program assembled as its entry
// assembles it, started as it is started (the first start makes the database, the second shows the
// log-in window), and the administrator signed on by typing into the log-in window. A test then
// acts only as a user can (User::...), and reads what the program stored, showed or printed.
class RunningProgram : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes what the test needs into the program folder's new database and workgroup file
    // (RunningProgram::store) after the first start made them and before the start that signs on.
    virtual void beforeStart() {}
    // Writes rows on a connection of its own; the key of the last row inserted.
    qint64 store(const QString& sql, const QVariantList& binds = {});
    // The account that signs on, and its password.
    QString account = "admin";
    QString password;

    // Leaves the program through File > Exit, starts it again and signs on with the name and
    // password typed into its log-in window; true once the main window is up and laid out, false
    // when it is not after `waitMs`.
    bool signOnAgain(const QString& name, const QString& password, int waitMs = 10000);
    // True once the main window is up and laid out, false when it is not after `waitMs`.
    bool mainWindowUp(int waitMs = 10000);
    // Types the name and password into the log-in window that a start shows, each ended by
    // Return; false when there is no log-in window.
    bool typeSignOn(const QString& name, const QString& password);

    // The rows of a query on the program's database, read on a connection of its own, as the texts
    // of their values joined by "|".
    QStringList rows(const QString& sql, const QVariantList& binds = {});
    // The first value of the first row of a query ("" when there is none).
    QString value(const QString& sql, const QVariantList& binds = {});

private:
    bool startAndSignOn(const QString& name, const QString& password, int waitMs);
};
