#include "core/data/textfold.h"
#include "core/data/apperror.h"
#include "core/data/dberror.h"

#include <QSqlDriver>
#include <algorithm>
#include <sqlite3.h>

namespace {

void FoldText(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) != SQLITE_TEXT) {
        sqlite3_result_value(context, values[0]);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const int size = sqlite3_value_bytes(values[0]);
    // LIKE folds the English letters itself: a text of them alone is given back unchanged.
    bool english = true;
    for (int i = 0; i < size && english; ++i)
        english = static_cast<unsigned char>(text[i]) < 0x80;
    if (english) {
        sqlite3_result_value(context, values[0]);
        return;
    }
    const QByteArray folded = FoldedText(QString::fromUtf8(text, size)).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

void RegisterTextFold(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(handle.constData())
                                                                       : nullptr;
    if (!connection || sqlite3_create_function_v2(connection, "vorna_fold", 1,
                                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                                  FoldText, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw AppError(kErrDatabase, QStringLiteral("The connection offers no comparison of folded text."));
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
    return QStringLiteral("vorna_fold(%1) like vorna_fold(?)").arg(column);
}
