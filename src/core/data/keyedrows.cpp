/*
 * Serves the rows of a SELECT from a window of rows read in blocks, so that a large table is not
 * read whole. A move looks in the window first, then reads on from its end, and failing that reads
 * a new block placed by the row's own values. m_before and m_after count the SELECT's rows on
 * either side of the window and are empty while unknown; what is known of them saves counting.
 * Rows added here are listed in m_added, come after the SELECT's rows in every move, and are kept
 * out of its blocks and counts by notAdded().
 */
#include "core/data/keyedrows.h"

#include "core/data/dberror.h"
#include "core/data/tablesql.h"

#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>

namespace {

constexpr int kBlockSize = 64;        // rows read together: a screen and more
constexpr int kWindowLimit = 1024;    // rows held around the rows last read
constexpr int kNear = 4 * kBlockSize; // a row this close to the window is reached by reading on from it
constexpr int kStatementLimit = 64;   // prepared statements kept for the next read

// Letters compare without regard to case; a value without them compares as it is stored, which
// gives the same rows and lets an index on the column serve the search.
bool HasLetter(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    // A digit or a punctuation mark has the same lower and upper form: "12-3" has no letter,
    // "12-b" has one.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.toLower() != c.toUpper(); });
}

} // namespace

KeyedRows::KeyedRows(const QSqlDatabase& db, KeyedSelect select) : m_db(db), m_select(std::move(select)) {
    adoptPrepared();
}

// The statements kept were written for the old order, and the window lies in that order, so both
// are dropped. Rows added here stay behind the others under the new order too.
void KeyedRows::setOrder(const QString& orderBy) {
    m_select.setOrder(m_db, orderBy);
    m_statements.clear();
    adoptPrepared();
    requery();
}

void KeyedRows::adoptPrepared() {
    QSqlQuery prepared = m_select.takePrepared();
    // An empty text means that no statement was handed over. Stored under its SQL, the statement
    // is found by run() and need not be prepared again.
    if (!prepared.lastQuery().isEmpty())
        m_statements.insert(prepared.lastQuery(), std::move(prepared));
}

// Forgets all values and counts but keeps the list of added keys, so that those rows remain at the
// end in the order of adding.
void KeyedRows::requery() {
    m_window.clear();
    m_windowKeys.clear();
    m_before.reset();
    m_after.reset();
    m_selectCount.reset();
    m_addedRows.clear();
    if (m_added.empty())
        return;
    QSet<qint64> present;
    for (const Held& row : read(m_select.matching({m_select.keyIn(m_added, true)}, true)))
        present.insert(row.values[0].toLongLong());
    // An added row that the query no longer finds leaves the list; otherwise count() would go on
    // including it.
    std::erase_if(m_added, [&](qint64 key) { return !present.contains(key); });
}

// ---- reading -----------------------------------------------------------------------------------

QSqlQuery& KeyedRows::run(const Statement& statement) {
    auto it = m_statements.find(statement.sql);
    if (it == m_statements.end()) {
        // Clearing the statements invalidates references that run() gave out earlier. A caller
        // must be done with one statement before it runs the next, as read() is by copying the
        // rows out first.
        if (m_statements.size() >= kStatementLimit)
            m_statements.clear();
        QSqlQuery q(m_db);
        // Rows are read once and in order, so the driver need not keep those already passed.
        q.setForwardOnly(true);
        if (!q.prepare(statement.sql))
            throw DbErrorFrom(q.lastError(), m_select.table());
        it = m_statements.insert(statement.sql, q);
    }
    QSqlQuery& q = it.value();
    // A kept statement still has the values of its last run, so all of them are bound anew.
    for (int i = 0; i < statement.binds.size(); ++i)
        q.bindValue(i, statement.binds[i]);
    if (!q.exec()) {
        // The error is copied first because finish() clears it. Finishing resets the statement, so
        // that a failed run does not leave it active among those kept.
        const QSqlError error = q.lastError();
        q.finish();
        throw DbErrorFrom(error, m_select.table());
    }
    return q;
}

