/*
 * Checks the review comments window of a report: who may add comments, what stamp they get and how
 * they are sorted. The fixture fixes the clock and the user name so that stamps are predictable,
 * review() opens the window on the fixture's report and passes its grid on, and rows() reads
 * tblReview back as text.
 */
#include "detailfixture.h"
#include "icr/editor/gridsupport.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/list/icrstate.h"

#include <QKeyEvent>
#include <QSqlQuery>

namespace {

class ReviewDialog : public DetailTest {
protected:
    // The fixed moment and name are what the expected stamps are built from; TearDown has to reset
    // the clock so later tests get the real time.
    void SetUp() override {
        DetailTest::SetUp();
        Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
        gUserName = "lieutenant";
    }
    void TearDown() override {
        Clock::reset();
        DetailTest::TearDown();
    }
    void review(std::function<void(DataGrid*)> action) {
        Recordset rs("SELECT * FROM tblICR WHERE IncidID = ?", {incidId});
        open("frmDetailReview", rs, [action](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "REVIEWING COMMENTS - " + kIncidNo);
            action(d->findChild<DataGrid*>("dbgdComm"));
            // Closing also writes a row that is still being edited, which the first test relies
            // on.
            d->close();
        });
    }
    // Rows come in the order they were inserted, not in the order the grid shows them.
    QStringList rows() {
        QStringList all;
        QSqlQuery q = Query("SELECT IncidID, RevDate, Reviewer, Comment FROM tblReview ORDER BY rowid");
        while (q.next())
            all << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString()}
                       .join('|');
        q.finish();
        return all;
    }
};

TEST_F(ReviewDialog, ACommentIsStampedWithTheReportTheMomentAndTheReviewer) {
    review([](DataGrid* g) {
        EXPECT_EQ(g->Rows(), 0);
        EXPECT_TRUE(Commit(g, 0, "Comment", "Narrative incomplete"));
        // Left open, the row is written by the close.
    });
    // The user name is cut to its first seven characters: "lieutenant" is stored as "lieuten".
    EXPECT_EQ(rows(), QStringList{QString::number(incidId) + "|2026-03-04 10:20:30|lieuten|Narrative incomplete"});
    review([](DataGrid* g) {
        EXPECT_EQ(g->model()->index(0, 0).data().toString(), "2026/03/04\nlieuten");
        // The stamp column takes no typing.
        g->setCurrentIndex(g->model()->index(0, 0));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        bool drop = false;
        emit g->KeyPress(&key, drop);
        EXPECT_TRUE(drop);
        // Bypassing the keyboard does not help either: a value set on the stamp column is refused.
        EXPECT_FALSE(Commit(g, 0, "Reviewed", "x"));
    });
}

// Comments are sorted by their time and then by reviewer, so alpha comes before zulu at the same
// moment although zulu was inserted first.
TEST_F(ReviewDialog, EditingAnotherReviewersCommentRestampsItAndCommentsListBySaveTime) {
    for (const char* row : {"2026-01-02 08:00:00|zulu|late", "2026-01-01 09:00:00|bravo|first",
                            "2026-01-02 08:00:00|alpha|same moment"}) {
        const QStringList cells = QString(row).split('|');
        ExecuteSQL("INSERT INTO tblReview (IncidID, RevDate, Reviewer, Comment) VALUES (?, ?, ?, ?)",
                   {incidId, cells[0], cells[1], cells[2]});
    }
    review([](DataGrid* g) {
        QStringList shown;
        for (int r = 0; r < g->Rows(); ++r)
            shown << g->model()->index(r, 1).data().toString();
        EXPECT_EQ(shown, (QStringList{"first", "same moment", "late"}));
        EXPECT_TRUE(Commit(g, 0, "Comment", "first, corrected"));
        EXPECT_TRUE(g->Update());
    });
    // Grid row 0 is bravo's comment, the second one inserted, hence index 1 here. Its time and
    // reviewer are replaced by those of the current user, while zulu's row stays untouched.
    EXPECT_EQ(rows().value(1), QString::number(incidId) + "|2026-03-04 10:20:30|lieuten|first, corrected");
    EXPECT_EQ(rows().value(0), QString::number(incidId) + "|2026-01-02 08:00:00|zulu|late");
}

// With editing off the grid has no rows at all, not even a blank one to type in.
TEST_F(ReviewDialog, ASubmittedReportTakesNoComments) {
    gICREditable = false;
    review([](DataGrid* g) {
        EXPECT_EQ(g->model()->rowCount(), 0);
        EXPECT_FALSE(g->AllowAddNew());
        EXPECT_FALSE(g->AllowDelete());
    });
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
