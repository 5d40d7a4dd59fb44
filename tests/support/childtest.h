#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

// A second process for tests of several workstations: this test program started again to run one
// child test in the same program folder. A child test begins with ChildTest::enter(), which tells
// it the role it was started with, or nothing when the test runs on its own (it then skips). In
// the child an error that the program reports ends the process at once with failure, rather than
// wait on a message box nobody answers. The child runs until the parent asks it to stop.
class ChildTest {
public:
    // Starts the test of that full name (Suite.Test) in the program folder; with `otherAccount`
    // it runs as the unprivileged account nobody when this process may change its account.
    ChildTest(const QString& testName, const QString& programFolder, const QString& role, bool otherAccount = false);
    ~ChildTest();
    ChildTest(const ChildTest&) = delete;
    ChildTest& operator=(const ChildTest&) = delete;

    // The next line the child printed; empty when it printed none in time or has ended.
    QString readLine(int timeoutMs = 60000);
    // Asks the child to stop and waits for it; the lines it printed since the last readLine.
    // The calling test fails when the child failed.
    QStringList finish();

    // In the child: its role, with the program folder set; nothing when not started as a child.
    static std::optional<QString> enter();
    // In the child: prints a line for the parent.
    static void say(const QString& line);
    // In the child: true once the parent has asked it to stop.
    static bool stopAsked();

private:
    QProcess m_process;
    QString m_stopFile;
    bool m_finished = false;
};