std::vector<KeyedRows::Held> KeyedRows::read(const Statement& statement) {
    QSqlQuery& q = run(statement);
    const int columns = q.record().count();
    std::vector<Held> rows;
    while (q.next()) {
        Held row;
        row.values.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.values << q.value(c);
        rows.push_back(std::move(row));
    }
    // The loop also ends when a step fails, so the error is looked at before the rows count as
    // complete.
    const QSqlError error = q.lastError();
    q.finish();
    if (error.isValid())
        throw DbErrorFrom(error, m_select.table());
    return rows;
}

int KeyedRows::queryCount() {
    if (!m_selectCount) {
        QSqlQuery& q = run(m_select.count(notAdded()));
        const int n = q.next() ? q.value(0).toInt() : 0;
        q.finish();
        m_selectCount = n;
        // When both sides of the window are known, their sum replaces the count just read, so that
        // the total agrees with the positions given out by ref().
        settleCount();
    }
    return *m_selectCount;
}

int KeyedRows::count() {
    return queryCount() + int(m_added.size());
}

// The rows added here are read as added rows, never as rows of the SELECT.
std::vector<KeyedRows::Condition> KeyedRows::notAdded() const {
    if (m_added.empty())
        return {};
    return {m_select.keyIn(m_added, false)};
}

// The offset counts from the end at which reading starts. Read backward, the rows come last one
// first, and the callers reverse them before holding them.
std::vector<KeyedRows::Held> KeyedRows::readBlock(const std::vector<Condition>& conditions, int fixed, bool forward,
                                                  int offset) {
    std::vector<Condition> all = notAdded();
    all.insert(all.end(), conditions.begin(), conditions.end());
    return read(m_select.rows(all, fixed, forward, kBlockSize, offset));
}

// Up to a block of the rows that follow the row (forward) or precede it, nearest first.
std::vector<KeyedRows::Held> KeyedRows::readFrom(const QVariantList& row, bool forward) {
    std::vector<Held> rows;
    // Each part is asked just for what is still lacking: after 40 rows from the first, the next
    // may give 24. A result shorter than kBlockSize therefore means that no more rows lie in that
    // direction, and the callers rely on this.
    for (const KeyedSelect::Part& part : m_select.seek(row, forward, false)) {
        std::vector<Condition> all = notAdded();
        all.insert(all.end(), part.conditions.begin(), part.conditions.end());
        for (Held& h : read(m_select.rows(all, part.fixed, forward, kBlockSize - int(rows.size()))))
            rows.push_back(std::move(h));
        if (int(rows.size()) == kBlockSize)
            break;
    }
    return rows;
}

// Adds up the rows of each part that seek() gives for the backward direction, so a row must belong
// to one part at most. The result is the row's position, counted from 0.
int KeyedRows::countBefore(const QVariantList& row) {
    int n = 0;
    for (const KeyedSelect::Part& part : m_select.seek(row, false, false)) {
        std::vector<Condition> all = notAdded();
        all.insert(all.end(), part.conditions.begin(), part.conditions.end());
        QSqlQuery& q = run(m_select.count(all));
        n += q.next() ? q.value(0).toInt() : 0;
        q.finish();
    }
    return n;
}

// ---- the window --------------------------------------------------------------------------------

int KeyedRows::indexOf(qint64 key) const {
    if (!m_windowKeys.contains(key))
        return -1;
    const int size = int(m_window.size());
    // Moves mostly go to a neighbour, so the index found last and those beside it are tried before
    // the whole window is searched.
    for (int i : {m_hint, m_hint + 1, m_hint - 1})
        if (i >= 0 && i < size && m_window[i].values[0].toLongLong() == key)
            return m_hint = i;
    for (int i = 0; i < size; ++i)
        if (m_window[i].values[0].toLongLong() == key)
            return m_hint = i;
    return -1;
}

// With 128 rows before a window of 64 and 5 after it, index 10 has 138 rows before it and 5 + 64 -
// 1 - 10 = 58 after it. A side that is unknown for the window stays unknown for the row.
RowRef KeyedRows::ref(int index) const {
    RowRef row{m_window[index].values, m_window[index].gone, -1, std::nullopt, std::nullopt};
    if (m_before)
        row.before = *m_before + index;
    if (m_after)
        row.after = *m_after + int(m_window.size()) - 1 - index;
    return row;
}

