#pragma once
#include "exchange/ImportSource.h"

#include <QByteArray>

// The database file of the earlier Windows edition: a Jet 3 or Jet 4 file, read (never written)
// through mdbtools' libmdb. Tables are its user tables, found without regard to case. Values come
// from libmdb's text of them: dates and times as QDateTime (a time of day on 1899-12-30), Yes/No as
// bool, whole numbers and doubles as numbers, currency as whole ten-thousandths read from its
// decimal text, a decimal (Numeric) column as its exact text, text and memo as text (Jet 3 text is
// Windows-1252). libmdb gives Null and empty text alike; both are Null here. A value too long for
// libmdb's buffers is refused rather than cut. A file with a database password is refused: libmdb
// would read it without asking for one. The rows of a table need their source to stay alive.
class JetSource : public ImportSource {
public:
    // Opens the file; AppError when it is no Jet file (an empty one too), carries a password, is
    // encrypted, or is cut short or damaged.
    explicit JetSource(const QString& path);
    ~JetSource() override;
    JetSource(const JetSource&) = delete;
    JetSource& operator=(const JetSource&) = delete;

    QStringList tables() const override;
    std::unique_ptr<ImportRows> rows(const QString& table) const override;

    // True when the first bytes of a Jet 3 or Jet 4 file (at least its first 128) hold a database
    // password; false for any other file.
    static bool HasPassword(const QByteArray& header);

private:
    struct File;
    std::unique_ptr<File> m_file;
    QString m_shown; // the path as the messages name it
};
