#pragma once
#include <QString>
#include <memory>

class QIODevice;

// A file that the user chose to write (an export, a NIBRS file, a printout to a file). The new
// contents go into a hidden work file beside it (".<name>-XXXXXX.part"), which takes the chosen
// file's place only when commit() is called, so that a failed or abandoned write leaves an earlier
// file whole and no part of a new one. The program's own files are refused (programfiles.h). Work
// files of this kind that a write ended midway left in the folder (the program was stopped) go
// when the next one is written there.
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
    // The empty work file, for a writer that opens it by its name (SQLite) and checks its writes.
    QString workPath() const;
    // The work file open for writing, for a caller that writes the contents through it; commit()
    // checks that every write reached the file.
    QIODevice& device();
    // Gives the work file the chosen name, replacing an earlier file there; readable by everybody
    // as an ordinary file is. Throws AppError 75 when it cannot, and when a write through device()
    // failed, 61 when for want of room (diskfull.h); the error names the chosen file, which stays
    // as it was.
    void commit();

private:
    class WorkFile;
    QString m_path;
    std::unique_ptr<WorkFile> m_work;
};