RowRef KeyedRows::addedRef(int index) {
    const qint64 key = m_added[index];
    auto it = m_addedRows.find(key);
    if (it == m_addedRows.end()) {
        std::vector<Held> rows = read(m_select.matching({m_select.keyIn({key}, true)}, false));
        // A row that cannot be read any more is held as gone, with its key as the one value, so
        // code that goes through the values must check their number.
        it = m_addedRows.insert(key, rows.empty() ? Held{{key}, true} : rows.front());
    }
    return RowRef{it->values, it->gone, index, std::nullopt, std::nullopt};
}

std::optional<RowRef> KeyedRows::firstAdded() {
    return m_added.empty() ? std::nullopt : std::optional(addedRef(0));
}

// Replaces the window as a whole. The rows must be in the SELECT's order and without gaps, since
// ref() derives positions from their indexes.
void KeyedRows::hold(std::vector<Held> rows, std::optional<int> before, std::optional<int> after) {
    m_window.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    m_windowKeys.clear();
    for (const Held& row : m_window)
        m_windowKeys.insert(row.values[0].toLongLong());
    m_before = before;
    m_after = after;
    m_hint = 0;
    settleCount();
}

// Holds the rows read and gives the first; none when there are none.
std::optional<RowRef> KeyedRows::held(std::vector<Held> rows, std::optional<int> before, std::optional<int> after) {
    if (rows.empty())
        return std::nullopt;
    hold(std::move(rows), before, after);
    return ref(0);
}

// Reads a block on from the window's end (forward) or start; false when no row was added to it.
bool KeyedRows::extend(bool forward) {
    // An unknown distance is not equal to 0, so reading goes on until a short block proves the
    // end.
    if (m_window.empty() || (forward ? m_after == 0 : m_before == 0))
        return false;
    QVariantList from = forward ? m_window.back().values : m_window.front().values;
    int joined = 0;
    bool ended = false;
    // A full block may hold nothing but rows already in the window, when edits have changed where
    // they sort. Reading then continues from the last row of that block, or the move would stop
    // too early.
    while (joined == 0 && !ended) {
        const std::vector<Held> rows = readFrom(from, forward);
        ended = int(rows.size()) < kBlockSize;
        for (const Held& row : rows) {
            // A row edited so that it sorts elsewhere stays where it was read.
            const qint64 key = row.values[0].toLongLong();
            if (m_windowKeys.contains(key))
                continue;
            m_windowKeys.insert(key);
            forward ? m_window.push_back(row) : m_window.push_front(row);
            ++joined;
        }
        if (!rows.empty())
            from = rows.back().values;
    }
    // With 100 rows beyond and 64 joined, 36 remain. The floor of 0 covers a distance that was
    // known before more rows appeared.
    std::optional<int>& beyond = forward ? m_after : m_before;
    if (ended)
        beyond = 0;
    else if (beyond)
        beyond = std::max(0, *beyond - joined);
    // Rows are dropped at the end opposite to the reading, so the row that the caller is moving
    // from stays held. Those dropped at the front now lie before the window and are added to
    // m_before, if that is known; the same goes for the back and m_after.
    while (int(m_window.size()) > kWindowLimit) {
        m_windowKeys.remove((forward ? m_window.front() : m_window.back()).values[0].toLongLong());
        if (forward) {
            m_window.pop_front();
            if (m_before)
                ++*m_before;
        } else {
            m_window.pop_back();
            if (m_after)
                ++*m_after;
        }
    }
    settleCount();
    return joined > 0;
}

// Needs a window with rows when neither side is known. A known end avoids a count up to the first
// row: of 500 rows, a window of 64 that reaches the last one starts at 436.
int KeyedRows::windowStart() {
    if (!m_before)
        m_before = m_after ? queryCount() - *m_after - int(m_window.size()) : countBefore(m_window.front().values);
    return *m_before;
}

