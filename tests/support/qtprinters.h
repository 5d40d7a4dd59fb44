#pragma once
#include <QString>
#include <QVariant>
#include <ostream>

// Qt values in GoogleTest's failure messages as their text rather than their bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* os) {
    if (value.isNull())
        *os << "Null (" << value.typeName() << ")";
    else
        *os << value.typeName() << " " << value.toString().toStdString();
}
