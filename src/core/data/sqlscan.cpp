/*
 * Cuts SQL text into words and punctuation with their positions and parenthesis depth, and answers
 * questions about a statement from those tokens alone. ScanSql makes one pass from left to right;
 * ShapeOf runs it, then looks at each token with its neighbours to find row replacement and common
 * table names. The helpers rely on both parentheses of a pair having the same depth. Text that
 * breaks off inside a quote or comment is scanned to its end without an error.
 */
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
            // A doubled quote inside the literal is stepped over as a pair, so in 'it''s' only the
            // last quote ends the loop.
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
            // Quoted and plain pieces that touch make one word: [tblICR].IncidID becomes
            // tblICR.IncidID.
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
            // An unclosed quote leaves i at n + 1, hence the limit.
            t.end = qMin(i, n);
            tokens.push_back(t);
        } else {
            // The depth drops before ")" is stored and rises after "(" is stored: in f(x) both
            // parentheses get 0 and x gets 1. AfterParentheses finds the partner by this.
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

namespace {

// Removed quotes count in the span but not in the text: [REPLACE] spans nine characters and has a
// text of seven.
bool Unquoted(const SqlToken& token) {
    return token.end - token.start == token.text.size();
}

// The token after the parenthesis that opens at `open`; the end when it does not close.
size_t AfterParentheses(const std::vector<SqlToken>& t, size_t open) {
    for (size_t i = open + 1; i < t.size(); ++i) {
        if (t[i].text == QLatin1String(")") && t[i].depth == t[open].depth)
            return i + 1;
    }
    return t.size();
}

// A name given to a common table expression: after WITH, RECURSIVE or a comma, the name, its
// column list perhaps, AS, [NOT] MATERIALIZED perhaps, and the parenthesis of its SELECT. (A
// named window of a WINDOW clause has that form too; it names no table either.)
bool NamesCommonTable(const std::vector<SqlToken>& t, size_t i) {
    // In WITH a(x) AS (...), b AS (...) the name a follows WITH and b follows the comma.
    if (i == 0 || !t[i].word ||
        !(t[i - 1].is("WITH") || t[i - 1].is("RECURSIVE") || t[i - 1].text == QLatin1String(",")))
        return false;
    size_t j = i + 1;
    if (j < t.size() && t[j].text == QLatin1String("("))
        j = AfterParentheses(t, j);
    if (j >= t.size() || !t[j].is("AS"))
        return false;
    ++j;
    if (j < t.size() && t[j].is("NOT"))
        ++j;
    if (j < t.size() && t[j].is("MATERIALIZED"))
        ++j;
    return j < t.size() && t[j].text == QLatin1String("(");
}

} // namespace

StatementShape ShapeOf(const QString& sql) {
    const std::vector<SqlToken> t = ScanSql(sql);
    StatementShape shape;
    for (size_t i = 0; i < t.size(); ++i) {
        // A parenthesis as the next token marks the function replace(), which changes no rows by
        // itself.
        if (t[i].is("REPLACE") && Unquoted(t[i]) && !(i + 1 < t.size() && t[i + 1].text == QLatin1String("(")))
            shape.replaces = true;
        if (NamesCommonTable(t, i))
            shape.commonTables.append(t[i].text);
    }
    return shape;
}