// A window that reaches from the first row to the last tells the count.
void KeyedRows::settleCount() {
    if (m_before && m_after)
        m_selectCount = *m_before + int(m_window.size()) + *m_after;
}

// ---- moves -------------------------------------------------------------------------------------

std::optional<RowRef> KeyedRows::first() {
    if (!m_window.empty() && m_before == 0)
        return ref(0);
    std::vector<Held> rows = readBlock({}, 0, true);
    if (rows.empty()) {
        m_selectCount = 0;
        return firstAdded();
    }
    // A short block is the whole SELECT, so nothing follows it and the count is settled without a
    // query of its own.
    const bool all = int(rows.size()) < kBlockSize;
    return held(std::move(rows), 0, all ? std::optional(0) : std::nullopt);
}

std::optional<RowRef> KeyedRows::lastOfSelect() {
    // An unknown m_after also differs from 0, so the end is read unless the window is known to
    // reach it.
    if (m_window.empty() || m_after != 0) {
        std::vector<Held> rows = readBlock({}, 0, false);
        if (rows.empty()) {
            m_selectCount = 0;
            return std::nullopt;
        }
        const bool all = int(rows.size()) < kBlockSize;
        std::reverse(rows.begin(), rows.end());
        hold(std::move(rows), all ? std::optional(0) : std::nullopt, 0);
    }
    return ref(int(m_window.size()) - 1);
}

std::optional<RowRef> KeyedRows::last() {
    return m_added.empty() ? lastOfSelect() : addedRef(int(m_added.size()) - 1);
}

std::optional<RowRef> KeyedRows::next(const RowRef& row) {
    // Added rows follow one another by their index in m_added, without regard to the order of the
    // SELECT.
    if (row.added >= 0)
        return row.added + 1 < int(m_added.size()) ? std::optional(addedRef(row.added + 1)) : std::nullopt;
    int i = indexOf(row.key());
    if (i < 0) {
        // The row has left the window, but its values still tell where to read on, even if the row
        // itself has been deleted.
        std::vector<Held> rows = readFrom(row.values, true);
        if (rows.empty())
            return firstAdded();
        const int n = int(rows.size());
        // Of the rows that followed this one, n are now in the window: 100 after it less 64 read
        // leaves 36.
        const std::optional<int> after = n < kBlockSize ? std::optional(0)
                                         : row.after    ? std::optional(*row.after - n)
                                                        : std::nullopt;
        return held(std::move(rows), row.before ? std::optional(*row.before + 1) : std::nullopt, after);
    }
    if (i + 1 == int(m_window.size()))
        extend(true);
    // extend() may have dropped rows at the front, which shifts the indexes, so the row is looked
    // up again.
    i = indexOf(row.key());
    return i + 1 < int(m_window.size()) ? ref(i + 1) : firstAdded();
}

std::optional<RowRef> KeyedRows::previous(const RowRef& row) {
    if (row.added > 0)
        return addedRef(row.added - 1);
    // The row before the first added one is the last of the SELECT.
    if (row.added == 0)
        return lastOfSelect();
    int i = indexOf(row.key());
    if (i < 0) {
        std::vector<Held> rows = readFrom(row.values, false);
        if (rows.empty())
            return std::nullopt;
        const int n = int(rows.size());
        const std::optional<int> before = n < kBlockSize ? std::optional(0)
                                          : row.before   ? std::optional(*row.before - n)
                                                         : std::nullopt;
        std::reverse(rows.begin(), rows.end());
        // The row moved from now lies just behind the window, hence one more than the rows after
        // it. The nearest row, read first, is the last after reversing.
        hold(std::move(rows), before, row.after ? std::optional(*row.after + 1) : std::nullopt);
        return ref(n - 1);
    }
    if (i == 0)
        extend(false);
    // Rows joined at the front have moved this one to a higher index.
    i = indexOf(row.key());
    return i > 0 ? std::optional(ref(i - 1)) : std::nullopt;
}

