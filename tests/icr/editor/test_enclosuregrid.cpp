#include "editorfixture.h"
#include "gridsupport.h"

#include <QSqlQuery>

namespace {

TEST_F(EditorTest, EnclosureNumbersAreCheckedWhenCommittedAndStoredWhole) {
    struct Case {
        const char* name;
        const char* number;
        bool refused;
    };
    const qint64 id = seedReport();
    seed("tblEnclosure", {{"IncidID", id}, {"EnclNo", 7}});
    for (const Case& c : {Case{"zero", "0", true}, Case{"blanks", "  ", true},
                          Case{"a number taken before", "7", false}, Case{"beyond 32767", "123456789", false}}) {
        SCOPED_TRACE(c.name);
        Messages messages;
        edit(id, "ANN", [&](frmICRAdd* w) {
            if (c.refused)
                messages.expect();
            DataGrid* g = w->dbgdEnclosure;
            Commit(g, g->Rows(), "Description", "Statement");
            Commit(g, g->Rows(), "EnclNo", c.number);
            EXPECT_TRUE(g->Update());
        });
        EXPECT_EQ(messages.seen, c.refused ? QStringList{"Enclosure # cannot be 0."} : QStringList{});
        QSqlQuery q = Query("select count(*) from tblEnclosure where IncidID = ? and EnclNo = ?",
                            {id, QString(c.number).toLongLong()});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), c.refused ? 0 : QString(c.number) == "7" ? 2 : 1);
    }
    EXPECT_EQ(errors(), QStringList());
}

} // namespace
