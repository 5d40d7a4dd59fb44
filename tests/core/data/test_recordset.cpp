/*
 * Exercises an editable cursor over a SELECT against a real database that a second connection,
 * reached through onOther, changes behind its back. An edit is collected with setField, optionally
 * after AddNew, and goes to the table on Update or on a move; before writing, the row's values as
 * first read are compared with the stored ones, and a mismatch, a missing row or a held lock
 * becomes an error number. The tests therefore read a field first, let the other station act, and
 * only then write. Scalar looks at the table itself, so a result does not rest on what the cursor
 * shows. The last group covers reading: order, bookmarks, searches and which selections can be
 * written.
 */
#include "support/dbfixture.h"

#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/recordset.h"

namespace {

QString Scalar(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery q = Query(sql, binds);
    return q.next() ? q.value(0).toString() : QString("<none>");
}

// Reads by position through ValueAt, so the current row stays where it was; the tests rely on that
// when they take a bookmark or move right after the call. The selection must contain CODE in
// capitals, as indexOf is case-sensitive and gives -1 otherwise.
QStringList Codes(Recordset& rs) {
    QStringList codes;
    for (int p = 0; p < rs.RecordCount(); ++p)
        codes << rs.ValueAt(p, rs.FieldNames().indexOf("CODE")).toString();
    return codes;
}

using RecordsetConflicts = TwoStations;

TEST_F(RecordsetConflicts, UpdateOverARowChangedElsewhereRaisesChangedAndOverwriteWins) {
    Recordset rs("select * from LOCATION order by CODE");
    // This read fixes the values that Update compares later. Without it the row could be read for
    // the first time after the other station's change, and there would be no conflict to find.
    EXPECT_EQ(rs.field("PLACE").toString(), "Place AAA");
    onOther("UPDATE LOCATION SET PLACE = 'moved' WHERE CODE = 'AAA'");

    rs.setField("PLACE", "mine");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrChanged);
    EXPECT_EQ(Scalar("SELECT PLACE FROM LOCATION WHERE CODE = 'AAA'"), "moved");

    // The failed Update leaves the edit pending, so the same value can be written over the other
    // station's without setting it again.
    rs.UpdateOverwrite();
    EXPECT_EQ(Scalar("SELECT PLACE FROM LOCATION WHERE CODE = 'AAA'"), "mine");
    EXPECT_FALSE(rs.EditMode());
    EXPECT_EQ(rs.field("PLACE").toString(), "mine");
}

TEST_F(RecordsetConflicts, ChangeOfLetterCaseElsewhereCountsAsAChange) {
    Recordset rs("select * from LOCATION order by CODE");
    rs.field("PLACE");
    onOther("UPDATE LOCATION SET PLACE = 'PLACE AAA' WHERE CODE = 'AAA'");
    // The edit touches CODE while the other station changed PLACE, so the comparison covers
    // columns that were not edited. It is also exact, unlike the searches and conditions on these
    // columns, which ignore letter case.
    rs.setField("CODE", "ZZZ");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrChanged);
}

TEST_F(RecordsetConflicts, WritesOverARowDeletedElsewhereRaiseDeleted) {
    Recordset rs("select * from LOCATION order by CODE");
    rs.field("CODE");
    onOther("DELETE FROM LOCATION WHERE CODE = 'AAA'");

    rs.setField("PLACE", "mine");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrDeleted);
    // Overwriting skips the comparison but still needs a row to write to, so it cannot bring a
    // deleted one back.
    EXPECT_EQ(ErrorOf([&] { rs.UpdateOverwrite(); }), kErrDeleted);
    // Drops the pending edit, so that the following Delete is judged alone.
    rs.CancelUpdate();
    EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), kErrDeleted);

    // A row deleted elsewhere before it was read is reported when it is read.
    rs.MoveNext();
    onOther("DELETE FROM LOCATION WHERE CODE = 'BBB'");
    // The cursor still lists BBB from when it was opened. Both the explicit reread and the first
    // field access find that the row is gone.
    EXPECT_EQ(ErrorOf([&] { rs.Resync(); }), kErrDeleted);
    EXPECT_EQ(ErrorOf([&] { rs.field("CODE"); }), kErrDeleted);
}

