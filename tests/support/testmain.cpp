#include "support/testprintsystem.h"

#include "core/ui/errorbox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The offscreen platform's screen: its own default, or the size that VORNA_TEST_SCREEN gives
// ("1024x768"), described in a configuration file of the platform.
QByteArray OffscreenPlatform(const QString& folder) {
    const QStringList size = qEnvironmentVariable("VORNA_TEST_SCREEN").split('x');
    if (size.size() != 2)
        return "offscreen";
    const QString config = folder + "/screen.json";
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return "offscreen";
    file.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                   .arg(size[0].toInt())
                   .arg(size[1].toInt())
                   .toUtf8());
    return "offscreen:configfile=" + config.toLocal8Bit();
}

} // namespace

int main(int argc, char* argv[]) {
    // The temporary folders of the tests, where every test writes and syncs its database files,
    // are in memory where the system offers it.
    if (qEnvironmentVariableIsEmpty("TMPDIR") && QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    // Each test process gets its own runtime folder, so that the single-copy lock of one test
    // does not refuse the start of another. It outlives the lock, which goes at the process's end.
    static QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", OffscreenPlatform(runtime.path()));
    QApplication app(argc, argv);
    InstallErrorBox();
    UsePrintSystem(&TestPrinters());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
