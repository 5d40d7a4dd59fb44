/*
 * Tests how a person's detail rows are found, added, edited and deleted, and how lists of
 * two-digit codes map to check boxes. A small injury dialog built here on ICRDetailDialog stands
 * in for the real sub-dialogs: Form_Load() opens or adds the person's row, ReadDataToControls()
 * ticks the boxes and WriteBackData() stores them. The row is added when the dialog opens, not on
 * OK, so it is there even after Cancel. Other tests use PersonDetailRow, DeletePersonDetails() and
 * StoredBoxes() directly, without a dialog.
 */
#include "detailfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/rights.h"
#include "icr/details/ICRDetailDialog.h"
#include "icr/details/MultiChoiceCode.h"
#include "icr/details/persondetailrow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

namespace {

// A sub-dialog of a person: seven injury boxes of which five may be ticked, in the person's own
// tblPeopleOffense row.
class InjuryDialog : public ICRDetailDialog {
public:
    InjuryDialog() : ICRDetailDialog("DInjury", "INJURIES - ", 4342, Kind::Sub, nullptr) {
        fraHurt = new QGroupBox(this);
        fraHurt->setObjectName("fraHurt");
        fraHurt->setGeometry(8, 8, 240, 160);
        QList<QCheckBox*> boxes;
        for (int i = 0; i < 7; ++i) {
            // Box i carries the number i + 1, which is also its stored code: box 2 is "03".
            boxes << new QCheckBox(QString::number(i + 1), fraHurt);
            boxes.last()->setObjectName("chkInjury_" + QString::number(i));
            boxes.last()->move(8, 8 + 20 * i);
        }
        // Built after the boxes it manages; the 5 is the highest number of ticks.
        injury = std::make_unique<MultiChoiceCode>(*this, boxes, 5);
        cmdOK->setGeometry(8, 176, 80, 28);
        cmdCancel->setGeometry(96, 176, 80, 28);
        resize(256, 212);
    }
    void Display(Recordset& rs, qint64 personId) { Run(rs, "240001200001", personId); }

protected:
    void Form_Load() override {
        // False means there is no row to edit and none could be added, so the group is closed to
        // input.
        if (!OpenOwnRow("tblPeopleOffense", {"PersonID", "Injury"}))
            fraHurt->setEnabled(false);
    }
    void ReadDataToControls(Recordset& rs) override {
        // Without a row there is no field to read, and the boxes stay unticked.
        if (rs.RecordCount() > 0)
            injury->Read(rs.field("Injury"));
    }
    void WriteBackData(Recordset& rs) override {
        rs.setField("Injury", injury->Value());
        // Writes the row at once, so a failure surfaces while the dialog is still handling OK.
        rs.Update();
    }

private:
    QGroupBox* fraHurt;
    // As a member it is destroyed before the QWidget base deletes the boxes, so it does not
    // outlive them.
    std::unique_ptr<MultiChoiceCode> injury;
};

QCheckBox* Box(QWidget* d, int index) {
    return d->findChild<QCheckBox*>("chkInjury_" + QString::number(index));
}

class PersonDetailRows : public DetailTest {
protected:
    // Opens the injury dialog of the person on the report's complainants, runs the action in it.
    void openInjuries(qint64 personId, std::function<void(QWidget*)> action) {
        auto rs = people("C");
        // Queued first, because Display() runs the dialog and returns after it has closed.
        Modal::next(std::move(action));
        InjuryDialog dialog;
        dialog.Display(*rs, personId);
        ASSERT_TRUE(Modal::allDone());
        // The dialog edits its own tblPeopleOffense row, so the recordset of persons must be left
        // untouched.
        EXPECT_FALSE(rs->EditMode());
    }
    int rowsOf(qint64 personId) {
        return count("SELECT count(*) FROM tblPeopleOffense WHERE PersonID = ?", {personId});
    }
};

// The first letter of the rights string decides: "tttt" adds the row, "fttt" does not. Id 9999
// belongs to no stored person and gets no row despite the right.
TEST_F(PersonDetailRows, MissingRowIsAddedOnlyWithTheAddRightForAStoredPerson) {
    struct Case {
        const char* name;
        const char* rights;
        bool stored;
        int rows;
    };
    for (const Case& c : {Case{"AddRight", "tttt", true, 1}, Case{"NoAddRight", "fttt", true, 0},
                          Case{"PersonNotStored", "tttt", false, 0}}) {
        SCOPED_TRACE(c.name);
        gPermEnclosure = c.rights;
        const qint64 id = c.stored ? addPerson() : 9999;
        bool enabled = false;
        openInjuries(id, [&enabled](QWidget* d) {
            enabled = Box(d, 0)->isEnabled();
            Modal::click(d, "cmdCancel");
        });
        EXPECT_EQ(rowsOf(id), c.rows);
        EXPECT_EQ(enabled, c.rows == 1);
        if (c.rows == 1) {
            // The row added on opening carries the person's id, with injury, offense and offender
            // columns null.
            EXPECT_EQ(count("SELECT count(*) FROM tblPeopleOffense WHERE PersonID = ? AND Injury IS NULL"
                            " AND Offense01 IS NULL AND Offender01 IS NULL",
                            {id}),
                      1);
        }
    }
}

TEST_F(PersonDetailRows, TwoWorkstationsOpeningAtOnceAddOneRow) {
    const qint64 id = addPerson();
    {
        // The inner block destroys both rows and this handle before the connection is closed; Qt
        // wants no open query or handle left on a connection that is removed.
        const QSqlDatabase other = OpenConnection("other", gDbPath);
        PersonDetailRow here("tblPeopleArrest", {"PersonID", "ArrestNo"}, id, {{"ArrestNo", kIncidNo}});
        // Works on the second connection, as another workstation would, and must end up with the
        // same row instead of a second one.
        PersonDetailRow there("tblPeopleArrest", {"PersonID", "ArrestNo"}, id, {{"ArrestNo", kIncidNo}}, other);
        EXPECT_TRUE(here.Exists());
        EXPECT_TRUE(there.Exists());
        EXPECT_EQ(there.rs().field("ArrestNo").toString(), kIncidNo);
    }
    CloseConnection("other");
    EXPECT_EQ(count("SELECT count(*) FROM tblPeopleArrest WHERE PersonID = ?", {id}), 1);
}

TEST_F(PersonDetailRows, DeletePersonDetailsRemovesOnlyThatPersonsRows) {
    const qint64 gone = addPerson();
    const qint64 kept = addPerson({{"SequenceNo", "2"}});
    for (qint64 id : {gone, kept}) {
        // A table name can't be bound to a placeholder, so it is put in as text from the fixed
        // list above.
        for (const char* table : {"tblPeopleOffense", "tblPeopleDescription", "tblPeopleArrest"})
            ExecuteSQL(QString("INSERT INTO %1 (PersonID) VALUES (?)").arg(table), {id});
    }
    DeletePersonDetails(gone);
    for (const char* table : {"tblPeopleOffense", "tblPeopleDescription", "tblPeopleArrest"}) {
        EXPECT_EQ(count(QString("SELECT count(*) FROM %1 WHERE PersonID = ?").arg(table), {gone}), 0) << table;
        EXPECT_EQ(count(QString("SELECT count(*) FROM %1 WHERE PersonID = ?").arg(table), {kept}), 1) << table;
    }
}

// "0301" ticks boxes 2 and 0. Boxes 1, 3 and 4 bring the count to five, so the click on box 5 is
// refused and "0504030201" is stored.
TEST_F(PersonDetailRows, InjuriesReadTheStoredBoxesAndRefuseATickOverTheMaximum) {
    const qint64 id = addPerson();
    ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID, Injury) VALUES (?, '0301')", {id});
    openInjuries(id, [](QWidget* d) {
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Box(d, i)->isChecked(), i == 0 || i == 2) << i;
        for (int i : {1, 3, 4, 5})
            Box(d, i)->click();
        EXPECT_FALSE(Box(d, 5)->isChecked());
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(count("SELECT count(*) FROM tblPeopleOffense WHERE PersonID = ? AND Injury = '0504030201'", {id}), 1);

    // Unticking the five boxes must store NULL, not an empty text.
    openInjuries(id, [](QWidget* d) {
        for (int i = 0; i < 5; ++i)
            Box(d, i)->click();
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(count("SELECT count(*) FROM tblPeopleOffense WHERE PersonID = ? AND Injury IS NULL", {id}), 1);
}

TEST_F(PersonDetailRows, AFailedUpdateIsReportedAndTheDialogCloses) {
    const qint64 id = addPerson();
    openInjuries(id, [this, id](QWidget* d) {
        Box(d, 6)->click();
        // Takes the row away under the open dialog, so the update on OK finds nothing to change.
        ExecuteSQL("DELETE FROM tblPeopleOffense WHERE PersonID = ?", {id});
        answer();
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains("Error funtion: DInjury - WriteBackData")) << messages[0].text.toStdString();
    // The failed save must not bring the deleted row back.
    EXPECT_EQ(rowsOf(id), 0);
}

// The codes keep their stored order: "0301" gives 3, then 1. An odd length such as "030", or more
// codes than the maximum, gives no box at all instead of a part of them.
TEST(MultiChoiceCodeText, StoredTextsTickBoxesByTheirLength) {
    struct Case {
        const char* text;
        int maximum;
        QList<int> boxes;
    };
    for (const Case& c : {Case{"03", 5, {3}}, Case{"0301", 5, {3, 1}}, Case{"070503", 5, {7, 5, 3}},
                          Case{"0102030405", 5, {1, 2, 3, 4, 5}}, Case{"030", 5, {}}, Case{"010203040506", 5, {}},
                          Case{"0102", 1, {}}, Case{"", 5, {}}})
        EXPECT_EQ(MultiChoiceCode::StoredBoxes(c.text, c.maximum), c.boxes) << c.text << " at most " << c.maximum;
}

} // namespace
