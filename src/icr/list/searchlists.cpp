/*
 * Describes the three printed search lists, with headings spaced by hand to stand over the columns
 * that the line functions in searchrows.cpp produce. A width changed there must be changed here
 * too.
 */
#include "icr/list/searchlists.h"

namespace {

QString Blanks(int n) {
    return QString(n, u' ');
}

} // namespace

// Each heading with its blanks is as wide as its column: 14, 13, 13, 30 and 20 characters, 90
// together.
TextReportDesign PeopleListDesign() {
    return {"PeopSearch",
            "PrintPeopSearch",
            33,
            "INCIDENT REPORT INVOLVEMENTS",
            "Incident #" + Blanks(4) + "Involvement" + Blanks(2) + "SSN" + Blanks(10) + "Name (alias)" + Blanks(18) +
                "Marks/Tatoos" + Blanks(8),
            11,
            3.5f,
            50,
            90,
            true};
}

// The columns are 13, 16, 31, 29, 11 and 11 wide; the 11 under "Value" are nine for the
// right-aligned number and two blanks after it.
TextReportDesign PropertyListDesign() {
    return {"PropSearch",
            "PrintPropSearch",
            34,
            "INCIDENT REPORT PROPERTY",
            "Incident #" + Blanks(3) + "Serial #" + Blanks(8) + "Description" + Blanks(20) + "Make/model" + Blanks(19) +
                "Value" + Blanks(6) + "Disposition",
            8.25f,
            3.0f,
            58,
            115,
            true};
}

TextReportDesign EnclosureListDesign() {
    return {"EnclSearch",
            "PrintEnclSearch",
            35,
            "INCIDENT REPORT ENCLOSURES",
            "Incident #" + Blanks(4) + "Description" + Blanks(65),
            11,
            3.5f,
            51,
            90,
            false};
}
