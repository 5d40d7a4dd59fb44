/*
 * Holds the fixed descriptions of the two logs and of the dialogs that export or delete them. Each
 * is a function-local static built on first call and handed out by const reference, so callers
 * share one copy. The dialog rows point at the log descriptions, which stay valid because statics
 * last until the program ends. Values are matched to fields by position, so a field added or moved
 * in the structs must be followed in every row here.
 */
#include "exchange/logutilities.h"

const LogKind& CommLogKind() {
    static const LogKind kind{"COMMLOG",  "LOG_DATE", "LOG_TIME", "Commlog", "CL", {"UNIT_TO", "UNIT_FR", "MESSAGE"},
                              {"MESSAGE"}};
    return kind;
}

const LogKind& JournalKind() {
    // Only INCIDENT and ACTION are marked for line breaks; the marked fields must also stand among
    // the text fields.
    static const LogKind kind{"JOURNAL",
                              "JRN_DATE",
                              "JRN_TIME",
                              "Journal",
                              "DJ",
                              {"BCN", "SQN", "INCIDENT", "ACTION"},
                              {"INCIDENT", "ACTION"}};
    return kind;
}

// The CommLog row comes first and the journal row second, as in the deletion table. The progress
// text stays empty because it belongs to deletions. Positions are in twips, 1440 to the inch: at
// 96 dpi a left of 180 is 12 pixels.
const std::array<LogUtility, 2>& ExportUtilities() {
    static const std::array<LogUtility, 2> table = {{
        {"frmUtExCL",
         "CommLog Export",
         2110,
         {"Enter a range of dates below.  All CommLog entries ", "between and including the dates you specify will be ",
          "copied to an external file."},
         {180, 180, 1320},
         4785,
         2715,
         &CommLogKind(),
         "UtExCL",
         {}},
        {"frmUtExDJ",
         "Desk Journal Export",
         2140,
         {"Enter a range of dates below.  All Desk Journal ", "entries between and including the dates you specify ",
          "will be copied to an external file."},
         {360, 180, 1080},
         4770,
         2730,
         &JournalKind(),
         "UtExDJ",
         {}},
    }};
    return table;
}

const std::array<LogUtility, 2>& DeleteUtilities() {
    static const std::array<LogUtility, 2> table = {{
        {"frmUtDeCL",
         "CommLog Delete",
         2130,
         {"Enter a range of dates below.  All CommLog entries ", "between and including the dates you specify will be ",
          "deleted."},
         {180, 180, 2040},
         4770,
         2295,
         &CommLogKind(),
         "UtDeCL",
         "Deleting data from COMMLOG table, please wait....."},
        {"frmUtDeDJ",
         "Desk Journal Delete",
         2160,
         {"Enter a range of dates below.  All Desk Journal ", "entries between and including the dates you specify ",
          "will be deleted."},
         {360, 180, 1800},
         4815,
         2295,
         &JournalKind(),
         "UtDeDJ",
         "Deleting data from DeskJournal table, please wait....."},
    }};
    return table;
}
