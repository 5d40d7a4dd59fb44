/*
 * Starts this test program again as a child process and lets the two talk. The parent passes
 * folder and role in environment variables, which enter() reads in the child. Lines marked "> " go
 * from say() to readLine() or finish(), and a stop file in the folder is the signal back. The
 * folder is joined to the file name as it is, so it has to end with a separator.
 */
#include "support/childtest.h"

#include "core/app/startup.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const char* const kFolderVariable = "VORNA_CHILD_FOLDER";
const char* const kRoleVariable = "VORNA_CHILD_ROLE";
const QString kStopFile = QStringLiteral("child.stop");

// A line that the child said, without its mark; nothing for the lines of its test report.
std::optional<QString> Said(const QByteArray& line) {
    if (!line.startsWith("> "))
        return std::nullopt;
    return QString::fromLocal8Bit(line.mid(2)).trimmed();
}

} // namespace

ChildTest::ChildTest(const QString& testName, const QString& programFolder, const QString& role, bool otherAccount)
    : m_stopFile(programFolder + kStopFile) {
    // A stop file left by an earlier child would end this one at once.
    QFile::remove(m_stopFile);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kFolderVariable, programFolder);
    env.insert(kRoleVariable, role);
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (otherAccount && ::geteuid() == 0) {
        m_process.setChildProcessModifier([] {
            constexpr uid_t kNobody = 65534;
            // Runs in the child before the program is loaded. The user is changed last, because
            // without root's rights the groups could no longer be set.
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(4);
        });
    }
    m_process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + testName});
}

ChildTest::~ChildTest() {
    if (!m_finished)
        finish();
}

QString ChildTest::readLine(int timeoutMs) {
    for (;;) {
        while (!m_process.canReadLine()) {
            // The timeout applies to a single wait, so unmarked lines can make the whole call last
            // longer.
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(timeoutMs))
                return QString();
        }
        if (const auto said = Said(m_process.readLine()))
            return *said;
    }
}

QStringList ChildTest::finish() {
    m_finished = true;
    QFile stop(m_stopFile);
    stop.open(QIODevice::WriteOnly);
    stop.close();
    const bool ended = m_process.waitForFinished(60000);
    EXPECT_TRUE(ended) << "the child process did not stop";
    if (!ended)
        m_process.kill();
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0) << "the child process failed";
    QStringList lines;
    for (const QByteArray& line : m_process.readAllStandardOutput().split('\n')) {
        if (const auto said = Said(line))
            lines.append(*said);
    }
    return lines;
}

std::optional<QString> ChildTest::enter() {
    const QByteArray folder = qgetenv(kFolderVariable);
    if (folder.isEmpty())
        return std::nullopt;
    SetProgramPaths(QString::fromLocal8Bit(folder));
    SetErrorPresenter([](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        // The exit code 3 makes finish() fail the parent's test.
        std::_Exit(3);
    });
    return QString::fromLocal8Bit(qgetenv(kRoleVariable));
}

void ChildTest::say(const QString& line) {
    std::printf("> %s\n", line.toLocal8Bit().constData());
    // Output to a pipe is buffered, so without the flush the parent could wait for a line already
    // printed.
    std::fflush(stdout);
}

bool ChildTest::stopAsked() {
    return QFile::exists(gAppPath + kStopFile);
}