TEST_F(RecordsetConflicts, WritesWhileAnotherStationHoldsAWriteTransactionRaiseLocked) {
    Recordset rs("select * from LOCATION order by CODE");
    rs.field("CODE");
    // BEGIN IMMEDIATE takes SQLite's single write lock at once. It covers the whole database, so
    // the edits of AAA below are refused although the other station only touches CCC.
    onOther("BEGIN IMMEDIATE");
    onOther("UPDATE LOCATION SET PLACE = 'pending' WHERE CODE = 'CCC'");

    rs.setField("PLACE", "mine");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrLocked);
    rs.CancelUpdate();
    EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), kErrLocked);
    // AddNew only starts a pending row and needs no lock; the refusal comes with the Update that
    // inserts it.
    rs.AddNew();
    rs.setField("CODE", "NEW");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrLocked);
    rs.CancelUpdate();

    onOther("ROLLBACK");
    // Cancelling the addition made AAA current again, so this edit goes to AAA and succeeds now
    // that the lock is released.
    rs.setField("PLACE", "mine");
    rs.Update();
    EXPECT_EQ(Scalar("SELECT PLACE FROM LOCATION WHERE CODE = 'AAA'"), "mine");
}

TEST_F(RecordsetConflicts, LockedDescriptionNamesNoUser) {
    // The windows build "open for use by another user." from a description without "by".
    onOther("BEGIN IMMEDIATE");
    // Caught by hand because ErrorOf gives only the number and the text is needed too.
    try {
        ExecuteSQL("DELETE FROM LOCATION");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), kErrLocked);
        EXPECT_FALSE(e.description().contains("by"));
    }
    onOther("ROLLBACK");
}

using RecordsetWrites = TwoStations;

TEST_F(RecordsetWrites, TextLongerThanItsColumnIsRefusedNeverCut) {
    Recordset rs("select * from LOCATION order by CODE");
    // CODE holds three characters and this value has four. The message must name the column, the
    // table and the size so that the user can tell what to shorten.
    rs.setField("CODE", "ABCD");
    try {
        rs.Update();
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), kErrTextTooLong);
        EXPECT_TRUE(e.description().contains("CODE")) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains("LOCATION")) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains("3")) << e.description().toStdString();
    }
    // Looking for the prefix would also find a value cut down to 'ABC', not just one stored whole.
    EXPECT_EQ(Scalar("SELECT count(*) FROM LOCATION WHERE CODE LIKE 'ABC%'"), "0");

    rs.CancelUpdate();
    rs.AddNew();
    rs.setField("PLACE", QString(31, 'x'));
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrTextTooLong);
    // The limit holds for plain SQL as well, not only for writes that go through a recordset.
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("INSERT INTO LOCATION (CODE) VALUES ('ABCD')"); }), kErrTextTooLong);
    EXPECT_EQ(Scalar("SELECT count(*) FROM LOCATION"), "3");

    // Exactly the column's size is stored whole.
    rs.setField("PLACE", QString(30, 'x'));
    // The addition is still pending after its failed Update, so correcting PLACE is enough to save
    // it.
    rs.Update();
    EXPECT_EQ(rs.field("PLACE").toString(), QString(30, 'x'));
}

TEST_F(RecordsetWrites, AddedRowsStayAtTheEndAfterRequery) {
    Recordset rs("select * from LOCATION order by CODE");
    // Neither code is in sort order at the end: by CODE both belong between AAA and BBB. They are
    // also added out of order with each other, which shows below that the end keeps the order of
    // adding.
    for (const char* code : {"ABA", "AAB"}) {
        rs.AddNew();
        rs.setField("CODE", code);
        rs.Update();
        EXPECT_EQ(rs.field("CODE").toString(), code);
        EXPECT_EQ(rs.AbsolutePosition(), rs.RecordCount() - 1);
    }
    onOther("INSERT INTO LOCATION (CODE) VALUES ('AAC')");
    rs.Requery();
    // AAC came from the other station and is sorted into place, while this recordset's own ABA and
    // AAB follow the sorted rows. Requery also returns to the first row.
    EXPECT_EQ(Codes(rs), QStringList({"AAA", "AAC", "BBB", "CCC", "ABA", "AAB"}));
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    EXPECT_EQ(rs.field("CODE").toString(), "AAA");

    // An added row deleted elsewhere leaves the end; a new open sorts every row.
    onOther("DELETE FROM LOCATION WHERE CODE = 'ABA'");
    rs.Requery();
    EXPECT_EQ(Codes(rs), QStringList({"AAA", "AAC", "BBB", "CCC", "AAB"}));
    // Open starts afresh and forgets which rows were added here, so AAB is sorted in like the
    // rest.
    rs.Open("select * from LOCATION order by CODE");
    EXPECT_EQ(Codes(rs), QStringList({"AAA", "AAB", "AAC", "BBB", "CCC"}));
}

