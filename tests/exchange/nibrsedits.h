#pragma once
// The FBI's NIBRS edit rules (NIBRSEditRules.xlsx) as far as they bear on the fields of the
// segments that the file writes: the code lists, the mandatory and conditional fields, the
// formats, and the rules between the segments of one incident. The rules that need the FBI's own
// files (the ORI table beyond the ORI's nine letters and digits, earlier submissions, dates the
// agency converted or went inactive) are not among them.
#include <QString>
#include <QStringList>

// The errors of a file's lines (without line ends) for a submission of that month and year, each
// as "rule: incident or arrest number: what", in the order of the lines.
QStringList NibrsEditErrors(const QStringList& lines, const QString& month, const QString& year);
