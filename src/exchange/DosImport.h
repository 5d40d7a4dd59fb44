#pragma once
#include "exchange/ImportSource.h"

#include <QString>
#include <QStringList>
#include <memory>

struct DosCopy;

// File > Import > Import from VORNA for DOS: one run of the import of the DOS edition's files.
// The administrator picks a .dbf file; its folder is read as the DOS data. The dictionary goes
// into custom.dic; any other table of the import list is imported alone (No) or with every table
// of the list that the folder holds (Yes). Before the first change this workstation takes the
// database for itself (refused while another workstation uses it) and copies it to VORNABAK.MDB.
// Each copy asks before it replaces a table and is whole or not at all; the message line reports
// each table, and the run ends on "Import was successful." unless a copy stopped on an error, whose
// line then stays.
class DosImport {
public:
    DosImport();
    void mnuFileImport_Click();

    // True for a table of the import list (names in capitals).
    bool CheckTdf(const QString& name) const;
    static bool CheckExist(const QString& folder, const QString& table);
    // False for a table outside the personnel family; otherwise warns of the first family file
    // missing from the folder and returns true.
    bool CheckHousePersnnl(const QString& name, const QString& folder) const;

    bool CopyData(const QString& from, const QString& to);
    bool CopyLeave();
    bool CopyJournal();
    bool CopyOfficer();
    bool CopyDefaults();
    // Writes the words of DICTNRY, in small letters, one a line, as the file at `path`; a DICTNRY
    // without rows leaves the file alone.
    void ImportDictionary(const QString& path);

private:
    void run(const QString& folder, const QString& table);
    void importFamily(const QString& table, const QString& folder);
    void importTable(const QString& table, const QString& target);
    bool copy(const DosCopy& copy);

    std::unique_ptr<ImportSource> mImportConnection;
    QStringList mDosTables;
    int mDosTableCount = 0;
    QStringList mPersonnelFamily;
    bool mImportAll = false;
    bool mPersonnelDone = false;
    // Whether the last copy stopped on an error, and the line of the last that did.
    bool mCopyFailed = false;
    QString mFailureLine;
};
