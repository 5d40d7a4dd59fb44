/*
 * Tests that GetUIC finds a duty station in a recordset and tells a missing station (nullopt) from
 * one whose UIC is NULL (empty string).
 */
#include "support/dbfixture.h"

#include "core/data/recordset.h"
#include "core/ui/inputroutines.h"

namespace {

using GetUICTest = TwoStations;

TEST_F(GetUICTest, FindsTheUICOfADutyStation) {
    ExecuteSQL("CREATE TABLE COMMAND (vorna_rowid INTEGER PRIMARY KEY, DUTYSTN TEXT COLLATE NOCASE, UIC TEXT)");
    Recordset empty("select * from COMMAND");
    EXPECT_EQ(GetUIC(empty, "HQ"), std::nullopt);

    ExecuteSQL("INSERT INTO COMMAND (DUTYSTN, UIC) VALUES ('HQ', '12345'), ('O''Hare Annex', '54321'), "
               "('Motor Pool', NULL)");
    Recordset rs("select * from COMMAND order by DUTYSTN");
    // HQ sorts first, so finding it from here needs more than a forward search.
    rs.MoveLast();
    EXPECT_EQ(GetUIC(rs, "hq"), "12345");
    EXPECT_EQ(GetUIC(rs, "O'Hare Annex"), "54321");
    EXPECT_EQ(GetUIC(rs, "Motor Pool"), "");
    EXPECT_EQ(GetUIC(rs, "Depot"), std::nullopt);
}

} // namespace
