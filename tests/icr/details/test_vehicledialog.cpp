/*
 * Drives the vehicle dialog through its widgets and then reads tblICR directly, so each test
 * checks what pressing OK leaves in the database. A test seeds columns by SQL where it needs them,
 * calls edit() to open the dialog and act in it, and compares columns through stored(). Several
 * tests call edit() more than once, because only a reopened dialog shows that stored values turn
 * back into ticks and text. Box names count from 0 while the stored codes are one higher, so
 * chkVehicle_2 is saved as 3.
 */
#include "detailfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

namespace {

class VehicleDialog : public DetailTest {
protected:
    // Opens the vehicle dialog on the report's row, acts, and closes it by OK.
    void edit(std::function<void(QWidget*)> action) {
        // Selected afresh on each call, so a second edit() starts from what the first one saved.
        Recordset rs("SELECT * FROM tblICR WHERE IncidID = ?", {incidId});
        open("frmDVehicle", rs, [action](QWidget* d) {
            action(d);
            Modal::click(d, "cmdOK");
        });
    }
    // Gives a null variant both for a null column and when no row matches, so isNull() alone does
    // not tell the two apart.
    QVariant stored(const QString& column) {
        QSqlQuery q = Query("SELECT " + column + " FROM tblICR WHERE IncidID = ?", {incidId});
        const QVariant value = q.next() ? q.value(0) : QVariant();
        q.finish();
        return value;
    }
    static void click(QWidget* d, const QString& box) { d->findChild<QCheckBox*>(box)->click(); }
    static QLineEdit* text(QWidget* d, int index) {
        return d->findChild<QLineEdit*>("txtVehicle_" + QString::number(index));
    }
};

TEST_F(VehicleDialog, OneStatusAtMostAndASecondClickClearsIt) {
    edit([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "VEHICLE DESCRIPTION - " + kIncidNo);
        click(d, "chkVehicle_0");
        click(d, "chkVehicle_2");
        EXPECT_FALSE(d->findChild<QCheckBox*>("chkVehicle_0")->isChecked());
    });
    EXPECT_EQ(stored("VehStatus").toInt(), 3);
    edit([](QWidget* d) {
        EXPECT_TRUE(d->findChild<QCheckBox*>("chkVehicle_2")->isChecked());
        click(d, "chkVehicle_2");
    });
    EXPECT_TRUE(stored("VehStatus").isNull());
}

TEST_F(VehicleDialog, TheOtherStyleTextLivesOnlyWhileOtherIsTicked) {
    edit([](QWidget* d) {
        EXPECT_FALSE(text(d, 3)->isEnabled());
        click(d, "chkStyle_8");
        ASSERT_TRUE(text(d, 3)->isEnabled());
        QTest::keyClicks(text(d, 3), "Hovercraft");
    });
    EXPECT_EQ(stored("VehStyle").toInt(), 9);
    EXPECT_EQ(stored("VehStyleOther").toString(), "Hovercraft");
    // Emptying the text while "Other" stays ticked clears the stored text too.
    edit([](QWidget* d) {
        EXPECT_EQ(text(d, 3)->text(), "Hovercraft");
        // clear() by itself does not count as typing, since QLineEdit emits textEdited only for
        // user input. The "x" and Backspace empty the box through real key events.
        text(d, 3)->clear();
        QTest::keyClicks(text(d, 3), "x");
        QTest::keyClick(text(d, 3), Qt::Key_Backspace);
    });
    EXPECT_EQ(stored("VehStyle").toInt(), 9);
    EXPECT_TRUE(stored("VehStyleOther").isNull());
    // Puts a text back beside style 9, so that the switch to another style has something to clear.
    ExecuteSQL("UPDATE tblICR SET VehStyleOther = 'Hovercraft'");
    edit([](QWidget* d) {
        click(d, "chkStyle_6");
        EXPECT_TRUE(text(d, 3)->text().isEmpty());
        EXPECT_FALSE(text(d, 3)->isEnabled());
    });
    EXPECT_EQ(stored("VehStyle").toInt(), 7);
    EXPECT_TRUE(stored("VehStyleOther").isNull());
}

TEST_F(VehicleDialog, ValuesWithoutABoxAreKeptUntilTheirGroupIsChanged) {
    // The four status boxes stand for 1 to 4, so 7 ticks none of them. An edit elsewhere must
    // leave both numbers alone.
    ExecuteSQL("UPDATE tblICR SET VehStatus = 7, VehStyle = 12");
    edit([](QWidget* d) {
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(d->findChild<QCheckBox*>("chkVehicle_" + QString::number(i))->isChecked());
        QTest::keyClicks(text(d, 9), "Dent");
    });
    EXPECT_EQ(stored("VehStatus").toInt(), 7);
    EXPECT_EQ(stored("VehStyle").toInt(), 12);
    EXPECT_EQ(stored("VehMarks").toString(), "Dent");
    edit([](QWidget* d) { click(d, "chkStyle_1"); });
    EXPECT_EQ(stored("VehStatus").toInt(), 7);
    EXPECT_EQ(stored("VehStyle").toInt(), 2);
}

TEST_F(VehicleDialog, TheYearTakesFourDigitsAndEmptyBoxesStoreNull) {
    ExecuteSQL("UPDATE tblICR SET VehModel = 'Civic', VehState = 'VA'");
    edit([](QWidget* d) {
        // The letter is dropped and the box is full after four digits, so the final 5 is lost as
        // well.
        QTest::keyClicks(text(d, 0), "19a995");
        EXPECT_EQ(text(d, 0)->text(), "1999");
        text(d, 2)->selectAll();
        QTest::keyClick(text(d, 2), Qt::Key_Delete);
    });
    EXPECT_EQ(stored("VehYear").toString(), "1999");
    EXPECT_TRUE(stored("VehModel").isNull());
    EXPECT_EQ(stored("VehState").toString(), "VA");
}

} // namespace
