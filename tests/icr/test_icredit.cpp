/*
 * Covers what stands between the Edit button and the editor: a submitted report, a lock line of
 * another user and the report's password. Each test seeds a report, signs on, queues the dialogs
 * it expects and clicks. The recorded editor call then shows whether the editor opened, in which
 * mode and under which lock line. Two parameterised tests run the rules for submission and
 * password over tables of users, and a last one checks the stored form of a password by itself.
 */
#include "icrfixture.h"
#include "support/filebytes.h"
#include "support/modal.h"

#include "core/data/dbdates.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/cript.h"
#include "icr/list/frmICR.h"
#include "icr/list/icrpassword.h"
#include "icr/list/icrstate.h"
#include "print/printstate.h"

#include <QDate>

namespace {

// Gives the tests two accounts besides admin: pat, in no group named here, and ada, a member of
// Admins.
class IcrEdit : public IcrListTest {
protected:
    void SetUp() override {
        IcrListTest::SetUp();
        addAccount("pat");
        addAccount("ada", {"Admins"});
    }
};

// One user opening a report submitted some days ago; told means that the message appears, editable
// is what the editor is given.
struct SubmittedCase {
    QString user;
    int submittedDaysAgo;
    bool told, editable;
};

// GoogleTest finds this by overload and uses it to show the parameter when a case fails.
void PrintTo(const SubmittedCase& c, std::ostream* os) {
    *os << c.user.toStdString() << " " << c.submittedDaysAgo;
}

class IcrEditSubmitted : public IcrEdit, public ::testing::WithParamInterface<SubmittedCase> {};

TEST_P(IcrEditSubmitted, OpensReadOnlyForUsersOutsideTheAdmins) {
    const SubmittedCase c = GetParam();
    signOnAs(c.user);
    // Days are counted back from 2024-03-05, so 1 gives 2024-03-04 and 0 the day itself.
    const QString submitted = DateToStored(QDate(2024, 3, 5).addDays(-c.submittedDaysAgo));
    const qint64 id = seed("tblICR", {{"IncidNo", "240001200001"}, {"Author", "ANN"}, {"SubmittedDate", submitted}});
    frmICR* w = openList();
    // An answer is queued just for the cases that expect a message.
    if (c.told)
        answer();
    click(w, "cmdEdit");
    ASSERT_TRUE(Modal::allDone());
    ASSERT_EQ(messages.size(), c.told ? 1 : 0);
    if (c.told) {
        EXPECT_EQ(messages[0].text, "This Incident Report has been submitted.\r\n"
                                    "It can be changed only by the Admin user and members of the Admins group.");
        EXPECT_EQ(messages[0].title, "Data Alert");
        EXPECT_EQ(messages[0].helpId, 4300);
    }
    ASSERT_EQ(editorCalls.size(), 1);
    EXPECT_EQ(editorCalls[0].mode, 2);
    EXPECT_EQ(editorCalls[0].incidId, id);
    EXPECT_EQ(editorCalls[0].incidNo, "240001200001");
    EXPECT_EQ(editorCalls[0].author, "ANN");
    EXPECT_EQ(editorCalls[0].editable, c.editable);
    EXPECT_TRUE(editorCalls[0].scaleMode);
    // The lock line is written for a read-only opening as well, and is gone once the editor
    // returns.
    EXPECT_EQ(editorCalls[0].lockLines, QStringList{QString::number(id) + "  from " + c.user.toUpper()});
    EXPECT_EQ(ReadTextLines(lockFile()), QStringList());
    EXPECT_FALSE(gICRScaleMode);
}

// On the day of submission pat may still edit, and a day later the report opens read-only with a
// message. The admin account and a member of Admins edit it without being told.
INSTANTIATE_TEST_SUITE_P(Cases, IcrEditSubmitted,
                         ::testing::Values(SubmittedCase{"pat", 1, true, false}, SubmittedCase{"ada", 1, false, true},
                                           SubmittedCase{"admin", 1, false, true},
                                           SubmittedCase{"pat", 0, false, true}));

TEST_F(IcrEdit, AnotherUsersLockLineKeepsEditAndDeleteOut) {
    signOnAs("pat");
    const qint64 id = seed("tblICR", {{"IncidNo", "240001200001"}});
    // The first line belongs to another report, so naming BOB in the message shows that the line
    // was found by its id and not by its place.
    WriteTextLines(lockFile(), {QString::number(id + 1) + "  from ANN", QString::number(id) + "  from BOB"});
    frmICR* w = openList();
    answer();
    click(w, "cmdEdit");
    answer();
    click(w, "cmdDelete");
    ASSERT_TRUE(Modal::allDone());
    ASSERT_EQ(messages.size(), 2);
    for (const Shown& m : messages) {
        EXPECT_EQ(m.text, "This record is currently open for use by BOB.");
        EXPECT_EQ(m.title, "Data Alert");
    }
    EXPECT_TRUE(editorCalls.isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM tblICR"), 1);
    // Neither attempt may remove a line that it did not write.
    EXPECT_EQ(ReadTextLines(lockFile()).size(), 2);
}

struct PasswordCase {
    QString name;
    QString user;
    QVariant stored;
    QString keySetting;           // "" leaves the ICR password key unset
    std::optional<QString> typed; // none: no prompt expected
    bool opens;
};

void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << c.name.toStdString();
}

class IcrEditPassword : public IcrEdit, public ::testing::WithParamInterface<PasswordCase> {};

// A prompt is answered just where the case has typed text; opens tells whether the editor must
// follow.
TEST_P(IcrEditPassword, AsksForTheReportsPassword) {
    const PasswordCase c = GetParam();
    if (!c.keySetting.isEmpty())
        WriteBytes(folder->file("vorna.ini"), "[ICR]\nPasswordKey=" + c.keySetting.toLatin1() + "\n");
    signOnAs(c.user);
    seed("tblICR", {{"IncidNo", "240001200001"}, {"Password", c.stored}});
    frmICR* w = openList();
    if (c.typed)
        typePassword(*c.typed);
    click(w, "cmdEdit");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(prompts, c.typed ? 1 : 0);
    EXPECT_EQ(editorCalls.size(), c.opens ? 1 : 0);
    // The typed password must not stay in the global, whether it was right or wrong.
    EXPECT_TRUE(gICRPassInput.isEmpty());
    EXPECT_EQ(ReadTextLines(lockFile()), QStringList());
}

const QVariant kHashed = IcrPasswordValue("Secret");
// The older stored form, scrambled from upper-case text under the key 12345. It can be compared
// only when PasswordKey in the settings holds the same key.
const QVariant kScrambled = CRIPT("SECRET", 12345, -1);

// The admin account is not asked, but a member of Admins is, unlike the rule for submitted
// reports. Letter case does not matter, and a null or empty stored password means no prompt. With
// a scrambled value, a wrong or unset key refuses even the right password.
INSTANTIATE_TEST_SUITE_P(
    Cases, IcrEditPassword,
    ::testing::Values(PasswordCase{"AdminAccountIsNotAsked", "admin", kHashed, "", std::nullopt, true},
                      PasswordCase{"AdminsMemberIsAsked", "ada", kHashed, "", QString("sECRET"), true},
                      PasswordCase{"OtherLetterCase", "pat", kHashed, "", QString("secret"), true},
                      PasswordCase{"Wrong", "pat", kHashed, "", QString("secret1"), false},
                      PasswordCase{"Empty", "pat", kHashed, "", QString(""), false},
                      PasswordCase{"NoPassword", "pat", QVariant(), "", std::nullopt, true},
                      PasswordCase{"EmptyPassword", "pat", QString(""), "", std::nullopt, true},
                      PasswordCase{"ScrambledUnderTheKey", "pat", kScrambled, "12345", QString("Secret"), true},
                      PasswordCase{"ScrambledOtherKey", "pat", kScrambled, "54321", QString("Secret"), false},
                      PasswordCase{"ScrambledNoKey", "pat", kScrambled, "", QString("Secret"), false}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return info.param.name.toStdString(); });

TEST(IcrPassword, StoredAsAHash) {
    // An empty password is stored as null, which opens without a prompt.
    EXPECT_EQ(IcrPasswordValue(""), QVariant());
    const QString hash = IcrPasswordValue("Secret").toString();
    EXPECT_TRUE(hash.startsWith("$argon2id$")) << hash.toStdString();
    // Searched without regard to case, so that the upper-case form would be found as well.
    EXPECT_FALSE(hash.contains("ecret", Qt::CaseInsensitive));
    EXPECT_NE(IcrPasswordValue("Secret"), hash); // salted
    EXPECT_TRUE(IcrPasswordMatches(hash, "SECRET"));
    EXPECT_FALSE(IcrPasswordMatches(hash, "Secre"));
}

} // namespace
