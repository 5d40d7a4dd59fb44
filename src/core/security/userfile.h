#pragma once
#include <QString>
#include <memory>

class QTemporaryFile;

// A file that the user chose to write (an export, a NIBRS file, a printout to a file). The new
// contents go into a work file beside it, which takes the chosen file's place only when
// commit() is called, so that a failed or abandoned write leaves an earlier file whole and no
// part of a new one. The program's own files are refused (programfiles.h).
class UserFile {
public:
    // Throws AppError 75 with the refusal for one of the program's own files, and when no work
    // file can be made beside the chosen one.
    explicit UserFile(const QString& path);
    // Removes the work file (and a journal beside it) unless it was committed.
    ~UserFile();
    UserFile(const UserFile&) = delete;
    UserFile& operator=(const UserFile&) = delete;

    // The chosen file, as an absolute path.
    QString path() const { return m_path; }
    // The empty work file, to be written and closed by the caller.
    QString workPath() const;
    // Gives the work file the chosen name, replacing an earlier file there; readable by everybody
    // as an ordinary file is. Throws AppError 75 when it cannot.
    void commit();

private:
    QString m_path;
    std::unique_ptr<QTemporaryFile> m_work;
};
