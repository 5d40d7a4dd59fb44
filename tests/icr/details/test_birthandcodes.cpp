/*
 * Tests the date of birth, age and code helpers inside a small dialog built for the purpose, using
 * real key presses and focus changes. The dialog reads a stored person into its boxes and writes
 * them back to the recordset on OK; the fixture then saves that recordset and returns the row for
 * comparison. The clock is fixed, because the expected ages depend on today's date.
 */
#include "detailfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/data/codemappers.h"
#include "core/data/recordset.h"
#include "icr/details/BirthAndAge.h"
#include "icr/details/CodePicker.h"
#include "icr/details/ICRDetailDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A person dialog with a victim's date of birth, ages and sex.
class BirthDialog : public ICRDetailDialog {
public:
    // The boxes are created and named before the two helpers that take them over. The names
    // matter, since the tests find the boxes by them.
    BirthDialog() : ICRDetailDialog("DBirth", "VICTIM - ", 4336, Kind::Person, nullptr) {
        auto* layout = new QVBoxLayout(this);
        const auto add = [&](QWidget* w, const char* name) {
            w->setObjectName(name);
            layout->addWidget(w);
            return w;
        };
        auto* dob = static_cast<QLineEdit*>(add(new QLineEdit, "txtICR1_0"));
        auto* age1 = static_cast<QComboBox*>(add(new QComboBox, "cmbVictim_2"));
        auto* age2 = static_cast<QLineEdit*>(add(new QLineEdit, "txtVictim_17"));
        auto* sex = static_cast<QComboBox*>(add(new QComboBox, "cmbVictim_3"));
        // Both buttons come from the base class and only have to be placed here, so that the tests
        // can click them.
        layout->addWidget(cmdOK);
        layout->addWidget(cmdCancel);
        m_birth = std::make_unique<BirthAndAge>(*this, dob, age1, age2, BirthAndAge::Codes::Victim);
        m_sex = std::make_unique<CodePicker>(*this, sex, kSexLetters, GetSex);
        dob->setFocus();
    }
    void Display(Recordset& rs) { Run(rs, "240001200001"); }

protected:
    void ReadDataToControls(Recordset& rs) override {
        m_birth->Read(rs);
        m_sex->Read(rs.field("Sex"));
    }
    void WriteBackData(Recordset& rs) override {
        m_birth->Write(rs);
        rs.setField("Sex", m_sex->Code());
    }

private:
    std::unique_ptr<BirthAndAge> m_birth;
    std::unique_ptr<CodePicker> m_sex;
};

// Gives the text box behind either kind of field, so the tests need not know which is a combo box.
// The result is null if the name is unknown or the combo box is not editable.
QLineEdit* Edit(QWidget* d, const char* name) {
    QWidget* w = d->findChild<QWidget*>(name);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// Replaces the box's text by typing and leaves it with Tab.
void Enter(QWidget* d, const char* name, const QString& keys) {
    QLineEdit* box = Edit(d, name);
    d->activateWindow();
    // Keyboard focus moves only within the active window, so without this wait the Tab below might
    // not count as leaving the box.
    EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    box->setFocus();
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Typing has to begin at the first position, whatever the box has left in place after
    // Backspace.
    box->home(false);
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Tab);
    // Lets reactions that are queued when the box loses focus run before the caller looks at the
    // result.
    QTest::qWait(20);
}

class BirthAndCodes : public DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    }
    // Adds a person, runs the dialog on the first complainant and returns the row as stored. The
    // person must therefore have type C and sort first for the returned row to be the edited one.
    QVariantMap run(const QVariantMap& values, std::function<void(QWidget*)> action) {
        const qint64 id = addPerson(values);
        auto rs = people("C");
        Modal::next(std::move(action));
        BirthDialog dialog;
        dialog.Display(*rs);
        EXPECT_TRUE(Modal::allDone());
        // The dialog only fills the recordset; a pending edit reaches the table through this call,
        // as the editor's own save would do it.
        if (rs->EditMode())
            rs->Update();
        return stored(id);
    }
};

