#pragma once
#include "exchange/ImportSource.h"

// The DOS edition's data: a folder of dBASE III files, each file (NAME.dbf, its memos in NAME.dbt)
// one table of the name before its extension; file names are matched without regard to case.
// Text is read as code page 437 whatever the file's header says. A character field loses its
// trailing blanks and keeps its leading ones; one of blanks only is Null. Numbers are read from
// their whole text (a blank one is Null), dates as dates (a blank or impossible one is Null),
// logicals as Yes/No, memos from the .dbt file. Rows marked deleted are skipped. The files are
// only read. A file whose header is not that of a dBASE III file is refused as not one (an empty
// file too), and one shorter than its header says as damaged or cut short, each naming the file.
class DbfFolderSource : public ImportSource {
public:
    explicit DbfFolderSource(const QString& folder);
    QStringList tables() const override;
    std::unique_ptr<ImportRows> rows(const QString& table) const override;

    // The file of that name in the folder, matched without regard to case; "" when there is none.
    static QString FindFile(const QString& folder, const QString& fileName);
    // Bytes of code page 437 as text.
    static QString DecodeCp437(const char* bytes, int length);

private:
    QString m_folder;
};
