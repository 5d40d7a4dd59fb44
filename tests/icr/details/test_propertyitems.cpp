/*
 * Exercises the property item grid of frmDProperty by opening it through the offense dialog and
 * working on a database. The fixture stores one offense with code 220 and status C plus the lists
 * its columns choose from; tests add items by SQL, and openItems hands the live grid to the test's
 * action. Edits go in through Commit and Update, and results are checked both in the grid and in
 * tblProperty. Where a message is expected, answer() is called before the edit that raises it, and
 * the texts are read from `messages` once the dialogs have closed.
 */
#include "icr/editor/gridsupport.h"
#include "offensefixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "icr/details/frmDProperty.h"
#include "icr/list/icrstate.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

namespace {

// Returns the first column of the first row. A query without rows and a stored NULL both come back
// as a null QVariant, so a test that must tell them apart also has to count rows. finish()
// releases the statement before the test goes on to change the tables.
QVariant PropertyScalar(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery q = Query(sql, binds);
    const QVariant value = q.next() ? q.value(0) : QVariant();
    q.finish();
    return value;
}

QString Cell(DataGrid* g, int row, int column) {
    return g->model()->index(row, column).data().toString();
}

// A burglary (completed) whose loss types are none, recovered, stolen and unknown.
class PropertyItems : public OffenseTest {
protected:
    // The base set-up has to run first, since these inserts and addOffense need its database. The
    // loss types are keyed by offense code and status, 220 and C here, so an offense with another
    // status finds none of them.
    void SetUp() override {
        OffenseTest::SetUp();
        ExecuteSQL("INSERT INTO tblTypeProperty (Code, Description) VALUES ('01', 'Aircraft'), ('02', 'Alcohol'), "
                   "('10', 'Drugs/Narcotics')");
        ExecuteSQL("INSERT INTO tblTypeLoss (Code, AC, LossType, Description) VALUES ('220', 'C', 1, 'None'), "
                   "('220', 'C', 5, 'Recovered'), ('220', 'C', 7, 'Stolen'), ('220', 'C', 8, 'Unknown')");
        offenseId = addOffense({{"OffenseCode", "220"}, {"AC", "C"}, {"OffenseDescription", "Burglary & theft"}});
    }

    // Inserts an item directly, past the checks of the grid, so tests can store combinations that
    // typing would refuse. QVariantMap keeps its keys sorted, so keys() and values() come in the
    // same order and the placeholders match their columns: PropertyCode and LossType give the
    // columns LossType, OffenseID, PropertyCode with three marks. A given OffenseID replaces the
    // fixture's.
    void addItem(const QVariantMap& values) {
        QVariantMap row = {{"OffenseID", offenseId}};
        row.insert(values);
        QStringList marks;
        for (int i = 0; i < row.size(); ++i)
            marks << "?";
        ExecuteSQL("INSERT INTO tblProperty (" + row.keys().join(',') + ") VALUES (" + marks.join(',') + ")",
                   row.values());
    }

    int items() { return count("SELECT count(*) FROM tblProperty WHERE OffenseID = ?", {offenseId}); }

    // Opens the offense dialog and through its property button the items; the dialog is closed
    // by its close box after the action.
    void openItems(std::function<void(QWidget*, DataGrid*)> action) {
        auto rs = offense(offenseId);
        open("frmDOffense", *rs, [action](QWidget* offenseDialog) {
            // The handler for the items dialog is registered before the click that opens it,
            // because the click returns only after that dialog has closed.
            Modal::next([action](QWidget* d) {
                QApplication::processEvents();
                auto* grid = d->findChild<DataGrid*>("grdProperty");
                ASSERT_NE(grid, nullptr);
                action(d, grid);
                d->close();
            });
            Modal::click(offenseDialog, "cmdOffense_1");
            // Reached once the items dialog is closed; it ends the offense dialog so that open()
            // can return.
            Modal::click(offenseDialog, "cmdCancel");
        });
    }

    QString total(QWidget* d) { return d->findChild<QLabel*>("lblTotal_1")->text(); }

