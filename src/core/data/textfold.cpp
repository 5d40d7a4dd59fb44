#include "core/data/textfold.h"
#include "core/data/apperror.h"
#include "core/data/dberror.h"

#include <QHash>
#include <QSqlDriver>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace {

// The place of the first byte from `from` on that is not an English letter or sign (the start of a
// character beyond them), or `size`. Every row of a search passes here, so the bytes are looked at
// eight at a time.
int NextBeyondEnglish(const char* text, int from, int size) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    int i = from;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, sizeof word);
        if (word & kHighBits)
            break;
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return i;
    }
    return size;
}

// LIKE folds the English letters itself: a text of them alone needs no folding.
bool English(const char* text, int size) {
    return NextBeyondEnglish(text, 0, size) == size;
}

// The fold of one character: its case folded, its capital taken and that folded again, so that a
// letter and its capital fold alike.
QString FoldedPoint(char32_t point) {
    const QChar units[] = {QChar(QChar::highSurrogate(point)), QChar(QChar::lowSurrogate(point))};
    const QString text = QChar::requiresSurrogates(point) ? QString(units, 2) : QString(QChar(char16_t(point)));
    return text.toCaseFolded().toUpper().toCaseFolded();
}

char AsciiFolded(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

void AppendUtf8(char32_t point, std::string& out) {
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

// The fold of every character of the Basic Multilingual Plane, worked out once, so that a text is
// folded in one pass. A character that folds to one character of the plane is held as that one;
// the few that fold to more (ß to "ss") are held apart, as UTF-16 and as UTF-8.
class FoldTable {
public:
    FoldTable() {
        for (char32_t u = 0; u < 0x80; ++u)
            m_single[u] = char16_t(AsciiFolded(char(u)));
        for (char32_t u = 0x80; u < 0x10000; ++u) {
            if (QChar::isSurrogate(u)) {
                m_single[u] = char16_t(u);
                continue;
            }
            const QString folded = FoldedPoint(u);
            if (folded.size() == 1 && !folded.front().isSurrogate()) {
                m_single[u] = folded.front().unicode();
            } else {
                m_single[u] = kLonger;
                m_longer.insert(char16_t(u), {folded, folded.toStdString()});
            }
        }
    }

    static const FoldTable& instance() {
        static const auto table = std::make_unique<FoldTable>();
        return *table;
    }

    void append(char16_t unit, QString& out) const {
        const char16_t folded = m_single[unit];
        if (folded != kLonger)
            out += QChar(folded);
        else
            out += m_longer.value(unit).utf16;
    }

    bool foldsAsItself(char32_t point) const {
        if (point >= 0x10000)
            return FoldedPoint(point) == QString::fromUcs4(&point, 1);
        return m_single[point] == point;
    }

    void append(char32_t point, std::string& out) const {
        if (point >= 0x10000) {
            out += FoldedPoint(point).toStdString();
            return;
        }
        const char16_t folded = m_single[point];
        if (folded != kLonger)
            AppendUtf8(folded, out);
        else
            out += m_longer.value(char16_t(point)).utf8;
    }

private:
    // Marks a character held apart: NUL, the one character that it cannot be confused with, folds as itself.
    static constexpr char16_t kLonger = 0;
    struct Longer {
        QString utf16;
        std::string utf8;
    };
    std::array<char16_t, 0x10000> m_single{};
    QHash<char16_t, Longer> m_longer;
};

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character that begins at text[i] beyond the English letters; its length in bytes, or 0 where
// the bytes are not well-formed UTF-8 (an invalid, cut or overlong sequence, or a surrogate).
int Decode(const char* text, int i, int size, char32_t& point) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = bytes[i];
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > size)
        return 0;
    for (int k = 1; k < length; ++k) {
        if (!Continuation(bytes[i + k]))
            return 0;
        point = (point << 6) | (bytes[i + k] & 0x3F);
    }
    if ((length == 3 && (point < 0x800 || QChar::isSurrogate(point))) ||
        (length == 4 && (point < 0x10000 || point > 0x10FFFF)))
        return 0;
    return length;
}

// The UTF-8 text folded in one pass, as FoldedText folds it, in a buffer of the thread that is used
// again for every row. With `englishAsStored` the English letters are left as they are, for LIKE
// folds them itself, and a text whose other characters all fold as themselves is given back where
// it is stored, uncopied. Either way the text ends in a NUL.
std::string_view Folded(const char* text, int size, bool englishAsStored) {
    const FoldTable& table = FoldTable::instance();
    thread_local std::string folded;
    folded.clear();
    int copied = 0;
    const auto copyEnglish = [&](int upTo) {
        if (englishAsStored) {
            folded.append(text + copied, upTo - copied);
        } else {
            for (int k = copied; k < upTo; ++k)
                folded += AsciiFolded(text[k]);
        }
    };
    for (int i = NextBeyondEnglish(text, 0, size); i < size; i = NextBeyondEnglish(text, i, size)) {
        char32_t point = 0;
        const int length = Decode(text, i, size, point);
        if (length == 0) {
            // Not well-formed: folded as the conversion to text reads the bytes.
            folded = FoldedText(QString::fromUtf8(text, size)).toStdString();
            return folded;
        }
        if (englishAsStored && table.foldsAsItself(point)) {
            i += length;
            continue;
        }
        copyEnglish(i);
        table.append(point, folded);
        i += length;
        copied = i;
    }
    if (englishAsStored && copied == 0)
        return {text, size_t(size)};
    copyEnglish(size);
    return folded;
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
    const std::string_view folded = Folded(text, size, false);
    sqlite3_result_text(context, folded.data(), int(folded.size()), SQLITE_TRANSIENT);
}

// vorna_like(pattern, text): whether the text matches the folded LIKE pattern once its letters
// are folded as vorna_fold folds them; Null when either is Null. The text is read where it is
// stored, and folded into a copy only when it holds a letter that folds otherwise.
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
    sqlite3_result_int(context, sqlite3_strlike(pattern, Folded(text, size, true).data(), 0) == 0);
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
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    const FoldTable& table = FoldTable::instance();
    QString folded;
    folded.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            folded += FoldedPoint(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else if (c.isSurrogate()) {
            // Half of a pair, which the conversions of the whole text treat as they treat it.
            return text.toCaseFolded().toUpper().toCaseFolded();
        } else {
            table.append(c.unicode(), folded);
        }
    }
    return folded;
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
