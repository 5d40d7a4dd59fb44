#pragma once
#include <QString>
#include <QVector>
#include <functional>

// The client components that the program needs, with their minimum versions.
struct DllFile {
    QString file;    // the component's name as shown in the message
    QString minimum; // dotted version, up to four parts
};
inline QVector<DllFile> gDllFiles;

// What is installed of a component: its full path, whether it is there, and its version
// ("" when it carries no version information).
struct InstalledComponent {
    QString path;
    bool present = false;
    QString version;
};
using ComponentProbe = std::function<InstalledComponent(const QString& file)>;

void ReadDllFiles(int index, const QString& file, const QString& minimum);
// -1, 0 or 1 as version a is below, equal to or above version b, part by part, major first.
int CompareVersion(const QString& a, const QString& b);
// True when every component is present at or above its minimum; otherwise the full path of the first
// failing one, and reason 0 (missing) or 1 (version too low).
bool CheckInstalledFiles(QString& message, int& reason, const ComponentProbe& probe);
bool CheckInstalledFiles(QString& message, int& reason);
// The probe of this machine: Qt, the SQLite driver and engine, Hunspell and the spelling dictionary.
InstalledComponent ProbeComponent(const QString& file);