    qint64 offenseId = 0;
};

// One function translates in both directions: a letter gives its word and a word gives its letter.
// The match is case sensitive, so "f" and "city gov." give an empty text, as does empty input.
TEST(PropertyCodes, OwnerAndDispositionTranslateBothWaysExactly) {
    const std::tuple<QString (*)(const QString&), QString, QString> cases[] = {
        {frmDProperty::GetOwner, "F", "Private/Personal"},
        {frmDProperty::GetOwner, "City Gov.", "C"},
        {frmDProperty::GetOwner, "f", ""},
        {frmDProperty::GetOwner, "city gov.", ""},
        {frmDProperty::GetDisposition, "R", "Return to Owner"},
        {frmDProperty::GetDisposition, "Evidence", "E"},
        {frmDProperty::GetDisposition, "", ""},
    };
    for (const auto& [translate, in, out] : cases)
        EXPECT_EQ(translate(in), out) << in.toStdString();
}

// Code 99 is no longer on the FBI's list: it is not offered, and an item stored with it still reads.
TEST_F(PropertyItems, OnlyCodesOnTheFbiListAreOfferedAndAStoredRetiredOneStillReads) {
    ExecuteSQL("INSERT INTO tblTypeProperty (Code, Description) VALUES ('99', 'Special Category')");
    // Value is stored in ten-thousandths of a dollar, so 10000 is $1.00.
    addItem({{"PropertyCode", "99"}, {"LossType", 7}, {"Value", 10000}});
    QStringList offered;
    openItems([&offered](QWidget*, DataGrid* g) {
        EXPECT_EQ(Cell(g, 0, frmDProperty::kCode), "99");
        // Row 1 is the new row below the single stored item. The editor is created straight from
        // the delegate, so the list can be read without starting an edit in the view.
        QWidget* editor = g->itemDelegate()->createEditor(g->viewport(), {}, g->model()->index(1, frmDProperty::kCode));
        auto* combo = qobject_cast<QComboBox*>(editor);
        ASSERT_NE(combo, nullptr);
        // The list texts begin with the two-character code, which is all that is compared.
        for (int row = 0; row < combo->count(); ++row)
            offered << combo->itemText(row).left(2);
        // The view did not open this editor, so the test has to delete it.
        delete editor;
    });
    // Checked after the dialog has closed; had the action not run, the list would be empty and the
    // comparison would fail.
    EXPECT_EQ(offered, QStringList({"01", "02", "10"}));
}

// Ten stored items, the drug row among them, fill the limit, and an eleventh is refused with a
// message. The loop stores codes 01 and 02 in turn with values from 0 to 80000, and repeats some
// pairs of code and loss type, which the direct insert permits.
TEST_F(PropertyItems, TenItemsAtMostTheDrugRowCountingAndEachCodeAndLossOnce) {
    addItem({{"PropertyCode", "10"}, {"LossType", 6}});
    for (int i = 0; i < 9; ++i)
        addItem({{"PropertyCode", QString("0%1").arg(i % 2 + 1)}, {"LossType", i < 2 ? 7 : 8}, {"Value", 10000 * i}});
    openItems([this](QWidget* d, DataGrid* g) {
        EXPECT_EQ(d->windowTitle(), "SECTION IV. PROPERTY - " + kIncidNo);
        EXPECT_EQ(g->Rows(), 10);
        // The drug row is listed with its code, after the items of higher value.
        EXPECT_EQ(Cell(g, 9, frmDProperty::kCode), "10");
        answer();
        // Row 10 is the eleventh row. The refused code must leave neither an additional item nor
        // text in the cell.
        EXPECT_FALSE(Commit(g, 10, "PropertyCode", "02"));
        EXPECT_EQ(g->Rows(), 10);
        EXPECT_TRUE(Cell(g, 10, frmDProperty::kCode).isEmpty());
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "Only 10 items are allowed.");
    EXPECT_EQ(messages[0].title, "Data Error");
    EXPECT_EQ(items(), 10);
}

// The pair of code and loss type must be unique within the offense, whichever of the two is typed
// last. The column just typed is the one that is emptied, while the other keeps its value.
TEST_F(PropertyItems, ACodeAndLossTypeThatAnotherItemHasIsEmptied) {
    addItem({{"PropertyCode", "01"}, {"LossType", 7}, {"Value", 20000}});
    addItem({{"PropertyCode", "01"}, {"LossType", 8}, {"Value", 10000}});
    openItems([this](QWidget*, DataGrid* g) {
        // Row 1 (code 01, unknown) takes "Stolen", which row 0 has: its loss type is emptied.
        answer();
        // The return value is not checked here; what counts is that the field is null afterwards.
        Commit(g, 1, "Lost Type", "Stolen");
        EXPECT_TRUE(g->value("LossType").isNull());
        EXPECT_TRUE(Cell(g, 1, frmDProperty::kLossText).isEmpty());
        // Typed as the start of a list row, as the type-ahead completes it.
        EXPECT_TRUE(Commit(g, 1, "Lost Type", "rec"));
        EXPECT_EQ(Cell(g, 1, frmDProperty::kLossText), "Recovered");
        // A new item of another code with the same loss type is accepted; its own code next to
        // "Stolen" again is not.
        EXPECT_TRUE(Commit(g, 2, "PropertyCode", "02"));
        EXPECT_EQ(g->value("PropertyDescription").toString(), "Alcohol");
        EXPECT_TRUE(Commit(g, 2, "Lost Type", "Stolen"));
        answer();
        // Row 2 already holds "Stolen", so changing its code to 01 would repeat the pair of row 0.
        // This time the code is emptied, and typing 02 again restores the valid pair.
        Commit(g, 2, "PropertyCode", "01");
        EXPECT_TRUE(g->value("PropertyCode").isNull());
        EXPECT_TRUE(Commit(g, 2, "PropertyCode", "02"));
    });
    ASSERT_EQ(messages.size(), 2);
    for (const Shown& shown : messages)
        EXPECT_EQ(shown.text, "The Loss Type for this Property Code is already entered.");
    // Row 1 ended as 01 with Recovered, loss type 5, and the new row as 02 with Stolen, loss type
    // 7. No Update is called in the action, so both rows were written by leaving them or by
    // closing the dialog.
    EXPECT_EQ(count("SELECT count(*) FROM tblProperty WHERE PropertyCode = '01' AND LossType = 5"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tblProperty WHERE PropertyCode = '02' AND LossType = 7 AND OffenseID = ?",
                    {offenseId}),
              1);
}

// Amounts are kept exactly in ten-thousandths, and only the total is rounded to whole dollars.
// 0.30 and 4506.40 are stored as 3000 and 45064000; their sum of 4506.70 shows as $4,507.
TEST_F(PropertyItems, AmountsAreExactTheTotalWholeDollarsAndANewItemIsWorthOne) {
    openItems([this](QWidget* d, DataGrid* g) {
        EXPECT_EQ(total(d), "$0");
        for (const char* value : {"0.30", "4506.40"}) {
            const int row = g->Rows();
            EXPECT_TRUE(Commit(g, row, "PropertyCode", "01"));
            // Both rows have code 01, so they need different loss types to pass the check for
            // repeated pairs.
            EXPECT_TRUE(Commit(g, row, "Lost Type", value[0] == '0' ? "Stolen" : "None"));
            EXPECT_TRUE(Commit(g, row, "Value", value));
            EXPECT_TRUE(g->Update());
        }
        EXPECT_EQ(total(d), "$4,507");
        // A value that is no amount is refused and the cell keeps its own.
        EXPECT_FALSE(Commit(g, 0, "Value", "1.2.3"));
        EXPECT_EQ(Cell(g, 0, frmDProperty::kValue), "$0.30");
        // No value is typed for this item, so it gets one dollar, and the total of 4507.70 shows
        // as $4,508.
        EXPECT_TRUE(Commit(g, 2, "PropertyCode", "02"));
        EXPECT_TRUE(Commit(g, 2, "Qty", "100000"));
        EXPECT_TRUE(g->Update());
        EXPECT_EQ(total(d), "$4,508");
    });
    // The subquery orders by rowid, so the values are listed in the order the items were added.
    EXPECT_EQ(PropertyScalar("SELECT group_concat(Value, ',') FROM (SELECT Value FROM tblProperty ORDER BY rowid)").toString(),
              "3000,45064000,10000");
    EXPECT_EQ(PropertyScalar("SELECT Qty FROM tblProperty WHERE PropertyCode = '02'").toInt(), 100000);
    EXPECT_EQ(count("SELECT count(*) FROM tblProperty WHERE OffenseID = ?", {offenseId}), 3);

    // Read again: highest value first, shown exactly; "$12.5" stores 12.5; a deletion updates the total.
    openItems([this](QWidget* d, DataGrid* g) {
        EXPECT_EQ(Cell(g, 0, frmDProperty::kValue), "$4,506.40");
        EXPECT_EQ(Cell(g, 2, frmDProperty::kValue), "$0.30");
        // Row 1 is the one-dollar item. With 12.50 in its place the sum is 4519.20, shown as
        // $4,519.
        EXPECT_TRUE(Commit(g, 1, "Value", "$12.5"));
        EXPECT_TRUE(g->Update());
        EXPECT_EQ(total(d), "$4,519");
        // The answer to the delete confirmation is queued before the key press that brings it up.
        Modal::press("cmdOK");
        g->setCurrentIndex(g->model()->index(0, 0));
        QTest::keyClick(g, Qt::Key_Delete);
        // Without the 4506.40 item, 12.50 and 0.30 remain; 12.80 rounds to $13.
        EXPECT_EQ(total(d), "$13");
    });
    EXPECT_EQ(PropertyScalar("SELECT Value FROM tblProperty WHERE PropertyCode = '02'").toLongLong(), 125000);
    EXPECT_EQ(items(), 2);
}

// The two recovery columns take keys only on an item whose loss type is 5. The item of 20000 is
// listed first, so row 0 is the recovered one and row 1 the stolen one.
TEST_F(PropertyItems, RecoveryIsTypedOnlyOnAnItemStoredAsRecovered) {
    addItem({{"PropertyCode", "01"}, {"LossType", 5}, {"Value", 20000}});
    addItem({{"PropertyCode", "02"}, {"LossType", 7}, {"Value", 10000}});
    openItems([this](QWidget*, DataGrid* g) {
        for (int column : {frmDProperty::kQtyRecovered, frmDProperty::kRecovered}) {
            for (int row : {0, 1}) {
                g->setCurrentIndex(g->model()->index(row, column));
                QKeyEvent key(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3");
                bool drop = false;
                // The signal is emitted by hand and its handler reports through `drop`, which is
                // set to true to swallow the key.
                emit g->KeyPress(&key, drop);
                EXPECT_EQ(drop, row == 1) << row << ":" << column;
            }
        }
        answer();
        EXPECT_FALSE(Commit(g, 0, "Recovered", "2024/13/45"));
        EXPECT_TRUE(Cell(g, 0, frmDProperty::kRecovered).isEmpty());
        EXPECT_TRUE(Commit(g, 0, "Recovered", "2024/05/03"));
        EXPECT_TRUE(Commit(g, 0, "QtyRecovered", "1234567"));
        EXPECT_TRUE(g->Update());
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Date Error");
    EXPECT_TRUE(messages[0].text.startsWith("Incorrect date or format."));
    // The date is typed with slashes and stored with dashes. In SQL a NULL on either side of ||
    // makes the whole result NULL, so this also proves that both fields were written.
    EXPECT_EQ(PropertyScalar("SELECT Recovered || '/' || QtyRecovered FROM tblProperty WHERE PropertyCode = '01'").toString(),
              "2024-05-03/1234567");
}

// The grid shows words while the table holds letters. The column addressed as "Description" is the
// disposition here: "Evidence" typed there is stored as E.
TEST_F(PropertyItems, CodedColumnsShowTheirWordsAndStoreTheirLetters) {
    addItem({{"PropertyCode", "01"}, {"LossType", 7}, {"SU", "U"}, {"Owner", "F"}, {"Disposition", "R"}});
    openItems([](QWidget*, DataGrid* g) {
        EXPECT_EQ(Cell(g, 0, frmDProperty::kSUText), "Unsecured");
        EXPECT_EQ(Cell(g, 0, frmDProperty::kOwnerText), "Private/Personal");
        EXPECT_EQ(Cell(g, 0, frmDProperty::kDispositionText), "Return to Owner");
        // A lower-case "s" is accepted and stored as S, so this column ignores case, unlike the
        // exact translation of owner and disposition words.
        EXPECT_TRUE(Commit(g, 0, "S/U", "s"));
        EXPECT_TRUE(Commit(g, 0, "Owner", "City Gov."));
        EXPECT_TRUE(Commit(g, 0, "Description", "Evidence"));
        EXPECT_TRUE(Commit(g, 0, "Color", "zzz"));
        EXPECT_TRUE(g->Update());
    });
    EXPECT_EQ(PropertyScalar("SELECT SU || Owner || Disposition || Color FROM tblProperty").toString(), "SCEzzz");
    // A colour that is not in the list is kept as typed, and it is not added to the list table.
    EXPECT_EQ(count("SELECT count(*) FROM tblTypeColor"), 0);
}

// The item window reads the offense's line from what is stored, so pending edits must be saved
// before it opens. The text therefore stays stored even though the offense dialog is then
// cancelled.
TEST_F(PropertyItems, ThePropertyButtonSavesTheOffenseFirstAndShowsItsLine) {
    auto rs = offense(offenseId);
    open("frmDOffense", *rs, [this](QWidget* offenseDialog) {
        auto* description = offenseDialog->findChild<QLineEdit*>("txtOffense_0");
        description->selectAll();
        QTest::keyClicks(description, "Shed & garage");
        Modal::next([this](QWidget* d) {
            QApplication::processEvents();
            EXPECT_EQ(storedOffense(offenseId).value("OffenseDescription").toString(), "Shed & garage");
            const QStringList line = {"220", "Shed & garage", "Completed"};
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(d->findChild<QLabel*>("lblProperty_" + QString::number(i))->text(), line[i]);
            d->close();
        });
        Modal::click(offenseDialog, "cmdOffense_1");
        Modal::click(offenseDialog, "cmdCancel");
    });
    EXPECT_EQ(storedOffense(offenseId).value("OffenseDescription").toString(), "Shed & garage");
}

// The count of model rows equals the one stored item, so there is no blank row for a new one.
// Changing a cell and pressing Delete must both leave the table as it was.
TEST_F(PropertyItems, AReadOnlyReportRefusesAddingChangingAndDeleting) {
    addItem({{"PropertyCode", "01"}, {"LossType", 7}, {"Value", 20000}});
    gICREditable = false;
    openItems([](QWidget* d, DataGrid* g) {
        EXPECT_EQ(d->findChild<QLabel*>("lblTotal_1")->text(), "$2");
        EXPECT_EQ(g->model()->rowCount(), 1);
        EXPECT_FALSE(Commit(g, 0, "Qty", "3"));
        g->setCurrentIndex(g->model()->index(0, 0));
        QTest::keyClick(g, Qt::Key_Delete);
        EXPECT_EQ(g->Rows(), 1);
    });
    EXPECT_EQ(items(), 1);
    EXPECT_TRUE(PropertyScalar("SELECT Qty FROM tblProperty").isNull());
}

// Loss types are looked up by code and status, so a NULL status matches none and "Stolen" is
// refused.
TEST_F(PropertyItems, AnOffenseWithoutStatusOffersNoLossTypesAndOneWithoutIdTakesNoItems) {
    ExecuteSQL("UPDATE tblOffense SET AC = NULL");
    openItems([this](QWidget*, DataGrid* g) {
        EXPECT_TRUE(Commit(g, 0, "PropertyCode", "01"));
        answer();
        EXPECT_FALSE(Commit(g, 0, "Lost Type", "Stolen"));
        // The message is waited for, because it may arrive from the event loop after Commit has
        // returned.
        ASSERT_TRUE(QTest::qWaitFor([this] { return messages.size() == 1; }));
        EXPECT_TRUE(g->value("LossType").isNull());
    });
    EXPECT_EQ(messages.value(0).text, "Loss Type must be chosen from the list.");
    // The offense row as a grid holds it before it is stored: no id, so no new items.
    Recordset rs("SELECT * FROM tblOffense WHERE OffenseID = ?", {offenseId});
    rs.AddNew();
    rs.setField("OffenseCode", "220");
    open("frmDOffense", rs, [](QWidget* offenseDialog) {
        Modal::next([](QWidget* d) {
            auto* g = d->findChild<DataGrid*>("grdProperty");
            EXPECT_FALSE(g->AllowAddNew());
            EXPECT_EQ(g->model()->rowCount(), 0);
            d->close();
        });
        Modal::click(offenseDialog, "cmdOffense_1");
        Modal::click(offenseDialog, "cmdCancel");
    });
    // Drops the pending new row, so the half-filled offense is not stored.
    rs.CancelUpdate();
}

} // namespace
