#include "support/filebytes.h"
#include "support/runningprogram.h"

#include "core/app/startup.h"
#include "core/data/state.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

QWidget* LoginWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmPass" && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

// A database file emptied while the program was not running (a copy that failed, a full disk):
// the next start builds nothing into it, and the log-in takes the repair path, which refuses it
// before copying anything, leaves it as it is and says so.
TEST_F(RunningProgram, AnEmptyDatabaseFileIsNeverTakenForANewOne) {
    User::menu("File/Exit");
    WriteBytes(gDbPath, {});
    // Without the version file a start would build the database anew.
    QFile::remove(folder->file("version.mem"));

    ASSERT_TRUE(Main(folder->path()));
    EXPECT_EQ(FileBytes(gDbPath), QByteArray());
    QWidget* login = LoginWindow();
    ASSERT_NE(login, nullptr);
    QStringList titles, failure;
    User::nextDialog([&](QWidget* d) {
        titles << d->windowTitle();
        failure = User::labels(d);
        User::press(d, "cmdOK");
    });
    User::type(User::find(login, "txtName"), "admin");
    User::key(login, Qt::Key_Return);
    User::key(login, Qt::Key_Return);
    ASSERT_TRUE(User::dialogsDone());

    EXPECT_EQ(titles, QStringList{"Repair Failed"});
    EXPECT_TRUE(failure.contains("Your V*O*R*N*A database could not be repaired:\r\n"
                                 "The database file " + QDir::toNativeSeparators(gDbPath) +
                                 " is empty: it holds none of V*O*R*N*A's tables.\r\nVORNADB.MDB is left as it was.\r\n"
                                 "Please call your program administrator.  V*O*R*N*A will now end."))
        << failure.join('|').toStdString();
    EXPECT_EQ(FileBytes(gDbPath), QByteArray());
    EXPECT_FALSE(QFile::exists(folder->file("VORNABAK.MDB")));
    EXPECT_EQ(LoginWindow(), nullptr);
}
