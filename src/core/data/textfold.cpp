#include "core/data/textfold.h"
#include "core/data/apperror.h"
#include "core/data/dberror.h"

#include <QSqlDriver>
#include <algorithm>
#include <sqlite3.h>

namespace {

// LIKE folds the English letters itself: a text of them alone needs no folding.
bool English(const char* text, int size) {
    for (int i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    }
    return true;
}

QByteArray Folded(const char* text, int size) {
    return FoldedText(QString::fromUtf8(text, size)).toUtf8();
}

void FoldText(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) != SQLITE_TEXT) {
        sqlite3_result_value(context, values[0]);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const int size = sqlite3_value_bytes(values[0]);
    if (English(text, size)) {
        sqlite3_result_value(context, values[0]);
        return;
    }
    const QByteArray folded = Folded(text, size);
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// vorna_like(pattern, text): whether the text matches the folded LIKE pattern once its letters
// are folded as vorna_fold folds them; Null when either is Null. The text is read where it is
// stored, and folded into a copy only when it holds a letter beyond English.
void FoldedLikeText(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) == SQLITE_NULL || sqlite3_value_type(values[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const int patternSize = sqlite3_value_bytes(values[0]);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[1]));
    const int size = sqlite3_value_bytes(values[1]);
    if (!pattern || !text)
        return sqlite3_result_error_nomem(context);
    // The limit that LIKE itself keeps to, against patterns that take too long to match.
    if (patternSize > sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
        return sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
    if (English(text, size))
        return sqlite3_result_int(context, sqlite3_strlike(pattern, text, 0) == 0);
    sqlite3_result_int(context, sqlite3_strlike(pattern, Folded(text, size).constData(), 0) == 0);
}

void Register(sqlite3* connection, const char* name, int arguments,
              void (*function)(sqlite3_context*, int, sqlite3_value**)) {
    if (sqlite3_create_function_v2(connection, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   nullptr, function, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw AppError(kErrDatabase, QStringLiteral("The connection offers no comparison of folded text."));
}

} // namespace

void RegisterTextFold(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(handle.constData())
                                                                       : nullptr;
    if (!connection)
        throw AppError(kErrDatabase, QStringLiteral("The connection offers no comparison of folded text."));
    Register(connection, "vorna_fold", 1, FoldText);
    Register(connection, "vorna_like", 2, FoldedLikeText);
}

QString FoldedText(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return text.toCaseFolded().toUpper().toCaseFolded();
    }
    return text;
}

const QList<FoldedOtherwise>& LettersFoldedOtherwise() {
    static const QList<FoldedOtherwise> letters = [] {
        QList<FoldedOtherwise> found;
        for (int u = 0x80; u <= 0xFFFF; ++u) {
            if (QChar::isSurrogate(char32_t(u)))
                continue;
            const QString letter = QString(QChar(char16_t(u))).toCaseFolded();
            const QString folded = FoldedText(letter);
            if (folded != letter && !std::any_of(found.cbegin(), found.cend(),
                                                 [&](const FoldedOtherwise& f) { return f.letter == letter; }))
                found.append({letter, folded});
        }
        return found;
    }();
    return letters;
}

QString FoldedLike(const QString& column) {
    return QStringLiteral("vorna_like(vorna_fold(?), %1)").arg(column);
}
