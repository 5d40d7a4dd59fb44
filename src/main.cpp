#include "config/configwindows.h"
#include "core/corewindows.h"
#include "core/session.h"
#include "core/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RegisterCoreWindows();
    RegisterConfigWindows();
    if (!Main(QCoreApplication::applicationDirPath()))
        return 0;
    const int result = app.exec();
    CloseSession();
    return result;
}