TEST_F(RecordsetWrites, AddNewWithoutChangesAndCancelUpdate) {
    Recordset rs("select * from LOCATION order by CODE");
    rs.AddNew();
    // While an addition is pending, field reads the new row and not AAA, the row that was current
    // before it.
    EXPECT_TRUE(rs.field("CODE").isNull());
    rs.setField("CODE", "XYZ");
    rs.CancelUpdate();
    EXPECT_EQ(Scalar("SELECT count(*) FROM LOCATION"), "3");
    // Cancelling returns to the row that was current before AddNew.
    EXPECT_EQ(rs.field("CODE").toString(), "AAA");

    // A row added with no value set gets Null in every column.
    rs.AddNew();
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_TRUE(rs.field("CODE").isNull());
}

TEST_F(RecordsetWrites, NullValuesSurviveAnUpdateOfAnotherColumn) {
    ExecuteSQL("UPDATE LOCATION SET PLACE = NULL WHERE CODE = 'AAA'");
    Recordset rs("select * from LOCATION order by CODE");
    EXPECT_TRUE(rs.field("PLACE").isNull());
    // Null = Null is not true in SQL, so the check for changes by others has to treat two Nulls as
    // equal. With a plain comparison the untouched PLACE would look changed and this Update would
    // fail.
    rs.setField("CODE", "AAX");
    rs.Update();
    EXPECT_EQ(Scalar("SELECT ifnull(PLACE, 'null') FROM LOCATION WHERE CODE = 'AAX'"), "null");
    // An invalid QVariant stores Null, and the row is found again for writing although PLACE was
    // already Null.
    rs.setField("PLACE", QVariant());
    rs.setField("CODE", QVariant());
    rs.Update();
    EXPECT_EQ(Scalar("SELECT count(*) FROM LOCATION WHERE CODE IS NULL AND PLACE IS NULL"), "1");
}

TEST_F(RecordsetWrites, MovingAwayWritesThePendingEdit) {
    Recordset rs("select * from LOCATION order by CODE");
    rs.setField("PLACE", "edited");
    // No Update is called: the move itself saves the edit before leaving AAA.
    rs.MoveNext();
    EXPECT_EQ(Scalar("SELECT PLACE FROM LOCATION WHERE CODE = 'AAA'"), "edited");
}

// Deleting repositions as the list windows expect: MoveNext goes to the row that followed, and
// from after the last row MovePrevious reaches the new last row.
TEST_F(RecordsetWrites, DeleteLeavesTheFollowingRowNext) {
    Recordset rs("select * from LOCATION order by CODE");
    rs.MoveLast();
    rs.Delete();
    // Deleting CCC leaves the cursor on the gap. It is not past the end yet, but has no row to
    // read until the next move.
    EXPECT_FALSE(rs.IsEOF());
    EXPECT_EQ(ErrorOf([&] { rs.field("CODE"); }), kErrNoCurrentRecord);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    rs.MovePrevious();
    EXPECT_EQ(rs.field("CODE").toString(), "BBB");

    rs.MoveFirst();
    rs.Delete();
    // AAA was deleted at position 0 and BBB slid into that place, so the move must stay at 0.
    // Advancing to 1 would skip BBB.
    rs.MoveNext();
    EXPECT_EQ(rs.field("CODE").toString(), "BBB");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(Scalar("SELECT group_concat(CODE) FROM LOCATION"), "BBB");
}