std::optional<RowRef> KeyedRows::at(int position) {
    const int selected = queryCount();
    if (position < 0)
        return std::nullopt;
    if (position >= selected)
        return position - selected < int(m_added.size()) ? std::optional(addedRef(position - selected)) : std::nullopt;
    if (!m_window.empty()) {
        const int start = windowStart();
        const int end = start + int(m_window.size());
        // Within kNear, 256 rows, the window grows towards the position, which keeps the rows
        // around it held. The start is asked for again in each round because extend() may drop
        // rows at the other side.
        if (position >= end && position - end < kNear) {
            while (position >= windowStart() + int(m_window.size()) && extend(true)) {
            }
        } else if (position < start && start - position <= kNear) {
            while (position < windowStart() && extend(false)) {
            }
        }
        // extend() may have run out of rows before reaching the position; the block read below
        // then decides.
        const int from = windowStart();
        if (position >= from && position < from + int(m_window.size()))
            return ref(position - from);
    }
    // Far from the rows held: a block around the row, counted from the nearer end.
    const int first = std::clamp(position - kBlockSize / 2, 0, std::max(0, selected - kBlockSize));
    const int fromEnd = std::max(0, selected - first - kBlockSize);
    std::vector<Held> rows = first <= fromEnd ? readBlock({}, 0, true, first) : readBlock({}, 0, false, fromEnd);
    if (first > fromEnd)
        std::reverse(rows.begin(), rows.end());
    const int n = int(rows.size());
    // The count may be older than this read, so the block can end before the position.
    if (position - first >= n)
        return std::nullopt;
    hold(std::move(rows), first, std::max(0, selected - first - n));
    return ref(position - first);
}

// Stores the result in the row, so a second call needs no work. The cheapest way is tried first:
// with 200 rows and 49 after it, a row is at 200 - 1 - 49 = 150; the count by the row's values
// comes last.
int KeyedRows::position(RowRef& row) {
    if (row.added >= 0)
        return queryCount() + row.added;
    if (!row.before) {
        const int i = indexOf(row.key());
        if (row.after)
            row.before = queryCount() - 1 - *row.after;
        else if (i >= 0)
            row.before = windowStart() + i;
        else
            row.before = countBefore(row.values);
    }
    return *row.before;
}

std::optional<RowRef> KeyedRows::locate(qint64 key) {
    if (const auto it = std::find(m_added.begin(), m_added.end(), key); it != m_added.end())
        return addedRef(int(it - m_added.begin()));
    if (const int i = indexOf(key); i >= 0)
        return ref(i);
    std::vector<Condition> conditions = notAdded();
    conditions.push_back(m_select.keyIn({key}, true));
    // A row found here becomes a window of one row with both sides unknown; later moves extend it
    // and position() counts when asked. When nothing is found, the old window stays.
    return held(read(m_select.matching(conditions, true)), std::nullopt, std::nullopt);
}

std::optional<RowRef> KeyedRows::find(const RowRef* from, int column, FindOp op, const QVariant& value) {
    // Value 0 of a row is its key, so column 1 is the first name in the list. A number out of
    // range also gives an empty origin and ends in the error below.
    const QString origin = m_select.columnOrigins().value(column - 1);
    if (origin.isEmpty())
        throw AppError(
            kErrDatabase,
            QStringLiteral("The field %1 cannot be searched.").arg(m_select.columnNames().value(column - 1)));
    const Condition match{QuoteName(origin) + (op == FindOp::Like ? QStringLiteral(" LIKE ?")
                                               : HasLetter(value) ? QStringLiteral(" = ? COLLATE NOCASE")
                                                                  : QStringLiteral(" = ?")),
                          {value}};
    // The SELECT's rows are searched first, as they come first in every move; a search from an
    // added row skips them.
    if (!from || from->added < 0) {
        std::vector<Condition> conditions = notAdded();
        conditions.push_back(match);
        if (from)
            conditions.push_back(KeyedSelect::AnyOf(m_select.seek(from->values, true, true)));
        std::vector<Held> rows = read(m_select.rows(conditions, 0, true, 1));
        if (!rows.empty()) {
            const int i = indexOf(rows.front().values[0].toLongLong());
            // A match already in the window leaves the window and its known sides as they are.
            return i >= 0 ? ref(i) : held(std::move(rows), std::nullopt, std::nullopt);
        }
    }
    // The search includes the added row it starts from, as HeldRows does with its starting row.
    const int start = from && from->added >= 0 ? from->added : 0;
    if (start >= int(m_added.size()))
        return std::nullopt;
    const std::vector<qint64> keys(m_added.begin() + start, m_added.end());
    QSet<qint64> found;
    for (const Held& row : read(m_select.matching({m_select.keyIn(keys, true), match}, false)))
        found.insert(row.values[0].toLongLong());
    // The query gives its matches in no order to rely on, so the list of added keys decides which
    // one comes first.
    for (int i = start; i < int(m_added.size()); ++i)
        if (found.contains(m_added[i]))
            return addedRef(i);
    return std::nullopt;
}

