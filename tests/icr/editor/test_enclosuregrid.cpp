/*
 * Commits enclosure numbers on the grid's add line and checks both the message shown and the rows
 * stored. Zero, blanks and 32768 are refused and leave no row with that number, while 32767 and a
 * number already in use are kept.
 */
#include "editorfixture.h"
#include "gridsupport.h"

#include <QSqlQuery>

namespace {

TEST_F(EditorTest, EnclosureNumbersAreCheckedWhenCommitted) {
    struct Case {
        const char* name;
        const char* number;
        const char* refusal;
    };
    const qint64 id = seedReport();
    seed("tblEnclosure", {{"IncidID", id}, {"EnclNo", 7}});
    for (const Case& c :
         {Case{"zero", "0", "Enclosure # cannot be 0."}, Case{"blanks", "  ", "Enclosure # cannot be 0."},
          Case{"a number taken before", "7", nullptr}, Case{"the largest", "32767", nullptr},
          Case{"beyond 32767", "32768", "Enclosure # must be a number from 0 to 32767."}}) {
        SCOPED_TRACE(c.name);
        const bool refused = c.refusal != nullptr;
        Messages messages;
        edit(id, "ANN", [&](frmICRAdd* w) {
            if (refused)
                messages.expect();
            DataGrid* g = w->dbgdEnclosure;
            Commit(g, g->Rows(), "Description", "Statement");
            Commit(g, g->Rows(), "EnclNo", c.number);
            EXPECT_TRUE(g->Update());
        });
        EXPECT_EQ(messages.seen, refused ? QStringList{c.refusal} : QStringList{});
        // Blanks convert to 0 here, so that case looks for a stored 0.
        QSqlQuery q = Query("select count(*) from tblEnclosure where IncidID = ? and EnclNo = ?",
                            {id, QString(c.number).toLongLong()});
        ASSERT_TRUE(q.next());
        // For 7 the seeded row and the new one both count, giving 2, since duplicates are allowed;
        // 32767 gives 1.
        EXPECT_EQ(q.value(0).toInt(), refused ? 0 : QString(c.number) == "7" ? 2 : 1);
    }
    EXPECT_EQ(errors(), QStringList());
}

} // namespace
