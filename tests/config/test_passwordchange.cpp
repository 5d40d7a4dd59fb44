/*
 * Exercises the change of a signed-on user's password through the dialog's three boxes: old, new
 * and verify. The checks run both on OK and when a box is left, and a refused change leaves the
 * dialog open with the focus on the box at fault. Each test then signs on to the workgroup file
 * anew to see which password is really stored. Expected message boxes are answered by a reply
 * queued before the action that raises them, and shown keeps their texts for comparison
 * afterwards.
 */
#include "securityfixture.h"
#include "support/filebytes.h"
#include "support/modal.h"

#include "core/data/apperror.h"
#include "core/data/definedtables.h"
#include "core/security/workgroup.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

// The texts are compared character for character, double spaces included.
const QString kWrongOld = "Wrong password.  Please re-enter old password.";
const QString kTooShort = "A password must contain at least 4 characters.  Try again.";
const QString kNoMatch = "Password input incorrectly.  Try again.";
const QString kChangedElsewhere =
    "This password has been changed by another user.  Please exit V*O*R*N*A and re-enter.";

// dan signed on with the password Secret9.
class PasswordChange : public SecurityTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and the account must exist with its group and permissions
        // before dan can log in.
        SecurityTest::SetUp();
        administrator().AddUser("dan", "Secret9");
        administrator().AddMember("dan", "Users");
        administrator().MergeGroupPermissions("dan", DefinedTables(), true);
        logIn("dan", "Secret9");
    }
    bool signsOn(const QString& password) {
        try {
            // A new Workgroup is read from the file for each try, so the result reflects what was
            // saved and not what the running session remembers. An AppError counts as a refusal
            // whatever its cause; other exceptions pass through and fail the test.
            Workgroup(folder->file("trelkano.mdw")).SignOn("dan", password);
            return true;
        } catch (const AppError&) {
            return false;
        }
    }
    static QLineEdit* box(QWidget* d, int i) { return d->findChild<QLineEdit*>(QString("txtChangeP_%1").arg(i)); }
    // Sets the texts directly, without moving the focus from box to box, and needs three entries
    // in the order old, new, verify.
    static void fill(QWidget* d, const QStringList& texts) {
        for (int i = 0; i < 3; ++i)
            box(d, i)->setText(texts[i]);
    }
    // Types into a box from empty, then leaves it with Tab, which runs its check.
    static void typeAndLeave(QWidget* d, int i, const QString& text) {
        // Focus events reach a widget only in an active window, and the check hangs on losing the
        // focus. The qWait calls let queued events run, so that a focus sent back by the check has
        // settled before a test reads it.
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        box(d, i)->setFocus();
        QTest::qWait(0);
        box(d, i)->clear();
        QTest::keyClicks(box(d, i), text);
        QTest::keyClick(box(d, i), Qt::Key_Tab);
        QTest::qWait(0);
    }
    static int focused(QWidget* d) {
        for (int i = 0; i < 3; ++i) {
            // A dialog's focusWidget is remembered even while its window is inactive. The result
            // is -1 when the focus is on something other than the three boxes.
            if (d->focusWidget() == box(d, i))
                return i;
        }
        return -1;
    }
};

struct OkCase {
    const char* name;
    QStringList typed; // old, new, verify
    QString message;   // empty when the change is made
    int box;           // the box that keeps the focus
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes, so
// it has to stay in the same namespace as OkCase.
void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

class PasswordOk : public PasswordChange, public ::testing::WithParamInterface<OkCase> {};

TEST_P(PasswordOk, ChecksTheBoxesInOrderBeforeTheChange) {
    const OkCase& c = GetParam();
    bool open = false;
    int focus = -1;
    openDialog("mnuPassword", [&](QWidget* d) {
        d->activateWindow();
        fill(d, c.typed);
        // A reply is queued only where a message is expected, so that no unused one is left over.
        if (!c.message.isEmpty())
            answer();
        Modal::click(d, "cmdOK");
        // Visibility and focus are read straight after OK, inside the handler, and kept in locals
        // for the checks made once the dialog is gone.
        open = d->isVisible();
        focus = focused(d);
        // A refused change leaves the dialog up, so it must be cancelled for openDialog to come
        // back.
        if (open)
            Modal::click(d, "cmdCancel");
    });
    const bool changed = c.message.isEmpty();
    EXPECT_EQ(open, !changed);
    ASSERT_EQ(shown.size(), changed ? 0 : 1);
    if (!changed) {
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].title, "Password Error");
        EXPECT_EQ(shown[0].helpId, 7340);
        EXPECT_EQ(focus, c.box);
    }
    // The account was made with "Secret9", so this also shows that signing on ignores case.
    EXPECT_EQ(signsOn("secret9"), !changed);
    EXPECT_EQ(signsOn("nEwPaSs1"), changed); // the new password in any case
}

