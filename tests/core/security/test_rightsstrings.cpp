/*
 * These tests cover the four-letter strings that tell the program what the signed-on account may
 * do with a table. PermissionString turns a set of rights into letters, CheckPermission looks up
 * one account and table and leaves the string in the global gPermResult, and ReadRightsStrings
 * fills one string per area for PermString to return. The catalogue is signed on as an ordinary
 * user, so rights are granted through the separate administrator() session.
 */
#include "support/modal.h"
#include "support/rightletters.h"
#include "support/signedon.h"

#include "core/data/state.h"
#include "core/security/adminsgroup.h"
#include "core/security/rights.h"
#include "core/security/rightsstrings.h"
#include "core/security/workgroup.h"

#include <QMessageBox>

namespace {

class RightsStrings : public SignedOnTest {
protected:
    void SetUp() override {
        SignedOnTest::SetUp();
        addUser("bob", {"Dispatch"});
        gCatalog = std::make_unique<Workgroup>(folder->file("trelkano.mdw"));
        gCatalog->SignOn("bob", "1");
        gLoginName = "Bob";
    }
    // The answer comes back through gPermResult, not the return value, which is true even for an
    // unknown account.
    QString check(const QString& name, const QString& table) {
        EXPECT_TRUE(CheckPermission(name, table));
        return gPermResult;
    }
};

} // namespace

TEST(PermissionString, LettersAreAddDeleteEditView) {
    const std::pair<quint32, const char*> cases[] = {
        {kAdministratorRights, "tttt"},
        {R | U | I | D, "tttt"},
        {R, "ffft"},
        {0, "ffff"},
        {R | U | D, "fttt"},
        {R | I, "tfft"},
        {D, "ftff"},
        {U, "fftf"},
        {Rights::Create, "ffff"},
    };
    for (const auto& [rights, perm] : cases)
        EXPECT_EQ(PermissionString(rights), perm) << std::hex << rights;
}

TEST_F(RightsStrings, OnlyTheAccountsOwnRightsCountAndTableNamesIgnoreCase) {
    administrator().SetPermissions("bob", "tblICR", R | U | I | D);
    administrator().SetPermissions("Dispatch", "COMMLOG", R | U | I | D);
    EXPECT_EQ(check("BOB", "TBLICR"), "tttt");
    EXPECT_EQ(check("bob", "Commlog"), "ffff"); // a group's rights, never copied into the account
    EXPECT_EQ(check("bob", "LEAVE"), "ffff");

    EXPECT_EQ(check("ghost", "TBLICR"), ""); // no message for an unknown account
}

TEST_F(RightsStrings, SignOnReadsOneTablePerAreaInOrder) {
    const std::pair<const char*, quint32> own[] = {
        {"tblICR", R | U | D},      {"COMMLOG", R | I},     {"Journal", R},
        {"TBLENCLOSURE", 0},        {"command", R | U | I}, {"QTCL", R | D},
        {"intervw", R | U | I | D}, {"LEAVE", U},           {"DEFAULTS", R},
        {"tblPeople", R}, // not read
    };
    for (const auto& [table, rights] : own)
        administrator().SetPermissions("bob", table, rights);
    ReadRightsStrings();
    QStringList strings;
    for (RightsArea area : kRightsAreas)
        strings.append(PermString(area));
    // The order follows kRightsAreas: tblICR with R | U | D comes first as "fttt", and
    // TBLENCLOSURE without rights still takes its place as "ffff".
    EXPECT_EQ(strings, (QStringList{"fttt", "tfft", "ffft", "ffff", "tftt", "ftft", "tttt", "fftf", "ffft"}));
}

TEST_F(RightsStrings, AFailedReadIsReportedAndLeavesTheRestEmpty) {
    gPermResult = "tttt";
    // Without a catalogue the first lookup fails. The old gPermResult stays as it was, but no area
    // may keep letters from it.
    gCatalog.reset();
    Modal::next([](QWidget* d) {
        EXPECT_TRUE(qobject_cast<QMessageBox*>(d)->text().contains("MDIMain - CheckPermission"));
        Modal::click(d, "OK");
    });
    ReadRightsStrings(); // one report, not one per area
    EXPECT_TRUE(Modal::allDone());
    EXPECT_EQ(gPermResult, "tttt");
    for (RightsArea area : kRightsAreas)
        EXPECT_EQ(PermString(area), "");
}
