/*
 * Registers the program, runs the start-up and, only if that succeeds, enters the event loop and
 * then closes the session.
 */
#include "core/app/startup.h"
#include "core/security/session.h"
#include "program/registerprogram.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RegisterProgram();
    if (!Main(QCoreApplication::applicationDirPath()))
        return 0;
    const int result = app.exec();
    CloseSession();
    return result;
}