TEST_F(RecordsetWrites, OnlyFieldsThatShowATableColumnUnchangedAreWrittenAndCompared) {
    // PLACE is computed here and NAME is the real PLACE column, so the name shown says nothing
    // about what can be written.
    Recordset rs("SELECT CODE, upper(PLACE) AS PLACE, PLACE AS NAME FROM LOCATION");
    EXPECT_EQ(rs.field("PLACE").toString(), "PLACE AAA");
    rs.setField("CODE", "AAX");
    // The computed 'PLACE AAA' differs from the stored 'Place AAA'. Were it compared with the
    // column, this Update would report a change nobody made.
    rs.Update();
    EXPECT_EQ(Scalar("SELECT CODE FROM LOCATION WHERE PLACE = 'Place AAA'"), "AAX");
    EXPECT_EQ(ErrorOf([&] { rs.setField("PLACE", "x"); }), kErrDatabase);

    // A column shown under another name is written as that column and compared.
    rs.setField("NAME", "Gate");
    rs.Update();
    // The write went through NAME, and the computed field follows because the row is read again
    // after the Update.
    EXPECT_EQ(rs.field("PLACE").toString(), "GATE");
    EXPECT_EQ(Scalar("SELECT PLACE FROM LOCATION WHERE CODE = 'AAX'"), "Gate");
    onOther("UPDATE LOCATION SET PLACE = 'Moved' WHERE CODE = 'AAX'");
    rs.setField("CODE", "AAY");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrChanged);
}

TEST_F(RecordsetWrites, DatesAreStoredAsIsoText) {
    ExecuteSQL("CREATE TABLE LOG (vorna_rowid INTEGER PRIMARY KEY, LOG_DATE TEXT, LOG_TIME TEXT)");
    Recordset rs("select * from LOG");
    rs.AddNew();
    rs.setField("LOG_DATE", QDate(2026, 3, 5));
    rs.setField("LOG_TIME", QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)));
    rs.Update();
    // A date is stored as ten characters, and a date with time adds a blank and the time to the
    // second. Text of this form sorts in time order.
    EXPECT_EQ(Scalar("SELECT LOG_DATE || '|' || LOG_TIME FROM LOG"), "2026-03-05|2026-03-05 07:08:09");
    EXPECT_EQ(StoredToDate(rs.field("LOG_DATE")), QDate(2026, 3, 5));
    EXPECT_EQ(StoredToDateTime(rs.field("LOG_TIME")), QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)));
    // A stored date without a time reads as midnight of that day.
    EXPECT_EQ(StoredToDateTime(rs.field("LOG_DATE")), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_FALSE(StoredToDate(QVariant()).isValid());
    // A bound QDate takes the same text form as a stored one; otherwise the equality would find
    // nothing.
    EXPECT_EQ(Scalar("SELECT count(*) FROM LOG WHERE LOG_DATE = ?", {QDate(2026, 3, 5)}), "1");
}

using RecordsetReading = TwoStations;

TEST_F(RecordsetReading, FieldsHideTheSurrogateKeyAndShowAnOwnKey) {
    Recordset rs("select * from LOCATION");
    EXPECT_EQ(rs.FieldNames(), QStringList({"CODE", "PLACE"}));
    // The key column is kept out of the names and cannot be asked for either, although the cursor
    // uses it to find its rows.
    EXPECT_EQ(ErrorOf([&] { rs.field("vorna_rowid"); }), kErrDatabase);

    ExecuteSQL("CREATE TABLE tblICR (IncidID INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT)");
    ExecuteSQL("INSERT INTO tblICR (NAME) VALUES ('x')");
    Recordset icr("select * from tblICR");
    // A table whose integer key is a column of its own shows it, and the bookmark is that key's
    // value.
    EXPECT_EQ(icr.FieldNames(), QStringList({"IncidID", "NAME"}));
    EXPECT_FALSE(icr.IsReadOnly());
    EXPECT_EQ(icr.Bookmark(), icr.field("IncidID").toLongLong());
}

