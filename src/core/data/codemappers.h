#pragma once
#include <QString>

// The one-letter person and arrest codes and the captions of their pick lists, each mapper working both ways:
// a code gives its caption and a caption its code. Letter case counts; anything else gives "".
QString GetRace(const QString& value);
QString GetEthnicity(const QString& value);
QString GetResidency(const QString& value);
QString GetOtherType(const QString& value);
QString GetArrestType(const QString& value);
QString GetMultiple(const QString& value);
QString GetDisposition(const QString& value);
// As the others, but without regard to case, and anything unknown (the empty text too) gives "U".
QString GetSex(const QString& value);
