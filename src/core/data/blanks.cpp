/*
 * Trims the space character alone by moving an index inward from either end; text made only of
 * blanks comes back empty.
 */
#include "core/data/blanks.h"

QString TrimBlanksLeft(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

QString TrimBlanksRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString TrimBlanks(const QString& text) {
    return TrimBlanksLeft(TrimBlanksRight(text));
}
