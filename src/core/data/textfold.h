#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The SQL function vorna_fold(text) of the program's connections: the text with the case of every
// letter folded (Ä as ä, Ж as ж, not only A-Z), so that a comparison of two folded texts, a LIKE
// included, does not depend on case. Any other value is given back as it is. And vorna_like(pattern,
// text), the LIKE of the text folded so with a folded pattern, which reads a text of English
// letters alone where it is stored.
void RegisterTextFold(const QSqlDatabase& db);

// The text as vorna_fold folds it: each letter folded as its capital is, so that a text and its
// capitals fold alike (ß as its capital SS, ı as its capital I: "Straße" and "STRASSE" both give
// "strasse", "ışık" and "IŞIK" both "işik"). A text of English letters alone is given back as it
// is, since LIKE folds those itself.
QString FoldedText(const QString& text);

// The letters that FoldedText folds otherwise than the folding of their case alone does, each as
// the folding of its case gives it, with what FoldedText gives: ß with "ss", ı with "i", ﬁ with
// "fi", ...
struct FoldedOtherwise {
    QString letter;
    QString folded;
};
const QList<FoldedOtherwise>& LettersFoldedOtherwise();

// The condition that the text of `column` (a quoted name) matches the LIKE pattern bound to its ?
// (its % and _ the wildcards), whatever the case of any letter.
QString FoldedLike(const QString& column);