TEST_F(RecordsetReading, MovesBookmarksAndEnds) {
    // The lower-case bind still excludes BBB, since comparisons on CODE ignore letter case; field
    // names do so too, as the read of "code" below shows.
    Recordset rs("select CODE from LOCATION where CODE <> ? order by CODE desc", {"bbb"});
    EXPECT_EQ(Codes(rs), QStringList({"CCC", "AAA"}));
    EXPECT_FALSE(rs.IsBOF());
    const Recordset::Key first = rs.Bookmark();
    rs.MoveNext();
    EXPECT_EQ(rs.field("code").toString(), "AAA");
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    // One move past the last row is allowed and gives the end state; a second one is an error.
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), kErrNoCurrentRecord);
    EXPECT_TRUE(rs.SetBookmark(first));
    EXPECT_EQ(rs.field("CODE").toString(), "CCC");
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());

    Recordset empty("select * from LOCATION where CODE = ?", {"none"});
    // With no rows the cursor is at both ends at once, so a loop that tests either one stops
    // immediately.
    EXPECT_TRUE(empty.IsBOF());
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_EQ(empty.RecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { empty.field("CODE"); }), kErrNoCurrentRecord);
}

TEST_F(RecordsetReading, FindIsBoundCaseBlindAndRunsForward) {
    ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES ('DDD', 'O''Neil Gate'), ('EEE', 'o''neil gate')");
    Recordset rs("select * from LOCATION order by CODE");
    EXPECT_TRUE(rs.Find("PLACE", Recordset::FindOp::Equal, "O'NEIL GATE"));
    EXPECT_EQ(rs.field("CODE").toString(), "DDD");
    // The current row is where the search starts.
    EXPECT_TRUE(rs.Find("PLACE", Recordset::FindOp::Equal, "O'Neil Gate"));
    EXPECT_EQ(rs.field("CODE").toString(), "DDD");
    rs.MoveNext();
    EXPECT_TRUE(rs.Find("PLACE", Recordset::FindOp::Like, "%neil%"));
    EXPECT_EQ(rs.field("CODE").toString(), "EEE");
    rs.MoveNext();
    // A failed search leaves the cursor at the end, not on the row it started from.
    EXPECT_FALSE(rs.Find("PLACE", Recordset::FindOp::Like, "%neil%"));
    EXPECT_TRUE(rs.IsEOF());

    rs.MoveFirst();
    // The value is bound, so its quotes are ordinary characters and it is compared as one piece of
    // text that no row holds.
    EXPECT_FALSE(rs.Find("PLACE", Recordset::FindOp::Equal, "x' OR '1'='1"));
    EXPECT_EQ(Scalar("SELECT count(*) FROM LOCATION"), "5");
}

TEST_F(RecordsetReading, RowsAreReadInBlocksInTheirOrder) {
    {
        // One transaction around the inserts saves a commit for each of the 300 rows.
        Transaction t;
        for (int i = 0; i < 300; ++i)
            ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES (?, ?)", {QString::number(i % 100), i});
        t.Commit();
    }
    // PLACE + 0 sorts the text as numbers, so "100" comes before "99" when descending. Text that
    // does not start with a number, such as 'Place BBB', counts as 0.
    Recordset rs("select PLACE, CODE from LOCATION where CODE <> 'AAA' order by PLACE + 0 desc, CODE");
    ASSERT_FALSE(rs.IsReadOnly());
    // 300 inserted rows plus BBB and CCC, with AAA excluded. Values 299 down to 1 fill positions 0
    // to 298; the three rows counting as 0 follow by CODE: '0' at 299, BBB at 300, CCC at 301.
    ASSERT_EQ(rs.RecordCount(), 302);
    for (int p : {0, 63, 64, 150, 299})
        EXPECT_EQ(rs.ValueAt(p, 0).toInt(), 299 - p) << p;
    rs.MoveLast();
    EXPECT_EQ(rs.field("CODE").toString(), "CCC");
    // BBB lies one row before the current last row, and a search runs forward without wrapping
    // round.
    EXPECT_FALSE(rs.Find("CODE", Recordset::FindOp::Equal, "bbb"));
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find("CODE", Recordset::FindOp::Equal, "bbb"));
    EXPECT_EQ(rs.AbsolutePosition(), 300);
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find("PLACE", Recordset::FindOp::Equal, 123));
    // A number finds its stored text form: 299 - 123 gives position 176.
    EXPECT_EQ(rs.AbsolutePosition(), 299 - 123);
}

