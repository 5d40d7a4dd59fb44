/*
 * Compares the start of version.mem with kVersion to tell whether the database needs work, and
 * carries the optional second line in gVersionMarker, from which CreateVersionMem writes it back.
 */
#include "core/data/versionfile.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/textfile.h"

bool CheckVer() {
    try {
        const QString path = ProgramFile("version.mem");
        if (!FileExists(path))
            return true;
        const QStringList lines = ReadTextLines(path);
        const QString line1 = lines.value(0);
        if (lines.size() > 1)
            gVersionMarker = lines.at(1);
        gNewDatabase = gVersionMarker == "TRUE";
        if (gVersionMarker == "USERS")
            gNewUsers = true;
        // An empty file gives an empty first line, which differs from a non-empty kVersion and so
        // asks for the upgrade too.
        return line1.trimmed().left(4) != kVersion;
    } catch (...) {
        ReportError("MStart - CheckVer");
        // A failed read is reported and then counts as a matching version.
        return false;
    }
}

void DropVersionMarker() {
    WriteTextLines(ProgramFile("version.mem"), {kVersion});
}

void CreateVersionMem() {
    try {
        QStringList lines{kVersion};
        if (!gVersionMarker.isEmpty())
            lines.append(gVersionMarker);
        WriteTextLines(ProgramFile("version.mem"), lines);
    } catch (...) {
        ReportError("MStart - CreateVersionMem");
    }
}
