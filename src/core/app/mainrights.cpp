/*
 * Holds the rules that tie rights strings to controls, as two fixed tables and the small tests the
 * second one points to. Nothing here touches a window: the code applying the rights reads the
 * tables and looks up the controls by name, so a name must match the object name exactly.
 */
#include "core/app/mainrights.h"

const std::vector<ClosedByArea>& ClosedByAreas() {
    using R = RightsArea;
    // A control may stand under two areas: mnuVornaICR and cmdVorn2 are listed for both ICR and
    // Enclosure, so either area can close them.
    static const std::vector<ClosedByArea> closed = {
        {R::ICR, "mnuVornaICR"},       {R::ICR, "mnuReportsCrosstab"},    {R::ICR, "mnuReportsLog"},
        {R::ICR, "mnuReportsMonthly"}, {R::ICR, "mnuReportsWeekly"},      {R::ICR, "cmdVorn2"},
        {R::Commlog, "mnuVornaCL"},    {R::Commlog, "cmdVorn0"},          {R::Journal, "mnuVornaDJ"},
        {R::Journal, "cmdVorn1"},      {R::Enclosure, "mnuVornaICR"},     {R::Enclosure, "cmdVorn2"},
        {R::Command, "mnuSetupRT"},    {R::QTCL, "mnuToolsQT"},           {R::Intervw, "mnuVornaPhvwti"},
        {R::Intervw, "cmdVorn3"},      {R::Intervw, "cmdVorn4"},          {R::Intervw, "cmdVorn5"},
        {R::Intervw, "cmdVorn6"},      {R::Intervw, "cmdVorn7"},          {R::Intervw, "cmdVorn8"},
        {R::Leave, "mnuSetupLeave"},   {R::Defaults, "mnuSetupDefaults"},
    };
    return closed;
}

namespace {

bool MayAdd(const QString& perm) {
    return PermLetter(perm, 1);
}
bool MayDelete(const QString& perm) {
    return PermLetter(perm, 2);
}
// ICR deletion needs add and delete, or, without add, delete and edit.
bool MayDeleteICR(const QString& perm) {
    // Delete alone is not enough here, whereas MayDelete accepts it for the other two logs.
    return PermLetter(perm, 2) && (PermLetter(perm, 1) || PermLetter(perm, 3));
}

} // namespace

const std::vector<UtilityItem>& UtilityItems() {
    using R = RightsArea;
    // Rows sharing a submenu are judged one by one, so a single allowed row is enough to open it.
    static const std::vector<UtilityItem> items = {
        {R::ICR, "mnuToolsICR", "mnuToolsICRImport", MayAdd},
        {R::ICR, "mnuToolsICR", "mnuToolsICRExport", MayAdd},
        {R::ICR, "mnuToolsICR", "mnuToolsICRNIBRS", MayAdd},
        {R::ICR, "mnuToolsICR", "mnuToolsICRdelete", MayDeleteICR},
        {R::Commlog, "mnuToolsCL", "mnuToolsCLExport", MayAdd},
        {R::Commlog, "mnuToolsCL", "mnuToolsCLImport", MayAdd},
        {R::Commlog, "mnuToolsCL", "mnuToolsCLdelete", MayDelete},
        {R::Journal, "mnuToolsDJ", "mnuToolsDJExport", MayAdd},
        {R::Journal, "mnuToolsDJ", "mnuToolsDJImport", MayAdd},
        {R::Journal, "mnuToolsDJ", "mnuToolsDJdelete", MayDelete},
    };
    return items;
}