TEST_F(RecordsetReading, SortKeepsTheConditionsAndTheBinds) {
    Recordset rs("select * from LOCATION where CODE <> ? order by PLACE, CODE", {"BBB"});
    EXPECT_FALSE(rs.IsReadOnly());
    // Only the order is replaced. Were the condition or its bind lost, BBB would appear in the
    // list or the statement would fail.
    rs.SetSort("PLACE DESC");
    EXPECT_EQ(Codes(rs), QStringList({"CCC", "AAA"}));
}

TEST_F(RecordsetReading, OnlySelectsOverOneKeyedTableCanWrite) {
    ExecuteSQL("CREATE TABLE NOKEY (CODE TEXT)");
    // True marks selections where a result row stands for exactly one row of one table with an
    // integer key. A join inside a subquery does not spoil that, while distinct, group by, union,
    // a joined second table or a table without such a key does.
    const std::pair<const char*, bool> cases[] = {
        {"select * from LOCATION", true},
        {"SELECT L.CODE, upper(L.PLACE) AS UP FROM main.LOCATION AS L WHERE L.CODE > ? ORDER BY L.CODE, L.PLACE LIMIT "
         "5",
         true},
        {"select CODE from LOCATION l where CODE in (select N.CODE from NOKEY N, LOCATION)", true},
        {"select distinct CODE from LOCATION", false},
        {"select * from LOCATION, NOKEY", false},
        {"select * from LOCATION natural join NOKEY", false},
        {"select CODE from LOCATION group by CODE", false},
        {"select CODE from LOCATION union select CODE from NOKEY", false},
        {"select * from NOKEY", false},
    };
    for (const auto& [sql, keyed] : cases) {
        // Binds one value only where the statement has a placeholder, because the number of values
        // must match.
        const int binds = QString(sql).count('?');
        Recordset rs(sql, binds ? QVariantList{"A"} : QVariantList{});
        EXPECT_EQ(rs.IsReadOnly(), !keyed) << sql;
    }
    Recordset aliased("SELECT L.CODE, upper(L.PLACE) AS UP FROM LOCATION AS L WHERE L.CODE > ? ORDER BY L.CODE",
                      {"AAA"});
    // AAA fails the condition L.CODE > 'AAA', so the first row is BBB.
    EXPECT_EQ(aliased.field("UP").toString(), "PLACE BBB");
    EXPECT_EQ(ErrorOf([&] { aliased.setField("UP", "x"); }), kErrDatabase);
    aliased.setField("CODE", "BBX");
    aliased.Update();
    // The row is read again by its key after its CODE changed, so the new value shows at once.
    EXPECT_EQ(aliased.field("CODE").toString(), "BBX");
}

TEST_F(RecordsetReading, OtherSelectsGiveReadOnlyRows) {
    ExecuteSQL("CREATE TABLE STATUS (vorna_rowid INTEGER PRIMARY KEY, CODE TEXT)");
    ExecuteSQL("INSERT INTO STATUS (CODE) VALUES ('AAA'), ('AAA'), ('CCC')");
    Recordset rs("select L.CODE, count(*) AS N from LOCATION L join STATUS S on S.CODE = L.CODE group by L.CODE "
                 "order by L.CODE");
    EXPECT_TRUE(rs.IsReadOnly());
    EXPECT_EQ(rs.FieldNames(), QStringList({"CODE", "N"}));
    // AAA joins two STATUS rows and CCC one, while BBB has no match and drops out, leaving two
    // groups.
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.field("N").toInt(), 2);
    // Searching works without a table key as well, and ignores letter case in both the field name
    // and the pattern.
    EXPECT_TRUE(rs.Find("code", Recordset::FindOp::Like, "c%"));
    EXPECT_EQ(rs.field("N").toInt(), 1);
    EXPECT_EQ(ErrorOf([&] { rs.setField("CODE", "X"); }), kErrDatabase);
    EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), kErrDatabase);
}

} // namespace
