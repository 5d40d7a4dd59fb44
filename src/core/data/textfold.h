#pragma once
#include <QSqlDatabase>
#include <QString>

// The SQL function vorna_fold(text) of the program's connections: the text with the case of every
// letter folded (Ä as ä, Ж as ж, not only A-Z), so that a comparison of two folded texts, a LIKE
// included, does not depend on case. Any other value is given back as it is. And vorna_like(pattern,
// text), the LIKE of the text folded so with a folded pattern, which reads a text of English
// letters alone where it is stored.
void RegisterTextFold(const QSqlDatabase& db);

// The condition that the text of `column` (a quoted name) matches the LIKE pattern bound to its ?
// (its % and _ the wildcards), whatever the case of any letter.
QString FoldedLike(const QString& column);
