/*
 * Holds the four QuickText designs as one constant table and the text preparations that their
 * listings use. The table is built on the first call and lives until the program ends, so callers
 * may keep references to its entries.
 */
#include "quicktext/quicktextdesigns.h"
#include "core/data/blanks.h"
#include "core/data/storedcodes.h"
#include "core/ui/inputroutines.h"
#include "core/ui/quicktextlibrary.h"

namespace {

const QString kDeleted = QStringLiteral("This record has been deleted by another user.");

// Blanks trimmed, then every trailing line break with the blanks around it.
QString Trimmed(const QString& text) {
    return WrappedText(TrimBlanks(text));
}

// Fills the prepare field for the statements, whose text is printed with its blanks and line
// breaks unchanged.
QString AsStored(const QString& text) {
    return text;
}

} // namespace

// The values are matched to the fields of QuickTextDesign by position alone, so a field added or
// moved in the struct must be added or moved in all four entries. In the first entry, 6210 is the
// help id, "TEXT" the sort, 3149 and 8758 the column widths and 250 the text limit. The text
// column must be a name the print query returns: the desk journal selects trim(text) as text1 and
// therefore names text1. The TYPE number in a print query is written out separately from the
// library in the first field, so the two must be changed together.
const QList<QuickTextDesign>& QuickTextDesigns() {
    static const QList<QuickTextDesign> designs = {
        {kQuickTextCommLog,
         "frmClqtext",
         "Comm Log QuickText",
         6210,
         "TEXT",
         3149,
         8758,
         "AddCLQText",
         250,
         false,
         kDeleted,
         {7515, 2895},
         "Courier New",
         9.75,
         "Select * from QTCL order by CODE;",
         "TEXT",
         9,
         "CLQText",
         "PrintCLQTEXT",
         "QUICKTEXT FOR USE WITH COMMLOG",
         220,
         26,
         Trimmed},
        {kQuickTextDeskJournal,
         "frmDjqtext",
         "Desk Journal QuickText",
         6220,
         "substr(TEXT, 1, 5) collate nocase",
         3200,
         9737,
         "AddDjqtext",
         0,
         true,
         "The record has been deleted by another user.",
         {6840, 5520},
         "Courier New",
         9.75,
         "Select Code, trim(text) as text1 from QUICKTXT WHERE TYPE=1 order by CODE;",
         "text1",
         10,
         "Djqtext",
         "PrintDJQTEXT",
         "QUICKTEXT FOR USE WITH DESK JOURNAL",
         220,
         26,
         TrimHardReturn},
        {kQuickTextNarrative,
         "frmICRqtext",
         "ICR quick text",
         6230,
         "substr(TEXT, 1, 5) collate nocase",
         1429,
         10028,
         "AddICRqtext",
         0,
         false,
         kDeleted,
         {8040, 5535},
         "",
         0,
         "Select * from QUICKTXT WHERE TYPE=2 order by CODE;",
         "TEXT",
         11,
         "ICRqtext",
         "PrintICRQTEXT",
         "QUICKTEXT FOR USE WITH ICR",
         211,
         25,
         Trimmed},
        {kQuickTextStatements,
         "frmStatement",
         "Statements and Waivers",
         6300,
         "substr(TEXT, 1, 5) collate nocase",
         1667,
         10028,
         "AddStatement",
         0,
         false,
         kDeleted,
         {8040, 5520},
         "MS Sans Serif",
         8.25,
         "Select * from QUICKTXT WHERE TYPE=3 order by CODE;",
         "TEXT",
         12,
         "Statement",
         "PrintStatement",
         "QUICKTEXT FOR USE WITH VOLUNTARY STATEMENTS AND ADVISEMENT OF WAIVERS ",
         220,
         26,
         AsStored},
    };
    return designs;
}
