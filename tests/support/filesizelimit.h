#pragma once
#include <QtGlobal>
#include <sys/resource.h>

// A full disk for the files this process writes: lowers the largest size a file may grow to, so
// that a write past it fails (EFBIG) as a write to a full disk fails, rather than ending the
// process; the old limit comes back when it goes out of scope. Needs no privileges.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old = {};
    void (*m_oldHandler)(int) = nullptr;
};