// ---- writes ------------------------------------------------------------------------------------

RowRef KeyedRows::added(qint64 key) {
    m_added.push_back(key);
    return addedRef(int(m_added.size()) - 1);
}

std::optional<RowRef> KeyedRows::removed(const RowRef& row) {
    // Later added rows move down by one, so a RowRef to one of them taken before this call has an
    // outdated index.
    if (row.added >= 0) {
        m_addedRows.remove(row.key());
        m_added.erase(m_added.begin() + row.added);
        return row.added < int(m_added.size()) ? std::optional(addedRef(row.added)) : std::nullopt;
    }
    // The sides of the window stay as they are while the window loses a row, so a known count must
    // fall by one to match their sum.
    if (m_selectCount)
        --*m_selectCount;
    if (const int i = indexOf(row.key()); i >= 0) {
        m_window.erase(m_window.begin() + i);
        m_windowKeys.remove(row.key());
        if (i < int(m_window.size()))
            return ref(i);
        if (!m_window.empty()) {
            // The removed row was the last one held. Its predecessor is remembered by key, because
            // extend() may shift the indexes. The row must already be gone from the database, or
            // extend() would take it in again, its key having just been removed from m_windowKeys.
            const qint64 before = m_window.back().values[0].toLongLong();
            extend(true);
            const int next = indexOf(before) + 1;
            return next < int(m_window.size()) ? std::optional(ref(next)) : firstAdded();
        }
    }
    // The row that followed it takes its place.
    std::vector<Held> rows = readFrom(row.values, true);
    if (rows.empty())
        return firstAdded();
    const int n = int(rows.size());
    const std::optional<int> after = n < kBlockSize ? std::optional(0)
                                     : row.after    ? std::optional(*row.after - n)
                                                    : std::nullopt;
    // The first row read takes the position of the removed one, so the number before it is
    // unchanged.
    return held(std::move(rows), row.before, after);
}

void KeyedRows::reread(RowRef& row) {
    const std::vector<Held> rows = read(m_select.matching({m_select.keyIn({row.key()}, true)}, false));
    if (rows.empty())
        return markGone(row);
    // The order's values stay as first read: they place the row among the others.
    QVariantList values = rows.front().values;
    // These values are what readFrom() and countBefore() start from; new ones would make the next
    // move continue from another place. The second limit matters for a row held with its key
    // alone, which has no earlier values to keep.
    for (int c = 1; c <= m_select.orderTerms() && c < row.values.size(); ++c)
        values[c] = row.values[c];
    row.values = values;
    row.gone = false;
    // The held copy is renewed as well, since later moves build their RowRef from it.
    if (row.added >= 0)
        m_addedRows.insert(row.key(), Held{values, false});
    else if (const int i = indexOf(row.key()); i >= 0)
        m_window[i] = Held{values, false};
}

// Changes the flag alone: the row keeps its values and its place in the window or among the added
// rows, so positions and counts stay valid. Taking the row out is left to removed().
void KeyedRows::markGone(RowRef& row) {
    row.gone = true;
    if (row.added >= 0)
        m_addedRows[row.key()].gone = true;
    else if (const int i = indexOf(row.key()); i >= 0)
        m_window[i].gone = true;
}
