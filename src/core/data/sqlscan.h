#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// One word or punctuation character of SQL text. A word is a name (dotted parts joined, quotes
// of "", [] and `` removed), a keyword or a number; string literals and comments give no token.
struct SqlToken {
    QString text;
    int start = 0; // position in the SQL text
    int end = 0;   // position after the token
    int depth = 0; // parentheses open around it
    bool word = false;

    bool is(const char* keyword) const {
        return word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
};

std::vector<SqlToken> ScanSql(const QString& sql);

// True for the keywords that end a table name and its alias in a FROM clause.
bool IsClauseKeyword(const SqlToken& token);

// What the rights check needs to know of a statement before SQLite prepares it.
struct StatementShape {
    // It replaces conflicting rows: REPLACE INTO, INSERT OR REPLACE, UPDATE OR REPLACE (the keyword
    // written without quotes, not the function replace()).
    bool replaces = false;
    // The names that its WITH clauses give to common table expressions.
    QStringList commonTables;
};
StatementShape ShapeOf(const QString& sql);
