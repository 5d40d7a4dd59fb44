// Build step: writes the template database and the workgroup template into the program folder.
#include "core/security/templates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: maketemplates PROGRAM_FOLDER NIBRS_CODE_FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (const char* name : {"stru2000.mdb", "TRELKAN0.MDW"})
        QFile::remove(dir.filePath(name));
    BuildTemplateDatabase(dir.filePath("stru2000.mdb"), QString::fromLocal8Bit(argv[2]));
    BuildWorkgroupTemplate(dir.filePath("TRELKAN0.MDW"));
    return 0;
}
