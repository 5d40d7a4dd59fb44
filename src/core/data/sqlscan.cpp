#include "core/data/sqlscan.h"

namespace {
bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$' || c == '.';
}
bool IsQuote(QChar c) {
    return c == '"' || c == '[' || c == '`';
}
} // namespace

std::vector<SqlToken> ScanSql(const QString& sql) {
    std::vector<SqlToken> tokens;
    const int n = sql.size();
    int depth = 0;
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == '\'') {
            ++i;
            while (i < n && !(sql[i] == '\'' && !(i + 1 < n && sql[i + 1] == '\'')))
                i += sql[i] == '\'' ? 2 : 1;
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const int j = sql.indexOf('\n', i);
            i = j < 0 ? n : j + 1;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = j < 0 ? n : j + 2;
        } else if (IsWordChar(c) || IsQuote(c)) {
            SqlToken t;
            t.start = i;
            t.depth = depth;
            t.word = true;
            while (i < n && (IsWordChar(sql[i]) || IsQuote(sql[i]))) {
                if (IsQuote(sql[i])) {
                    const QChar close = sql[i] == '[' ? QChar(']') : sql[i];
                    int j = sql.indexOf(close, i + 1);
                    if (j < 0)
                        j = n;
                    t.text += sql.mid(i + 1, j - i - 1);
                    i = j + 1;
                } else {
                    t.text += sql[i++];
                }
            }
            t.end = qMin(i, n);
            tokens.push_back(t);
        } else {
            if (c == ')')
                depth = qMax(0, depth - 1);
            tokens.push_back({QString(c), i, i + 1, depth, false});
            if (c == '(')
                ++depth;
            ++i;
        }
    }
    return tokens;
}

bool IsClauseKeyword(const SqlToken& token) {
    static const char* keywords[] = {"WHERE",   "ORDER",  "GROUP",     "HAVING",    "LIMIT", "JOIN",    "LEFT",
                                     "RIGHT",   "FULL",   "INNER",     "OUTER",     "CROSS", "NATURAL", "ON",
                                     "USING",   "UNION",  "EXCEPT",    "INTERSECT", "SET",   "VALUES",  "SELECT",
                                     "DEFAULT", "WINDOW", "RETURNING", "INDEXED",   "NOT"};
    for (const char* k : keywords)
        if (token.is(k))
            return true;
    return false;
}

bool UsesReplace(const QString& sql) {
    const std::vector<SqlToken> t = ScanSql(sql);
    for (size_t i = 0; i < t.size(); ++i) {
        const bool keyword = t[i].is("REPLACE") && t[i].end - t[i].start == t[i].text.size();
        if (keyword && !(i + 1 < t.size() && t[i + 1].text == QLatin1String("(")))
            return true;
    }
    return false;
}
