/*
 * Hands out one fixed list of table names, built on the first call and shared by reference
 * afterwards.
 */
#include "core/definedtables.h"

const QStringList& DefinedTables() {
    // Callers receive the names in this order and spelling, so a new table goes in at its place in
    // the definition, and a case-sensitive lookup has to match the mix of upper case and tbl
    // names.
    static const QStringList tables = {
        "COMMAND",         "COMMLOG",         "DEFAULTS",        "INTERVW",
        "JOURNAL",         "LEAVE",           "LOCATION",        "OFFICER",
        "QTCL",            "QUICKTXT",        "STATUS",          "tblEnclosure",
        "tblICR",          "tblOffense",      "tblPeople",       "tblPeopleArrest",
        "tblPeopleDescription", "tblPeopleOffense", "tblPERSONNEL", "tblProperty",
        "tblReview",       "tblTypeActivity", "tblTypeBias",     "tblTypeCircumstance",
        "tblTypeCircumstanceExtra", "tblTypeColor", "tblTypeCrime", "tblTypeDrug",
        "tblTypeLocation", "tblTypeLoss",     "tblTypeMake",     "tblTypePeople",
        "tblTypeProperty", "tblTypeRelationship", "tblTypeUnit", "tblTypeVictim",
        "tblTypeWeapon",   "tblVEHICLE",      "TRAFFIC",         "WEAPONS",
    };
    return tables;
}
