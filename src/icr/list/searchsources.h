#pragma once
#include "core/ui/listquery.h"

#include <QString>
#include <optional>

// The queries of the ICR search dialog. Every typed text is a bound value; a text to be contained
// in a column is bound between two "%", its own "%" and "_" acting as wildcards. Letter case
// never matters.

// The ICR search over tblICR by the search field (one of the entries of its combo): "Incident #"
// and "General location code" the equal text, "Date of incident" the day of StartDate (stored
// with or without a time of day) from a text in the program date pattern, "Narrative" the text
// anywhere. sortKey orders the incident numbers and narratives. No value for another field.
std::optional<RecordSource> IcrSearchSource(const QString& field, const QString& text, const QString& sortKey);

// The searches of people, property and enclosures each read the rows found in one statement, with
// the values that their result rows take from other tables (see searchrows.h); a table that the
// account may not read gives Null values.

// The people search: "Social security #" the SSN as typed; "Name (alias)" the trimmed text within
// first name, last name and alias joined by blanks; "Tatoos/Identifying marks" the trimmed text
// within MarksDescription of tblPeopleDescription. No value for another field.
std::optional<RecordSource> PeopleSearchSource(const QString& field, const QString& text);
// True when the people search by that field reads tblPeopleDescription.
bool IsDescriptionSearch(const QString& field);

// The property search: "Serial #", "Description" and "Make/model" the text within the column,
// "$ value > than" the values above the amount typed (it must read as an amount),
// "Disposition Evidence" and "Disposition Safekeeping" the code E or S. No value for another field
// or a text that is no amount.
std::optional<RecordSource> PropertySearchSource(const QString& field, const QString& text);

// The enclosures whose description holds the text.
RecordSource EnclosureSearchSource(const QString& text);

// An amount typed as digits with an optional sign and decimal part, in the stored form of a
// currency (ten-thousandths), rounded down to a whole ten-thousandth; no value for another text.
std::optional<qint64> TypedAmount(const QString& text);