// Born 1990-03-04, a person turned 34 the day before; 1900 would give 124 and is cut to 99. A date
// in the future counts the same way, so 2029-03-06 gives 5.
TEST(BirthAndAgeRules, AgeInWholeYearsEitherWayCappedAt99) {
    const QDate today(2024, 3, 5);
    EXPECT_EQ(BirthAndAge::AgeOn(QDate(2023, 12, 1), today), "0");
    EXPECT_EQ(BirthAndAge::AgeOn(QDate(1990, 3, 4), today), "34");
    EXPECT_EQ(BirthAndAge::AgeOn(QDate(1900, 1, 1), today), "99");
    EXPECT_EQ(BirthAndAge::AgeOn(QDate(2029, 3, 6), today), "5");
    // "NN" and "BB" are accepted for a victim but not for a suspect, and a single "0" for neither.
    const std::tuple<const char*, bool, bool> ages[] = {{"NN", true, false}, {"BB", true, false}, {"00", true, true},
                                                        {"  ", true, true},  {"0", false, false}, {"98", true, true}};
    for (const auto& [text, victim, suspect] : ages) {
        EXPECT_EQ(BirthAndAge::ValidAge1(text, BirthAndAge::Codes::Victim), victim) << text;
        EXPECT_EQ(BirthAndAge::ValidAge1(text, BirthAndAge::Codes::Suspect), suspect) << text;
    }
}

TEST_F(BirthAndCodes, DateOfBirthGivesTheAgeAndAnEmptiedDateKeepsTheStoredOne) {
    const QVariantMap row = run({{"DOB", "1990-01-01"}, {"Age1", "34"}, {"Sex", "F"}}, [](QWidget* d) {
        EXPECT_EQ(Edit(d, "txtICR1_0")->text(), "1990/01/01");
        EXPECT_EQ(Edit(d, "cmbVictim_3")->text(), "Female");
        // Someone born on 1950-03-02 turned 74 three days before the fixed date of 2024-03-05.
        Enter(d, "txtICR1_0", "19500302");
        EXPECT_EQ(Edit(d, "cmbVictim_2")->text(), "74");
        // Emptying the date neither clears the stored one nor takes back the age worked out from
        // the date typed before, so the row ends with 1990-01-01 beside 74.
        Enter(d, "txtICR1_0", "");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(row["DOB"].toString().left(10), "1990-01-01");
    EXPECT_EQ(row["Age1"].toString(), "74");
    EXPECT_EQ(row["Sex"].toString(), "F");
}

TEST_F(BirthAndCodes, AgesOutsideTheirRangesAreRefused) {
    run({}, [this](QWidget* d) {
        answer();
        Enter(d, "txtICR1_0", "20231201");
        EXPECT_EQ(Edit(d, "cmbVictim_2")->text(), "0");
        // A birth date three months back puts "0" into the age box without complaint; the refusal
        // comes only when that box is left.
        QTest::keyClick(Edit(d, "cmbVictim_2"), Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([this] { return messages.size() == 1; }));
        // A valid age goes in first, so the second message can come only from the other age box.
        Enter(d, "cmbVictim_2", "12");
        answer();
        Enter(d, "txtVictim_17", "1");
        ASSERT_TRUE(QTest::qWaitFor([this] { return messages.size() == 2; }));
        // Cancelling with changed boxes brings up a question, whose answer has to be waiting
        // before the click.
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    // Checked again out here, because a failed ASSERT inside the action leaves only the action.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].text, "Please input a value from 1 to 98.");
    EXPECT_EQ(messages[1].text, "Please input a value from 2 to 99.");
    EXPECT_EQ(messages[1].title, "Data Error");
    EXPECT_EQ(messages[1].helpId, 4336);
}

// A foreign text is refused and the stored code kept.
TEST_F(BirthAndCodes, CodePickerRefusesAForeignTextAndKeepsTheStoredCode) {
    const QVariantMap refused = run({{"Sex", "M"}}, [](QWidget* d) {
        const QString stored = Edit(d, "cmbVictim_3")->text();
        Modal::next([](QWidget* box) { Modal::click(box, "cmdOK"); });
        Enter(d, "cmbVictim_3", "zz");
        // The old text may come back only after the message box has closed, so the test waits for
        // it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Edit(d, "cmbVictim_3")->text() == stored; }));
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(refused["Sex"].toString(), "M");
    // The person from the first run is still stored with SequenceNo "1"; "0" sorts the new one
    // before it, so the dialog opens on the new one.
    const QVariantMap picked = run({{"Sex", QVariant()}, {"SequenceNo", "0"}}, [](QWidget* d) {
        // A lower-case first letter is enough to pick the entry whose code is F.
        Enter(d, "cmbVictim_3", "f");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(picked["Sex"].toString(), "F");
}

} // namespace
