/*
 * Opens stored reports through the fixture's edit() and checks what the editor shows, which
 * actions it permits and what it passes to the detail dialogs. Rights, administrator status and
 * the submitted state are globals, set before edit() because the editor is built inside it. The
 * fixture's TearDown resets gPermEnclosure and gICREditable, while gIsAdmin and the registered
 * detail handlers are put back by the tests that change them. Those handlers stand in for the
 * dialogs and only note the call they receive.
 */
#include "editorfixture.h"

#include "core/data/state.h"
#include "core/ui/DataGrid.h"
#include "icr/list/icrdetails.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The texts of a column of a grid, from the top, the add line left out.
QStringList Column(frmICRAdd* w, const QString& grid, const QString& column) {
    // The field name is resolved to the grid's own column number, so the helper doesn't depend on
    // the order in which columns are shown.
    auto* g = w->findChild<DataGrid*>(grid);
    QStringList texts;
    for (int r = 0; r < g->Rows(); ++r)
        texts << g->model()->index(r, g->column(column)).data().toString();
    return texts;
}

TEST_F(EditorTest, AStoredReportOpensWithItsCaptionAndTheRowsOfItsGridsInOrder) {
    const qint64 id = seedReport();
    const qint64 other = seed("tblICR", {{"IncidNo", "240001200002"}});
    // Stored as 2, then 1, so that the expected order can't come from the order of insertion.
    for (int n : {2, 1})
        seed("tblOffense", {{"IncidID", id}, {"OffenseNo", n}});
    // Offense 3 belongs to another report and would show up if the grid were not limited to its
    // own IncidID.
    seed("tblOffense", {{"IncidID", other}, {"OffenseNo", 3}});
    for (int n : {2, 1})
        seed("tblEnclosure", {{"IncidID", id}, {"EnclNo", n}});
    const char* people[][2] = {{"C", "02"}, {"C", "01"}, {"W", "02"}, {"S", "01"}, {"O", "02"},
                               {"A", "01"}, {"P", "02"}, {"P", "01"}, {"V", "02"}, {"V", "01"}};
    for (const auto& p : people)
        seed("tblPeople", {{"IncidID", id}, {"Type", p[0]}, {"SequenceNo", p[1]}});
    // With sequence "00" this row of the other report would sort ahead of "01" if it were let in.
    seed("tblPeople", {{"IncidID", other}, {"Type", "C"}, {"SequenceNo", "00"}});

    edit(id, "ANN", [&](frmICRAdd* w) {
        EXPECT_EQ(w->windowTitle(), "INCIDENT REPORT - 240001200001");
        const QStringList byNumber{"1", "2"}, bySequence{"01", "02"};
        EXPECT_EQ(Column(w, "dbgdOffense", "OffenseNo"), byNumber);
        EXPECT_EQ(Column(w, "dbgdEnclosure", "EnclNo"), byNumber);
        EXPECT_EQ(Column(w, "dbgdComplainant", "SequenceNo"), bySequence);
        // One grid can hold two types: S has sequence 01 and W has 02, so S comes first although W
        // was stored first.
        EXPECT_EQ(Column(w, "dbgdWitness", "Type"), QStringList({"S", "W"}));
        EXPECT_EQ(Column(w, "dbgdSuspect", "Type"), QStringList({"A", "O"}));
        EXPECT_EQ(Column(w, "dbgdOfficer", "SequenceNo"), bySequence);
        EXPECT_EQ(Column(w, "dbgdVictim", "SequenceNo"), bySequence);
        EXPECT_FALSE(w->changed());
    });
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(EditorTest, TheAuthorButtonIsOpenToTheAuthorAnEmptyAuthorAndAdministratorsOnly) {
    struct Case {
        const char* name;
        QString author;
        bool admin, enabled;
    };
    const qint64 id = seedReport();
    // The sign-on state is kept because the cases overwrite gIsAdmin; left at the administrator's
    // value it would open the button in every case.
    const QString user = gUserName;
    const bool admin = gIsAdmin;
    for (const Case& c : {Case{"empty", "", false, true}, Case{"own", user, false, true},
                          Case{"own in other case", user.toLower(), false, false}, Case{"other", "ANN", false, false},
                          Case{"other, for an administrator", "ANN", true, true}}) {
        SCOPED_TRACE(c.name);
        gIsAdmin = c.admin;
        // The author under test is the one passed to Display; the stored row says ANN throughout.
        // The lower-case variant tests something only while gUserName contains a capital.
        edit(id, c.author, [&](frmICRAdd* w) {
            EXPECT_EQ(w->findChild<QPushButton*>("cmdOffender_0")->isEnabled(), c.enabled);
            EXPECT_TRUE(w->findChild<QPushButton*>("cmdOffender_1")->isEnabled());
        });
    }
    gIsAdmin = admin;
}

// The letters stand, from the left, for adding, deleting, updating and reading, with t granting
// the right. "tftt" thus blocks deletion alone, "ffft" still lists both offenses, and "ffff" lists
// none.
TEST_F(EditorTest, EachLetterOfTheDetailRightsTakesItsOwnActionFromEveryGrid) {
    struct Case {
        const char* rights;
        bool add, del, update;
        int rows;
    };
    const qint64 id = seedReport();
    for (int n : {1, 2})
        seed("tblOffense", {{"IncidID", id}, {"OffenseNo", n}});
    for (const Case& c :
         {Case{"tttt", true, true, true, 2}, Case{"fttt", false, true, true, 2}, Case{"tftt", true, false, true, 2},
          Case{"ttft", true, true, false, 2}, Case{"fftt", false, false, true, 2}, Case{"ffft", false, false, false, 2},
          Case{"ffff", false, false, false, 0}}) {
        SCOPED_TRACE(c.rights);
        gPermEnclosure = c.rights;
        edit(id, "ANN", [&](frmICRAdd* w) {
            for (DataGrid* g : w->findChildren<DataGrid*>()) {
                SCOPED_TRACE(g->objectName().toStdString());
                EXPECT_EQ(g->property("AllowAddNew").toBool(), c.add);
                EXPECT_EQ(g->property("AllowDelete").toBool(), c.del);
                EXPECT_EQ(g->property("AllowUpdate").toBool(), c.update);
            }
            // Rows are counted in the offense grid alone, the only one seeded here.
            EXPECT_EQ(w->findChild<DataGrid*>("dbgdOffense")->Rows(), c.rows);
        });
    }
}

TEST_F(EditorTest, EscClosesAtOnceWithoutAChangeAndAsksAfterOne) {
    const qint64 id = seedReport();
    int boxes = 0;
    // No answer is queued, since an unchanged editor must close without a question; edit() then
    // skips its Cancel because the window is already hidden.
    edit(id, "ANN", [&](frmICRAdd* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    });

    QString asked;
    edit(id, "ANN", [&](frmICRAdd* w) {
        auto* narrative = w->findChild<QPlainTextEdit*>("txtICR_12");
        narrative->setFocus();
        QTest::keyClicks(narrative, "seen");
        EXPECT_TRUE(w->changed());
        // The answer has to be queued before the key is sent, because the question opens while Esc
        // is being handled.
        Modal::next([&](QWidget* d) {
            ++boxes;
            asked = d->windowTitle() + ": " + Modal::text(d, "lblmsg") + " " + Modal::text(d, "cmdOK") + "/" +
                    Modal::text(d, "cmdCancel");
            // cmdCancel is the No of this question, so the editor stays open with its text.
            Modal::click(d, "cmdCancel");
        });
        QTest::keyClick(narrative, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(narrative->toPlainText(), "seen");
        // The second question is answered Yes by a plain press that doesn't count, which is why
        // boxes ends at 1.
        Modal::press("cmdOK");
        QTest::keyClick(narrative, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(asked, "Warning: Discard the change? Yes/No");
}

TEST_F(EditorTest, ASubmittedReportIsReadOnlyButItsSectionButtonsStillReachTheirDialogs) {
    const qint64 id = seedReport();
    QStringList reached;
    for (const char* form : {"frmDVehicle", "frmDetailSW"}) {
        // The form name is captured by copy because it changes with the loop; reached is captured
        // by reference, so the handlers must be removed before the test returns.
        RegisterIcrDetail(form, [&, form](const IcrDetailCall& call) {
            reached << QString("%1 %2 %3 %4")
                           .arg(form, call.incidentNo)
                           .arg(call.incidId)
                           .arg(int(call.rs.field("IncidID").toLongLong() == id && call.editor != nullptr));
        });
    }
    // An empty handler leaves this form unregistered, so three buttons are clicked below but only
    // two calls are noted.
    RegisterIcrDetail("frmDetailReview", {});
    gICREditable = false;
    edit(id, "ANN", [&](frmICRAdd* w) {
        for (const char* name : {"Picture1_0", "Picture1_7", "Picture1_10", "txtICR_1", "txtICR_12", "txtICR_20",
                                 "txtICR1_5", "cmdOffender_0", "cmdOffender_2", "cmbICR_5", "fraICR_7", "chkICR_0"})
            EXPECT_FALSE(w->findChild<QWidget*>(name)->isEnabled()) << name;
        auto* grid = w->findChild<DataGrid*>("dbgdEnclosure");
        grid->setFocus();
        // Neither typing nor Delete may alter the grid, and without an add line its model has no
        // row at all.
        QTest::keyClick(grid, Qt::Key_X);
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_FALSE(grid->DataChanged());
        EXPECT_EQ(grid->model()->rowCount(), 0) << "no add line";
        for (int button : {1, 3, 4}) {
            auto* b = w->findChild<QPushButton*>("cmdOffender_" + QString::number(button));
            EXPECT_TRUE(b->isEnabled());
            b->click();
        }
    });
    // The calls are noted in the order of the clicks, the vehicle form before the statements.
    EXPECT_EQ(reached, QStringList({QString("frmDVehicle 240001200001 %1 1").arg(id),
                                    QString("frmDetailSW 240001200001 %1 1").arg(id)}));
    EXPECT_EQ(errors(), QStringList()) << "every listed control is there";
    RegisterIcrDetail("frmDVehicle", {});
    RegisterIcrDetail("frmDetailSW", {});
}

TEST_F(EditorTest, AGridsRowButtonHandsItsDialogTheRowTheGridAndTheReportDate) {
    const qint64 id = seedReport();
    for (const char* sequence : {"01", "02"})
        seed("tblPeople", {{"IncidID", id}, {"Type", "C"}, {"SequenceNo", sequence}, {"LastName", sequence}});
    QStringList reached;
    RegisterIcrDetail("frmDComplainant", [&](const IcrDetailCall& call) {
        reached << call.rs.field("LastName").toString() + " " + call.grid->objectName() + " " + call.reportDate + " " +
                       call.editor->objectName();
    });
    edit(id, "ANN", [&](frmICRAdd* w) {
        auto* grid = w->findChild<DataGrid*>("dbgdComplainant");
        // The handler gets the grid's current row, so the second one is made current first: index
        // 1 gives "02", where the first row would give "01".
        grid->setCurrentIndex(grid->model()->index(1, grid->column("LastName")));
        emit grid->BtnClick();
        emit w->findChild<DataGrid*>("dbgdWitness")->BtnClick();
    });
    // The date is the empty mask because the seeded report has none.
    EXPECT_EQ(reached, QStringList{"02 dbgdComplainant ____/__/__ frmICRAdd"});
    EXPECT_EQ(errors(), QStringList()) << "a dialog that is not registered is no error";
    RegisterIcrDetail("frmDComplainant", {});
}

TEST_F(EditorTest, GetPlaceNamesTheLocationOfACodeExactly) {
    seed("LOCATION", {{"CODE", "N1"}, {"PLACE", "North gate"}});
    // Opened after the seed so that its result contains N1.
    gRsLocation = std::make_unique<Recordset>("SELECT CODE, PLACE FROM LOCATION ORDER BY CODE");
    EXPECT_EQ(frmICRAdd::GetPlace("N1"), "N1: North gate");
    EXPECT_EQ(frmICRAdd::GetPlace(""), "");
    // An unknown code gives an empty text, not the code itself.
    EXPECT_EQ(frmICRAdd::GetPlace("N2"), "");
    // Without a location recordset the lookup answers with an empty text even for a code that was
    // found before.
    gRsLocation.reset();
    EXPECT_EQ(frmICRAdd::GetPlace("N1"), "");
}

} // namespace
