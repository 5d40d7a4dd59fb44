#pragma once
#include "core/security/presencelock.h"
#include "exchange/ImportSource.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// File > Import > Import from VORNA for Windows 1.xx: the earlier Windows edition's database file
// (named vornadb.mdb in any letter case, and another file than the current database) replaces the
// rows of every record and configuration table; the lookup tables tblType... keep theirs. Before
// the first change this workstation takes the database for itself (refused while another
// workstation uses it) and copies it to VORNABAK.MDB. The tables are replaced together or not at
// all; after the import the database is compacted and the shared connection opened again. A run
// that imports nothing (Cancel, another file, an error) leaves the database as it was; after an
// error the message line is cleared of the progress.
class WindowsImport {
public:
    void mnuFileImportFor1xx_Click();
    // Checks the chosen file and copies the tables from it; true when they were copied. Reports its
    // own refusal and errors.
    bool ImportAccessDB(const QString& path);

    // Opens the chosen file: the Jet reader unless a test has put another in its place (an empty
    // factory restores it).
    using SourceFactory = std::function<std::unique_ptr<ImportSource>(const QString& path)>;
    static void SetSourceFactory(SourceFactory factory);

private:
    std::optional<ExclusiveUse> mAlone;
};