// The cases pin the order of the checks: with "secret" and "abc" both the old password and the
// length are wrong, and the old password is reported. "NewPass1" and "NEWPASS1" count as equal,
// and three characters are one too few. The names become test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordOk,
    ::testing::Values(OkCase{"OldInOtherCaseVerifyInOtherCase", {"SECRET9", "NewPass1", "NEWPASS1"}, "", -1},
                      OkCase{"WrongOld", {"secret8", "newpass1", "newpass1"}, kWrongOld, 0},
                      OkCase{"WrongOldBeforeShortNew", {"secret", "abc", "abc"}, kWrongOld, 0},
                      OkCase{"ThreeCharacters", {"secret9", "abc", "abc"}, kTooShort, 1},
                      OkCase{"EmptyNew", {"secret9", "", ""}, kTooShort, 1},
                      OkCase{"VerifyDiffers", {"secret9", "newpass1", "newpass2"}, kNoMatch, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordChange, EachBoxIsCheckedWhenItIsLeftButNotForCancel) {
    openDialog("mnuPassword", [&](QWidget* d) {
        EXPECT_EQ(Modal::text(d, "lblChangeP_4"), "dan");
        typeAndLeave(d, 0, "SeCrEt9");
        EXPECT_EQ(focused(d), 1);
        // Leaving the box with "abc" raises the length message, so its answer is queued first. The
        // later "abcd" has just the four characters needed and lets the focus move on.
        answer();
        typeAndLeave(d, 1, "abc");
        EXPECT_EQ(focused(d), 1);
        typeAndLeave(d, 1, "abcd");
        EXPECT_EQ(focused(d), 2);
        answer();
        typeAndLeave(d, 2, "abce");
        EXPECT_EQ(focused(d), 2);
        // Leaving for Cancel checks nothing.
        box(d, 2)->setText("x");
        // The "x" matches nothing, so a check here would raise a third message; the count of two
        // below shows that none ran.
        d->findChild<QWidget*>("cmdCancel")->setFocus();
        QTest::qWait(0);
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, kTooShort);
    EXPECT_EQ(shown[1].text, kNoMatch);
    EXPECT_TRUE(signsOn("secret9"));
}

TEST_F(PasswordChange, AfterAChangeTheDialogAsksForTheNewPassword) {
    openDialog("mnuPassword", [&](QWidget* d) {
        fill(d, {"secret9", "Second2", "second2"});
        Modal::click(d, "cmdOK");
    });
    openDialog("mnuPassword", [&](QWidget* d) {
        // "secret9" was right until the first change, so the second dialog must refuse it and
        // accept "SECOND2" within the same session.
        answer();
        fill(d, {"secret9", "Third33", "Third33"});
        Modal::click(d, "cmdOK");
        EXPECT_TRUE(d->isVisible());
        fill(d, {"SECOND2", "Third33", "Third33"});
        Modal::click(d, "cmdOK");
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, kWrongOld);
    EXPECT_TRUE(signsOn("THIRD33"));
    EXPECT_FALSE(signsOn("second2"));
    // The trailing star takes in companion files whose names begin with that of the workgroup
    // file. Their bytes are lowered before the search, so a password written in another case is
    // found as well.
    for (const QString& file : QDir(folder->path()).entryList({"trelkano.mdw*"}, QDir::Files)) {
        const QByteArray bytes = FileBytes(folder->file(file)).toLower();
        for (const char* typed : {"secret9", "second2", "third33"})
            EXPECT_FALSE(bytes.contains(typed)) << file.toStdString() << " holds " << typed;
    }
}

TEST_F(PasswordChange, CancelEscAndTheCloseBoxChangeNothingAndEmptyTheBoxes) {
    for (const auto& close : std::initializer_list<std::function<void(QWidget*)>>{
             [](QWidget* d) { Modal::click(d, "cmdCancel"); }, [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); },
             [](QWidget* d) { d->close(); }}) {
        QStringList left;
        openDialog("mnuPassword", [&](QWidget* d) {
            // The boxes hold a change that OK would accept, so it is the way of closing alone that
            // keeps the password as it was.
            fill(d, {"secret9", "newpass1", "newpass1"});
            close(d);
            EXPECT_FALSE(d->isVisible());
            // The texts are read inside the handler, while the closed dialog still exists.
            for (int i = 0; i < 3; ++i)
                left.append(box(d, i)->text());
        });
        EXPECT_EQ(left, QStringList({"", "", ""}));
    }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(signsOn("secret9"));
}

TEST_F(PasswordChange, APasswordClearedMeanwhileElsewhereIsNotOverwritten) {
    openDialog("mnuPassword", [&](QWidget* d) {
        // This second Workgroup clears the password while the dialog is already open. The old
        // password typed below is the one dan signed on with, so the refusal concerns the stored
        // password and not the first box.
        Workgroup elsewhere(folder->file("trelkano.mdw"));
        elsewhere.SignOn("admin", "");
        elsewhere.ClearPassword("dan");
        fill(d, {"Secret9", "Zq7Newpw", "zq7newpw"});
        answer();
        Modal::click(d, "cmdOK");
        EXPECT_TRUE(d->isVisible());
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, kChangedElsewhere);
    EXPECT_EQ(shown[0].title, "Password Error");
    // The cleared password stands, so dan signs on with an empty one.
    EXPECT_TRUE(signsOn(""));
    EXPECT_FALSE(signsOn("zq7newpw"));
}

} // namespace
