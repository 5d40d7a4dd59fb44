#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// A line file of the program folder that several workstations change at once (the record-lock and
// signed-on-user files). Every change runs under a lock file beside it ("<name>.lck"), so that no
// workstation's line is lost between another's reading and rewriting; every change, an added line
// too, goes through a temporary file renamed over the old one, so that a reader sees the old or
// the new file, never a part, and a failed write (a full disk) leaves the file as it was. Throws
// AppError 61 when the lock file or the file cannot be written for a full disk (diskfull.h), 70
// when the lock cannot be had otherwise and 75 when the file cannot be written otherwise.
class SharedLineFile {
public:
    // A file of the program folder, its name matched without regard to case.
    explicit SharedLineFile(const QString& name);

    bool exists() const;
    // The lines of the file; none when it does not exist.
    QStringList read() const;
    // Adds one line at the end, creating the file when it is missing.
    void append(const QString& line);
    // Rewrites the file with what the change makes of its lines; nothing when it does not exist.
    void rewrite(const std::function<QStringList(const QStringList&)>& change);
    // Rewrites the file with what the change makes of its lines, a missing file read as one without lines.
    void update(const std::function<QStringList(const QStringList&)>& change);
    // Writes the file anew with these lines.
    void replace(const QStringList& lines);

private:
    QString m_path;
};
