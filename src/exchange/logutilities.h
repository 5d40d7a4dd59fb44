#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The two logs that the log utilities work on, and the dialogs of the utilities as rows of data.

struct LogKind {
    QString table;       // the live table
    QString dateColumn;  // the column that the date range selects on
    QString timeColumn;  // the time of day, written after the date in the text file
    QString exportTable; // the table of the export database
    QString filePrefix;  // the start of the proposed file names
    // The text file's fields after the date and time, in order; of those, the ones whose line
    // breaks are written as "\n\r".
    QStringList textFields;
    QStringList markedFields;
};

const LogKind& CommLogKind();
const LogKind& JournalKind();

struct LogUtility {
    QString formName;
    QString caption; // also the title of its questions
    int helpId;
    std::array<QString, 3> lines; // the explaining label lines 2 to 4
    std::array<int, 3> lineLefts; // in twips
    int width, height;            // of the client area, in twips
    const LogKind* kind;
    QString errorPrefix;  // "UtExCL": the start of the error tags
    QString progressText; // of the deletion
};

// The export dialogs frmUtExCL and frmUtExDJ, and the deletion dialogs frmUtDeCL and frmUtDeDJ.
const std::array<LogUtility, 2>& ExportUtilities();
const std::array<LogUtility, 2>& DeleteUtilities();
