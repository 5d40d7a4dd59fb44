#pragma once
#include "print/TextReport.h"

// The printed lists of the search results: the people (report 33), property (34) and enclosure
// (35) lists, whose lines PeopleLine, PropertyLine and EnclosureLine lay out.
TextReportDesign PeopleListDesign();
TextReportDesign PropertyListDesign();
TextReportDesign EnclosureListDesign();
