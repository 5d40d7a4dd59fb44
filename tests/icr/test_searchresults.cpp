/*
 * Each test seeds reports and their people, property or enclosures, runs a search through the real
 * dialogs and compares the rows the result window shows. The fixture's search() does the driving:
 * it queues a handler for the search dialog and, inside it, one for the result window, then clicks
 * the list's find button so that both run while that click is still in progress. Rows are copied
 * out as text before the windows close. A user must be signed on before the first search, because
 * that search opens the list. The last test calls the text helpers directly, without a window or
 * database.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/ui/ProgramDialog.h"
#include "icr/list/frmICR.h"
#include "icr/list/frmICRSearch.h"
#include "icr/list/icrpassword.h"
#include "icr/list/icrstate.h"
#include "icr/list/searchrows.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrprintreport.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>

namespace {

// The cells of a result grid, the hidden report identifier last, and the window's caption.
struct Results {
    QString caption;
    QList<QStringList> rows;
};

class SearchResults : public IcrListTest {
protected:
    void SetUp() override {
        IcrListTest::SetUp();
        // The row buttons print through the program's incident report, made before any stand-in
        // takes its place.
        RegisterIcrReport();
        // The last search is global state that the dialog shows again when it opens, so each test
        // starts and ends with an empty one.
        gICRSearch = IcrSearchState{};
        r1 = seed("tblICR", {{"IncidNo", "240001200001"}});
        r2 = seed("tblICR", {{"IncidNo", "240001200002"}});
    }
    void TearDown() override {
        gICRSearch = IcrSearchState{};
        IcrListTest::TearDown();
    }
    qint64 person(qint64 incid, const QString& type, const QString& grade, const QString& first, const QString& last,
                  const QString& alias, const QString& ssn = {}) {
        // Empty text is seeded as Null, so a person without a grade or alias has no value there
        // rather than an empty string.
        const auto value = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        return seed("tblPeople", {{"IncidID", incid},
                                  {"Type", type},
                                  {"Grade", value(grade)},
                                  {"FirstName", value(first)},
                                  {"LastName", value(last)},
                                  {"Alias", value(alias)},
                                  {"SSN", value(ssn)}});
    }
    // Runs a search of the row (1 people, 2 property, 3 enclosures) in the dialog over a new list,
    // acts on the result window that opens and closes it; the rows it showed.
    Results search(int row, const QString& field, const QString& text,
                   const std::function<void(QTableView*)>& act = {}) {
        Results results;
        // The first search of a test opens the list and later ones reuse it, which lets a test run
        // several searches in a row.
        if (!list)
            list = openList();
        Modal::next([&](QWidget* d) {
            // An empty field name leaves the combo untouched, as the enclosure search does. A name
            // that is not in the combo makes findText return -1, which clears the selection
            // instead of failing here.
            if (!field.isEmpty()) {
                auto* combo = d->findChild<QComboBox*>(QString("cmbSearch_%1").arg(row));
                combo->setCurrentIndex(combo->findText(field));
            }
            Modal::setText(d, QString("txtSearch_%1").arg(row), text);
            // This handler has to be queued before cmdGo is clicked: the click opens the result
            // window and comes back only after the window has closed. Only then can the search
            // dialog itself be cancelled.
            Modal::next([&](QWidget* w) {
                results.caption = w->windowTitle();
                auto* grid = w->findChild<QTableView*>();
                const QAbstractItemModel* model = grid->model();
                for (int r = 0; r < model->rowCount(); ++r) {
                    QStringList cells;
                    // The column before the last holds the row's button and is skipped. A people
                    // grid has seven columns, so 0 to 4 and 6 are kept and the report identifier
                    // ends up as the sixth cell.
                    for (int c = 0; c < model->columnCount(); ++c)
                        if (c != model->columnCount() - 2)
                            cells << model->index(r, c).data().toString();
                    results.rows << cells;
                }
                // The action runs after the rows are copied and while the window is still open;
                // the grid pointer must not be kept beyond it.
                if (act)
                    act(grid);
                Modal::click(w, "cmdCancel");
            });
            Modal::click(d, QString("cmdGo_%1").arg(row));
            Modal::click(d, "cmdCancel");
        });
        click(list, "cmdFind");
        // Fails the test if either window did not open, since its handler would still be waiting.
        EXPECT_TRUE(Modal::allDone());
        return results;
    }
    // Item views take mouse input on their viewport, and visualRect gives the cell in viewport
    // coordinates, so the click lands in the middle of the button cell.
    static void clickButton(QTableView* grid, int row) {
        const QModelIndex cell = grid->model()->index(row, grid->model()->columnCount() - 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }
    qint64 r1 = 0, r2 = 0;
    frmICR* list = nullptr;
};

// The typed text is trimmed and matched anywhere in the name in any case, so "  sMITH " also finds
// Goldsmith. John has two descriptions but gets one row, with the first of them. Report 999 does
// not exist: its person is still listed, with an empty number and the identifier kept. The rows
// come grouped by report, and in the second one the Offender precedes X although seeded later.
TEST_F(SearchResults, PeopleByNameInAnyCaseAndInTheTypedOrder) {
    signOnAs("admin");
    const qint64 john = person(r1, "c", "SGT", "John", "Smith", "Jack", "123-45-6789");
    person(r1, "V", "", "Anna", "Goldsmith", "");
    person(r2, "X", "", "", "", " Smithy ");
    person(999, "W", "", "", "Smith", "");
    person(r2, "O", "", "Smith", "Johnson", "");
    seed("tblPeopleDescription", {{"PersonID", john}, {"MarksDescription", "Rose on left arm"}});
    seed("tblPeopleDescription", {{"PersonID", john}, {"MarksDescription", "A second mark"}});

    const Results all = search(1, "Name (alias)", "  sMITH ");
    EXPECT_EQ(all.caption, "Results of People Search");
    const QList<QStringList> expected = {{"240001200001", "Complainant", "123-45-6789", "SGT John Smith (Jack)",
                                          "Rose on left arm", QString::number(r1)},
                                         {"240001200001", "Victim", "", "Anna Goldsmith", "", QString::number(r1)},
                                         {"240001200002", "Offender", "", "Smith Johnson", "", QString::number(r2)},
                                         {"240001200002", "X", "", "Smithy", "", QString::number(r2)},
                                         {"", "Witness", "", "Smith", "", "999"}};
    EXPECT_EQ(all.rows, expected);
    // The words are matched as one run over first and last name. "john smith" fits only John
    // Smith, while "smith john" fits the start of Smith Johnson and not John Smith.
    EXPECT_EQ(search(1, "Name (alias)", "john smith").rows, QList<QStringList>{expected[0]});
    EXPECT_EQ(search(1, "Name (alias)", "smith john").rows, QList<QStringList>{expected[2]});
    EXPECT_EQ(search(1, "Social security #", "123-45-6789").rows, QList<QStringList>{expected[0]});
}

// Unlike the name search, this one shows the type letter untranslated ("c") and leaves the gap of
// a missing first name in "PFC  Doe DD". A description whose person 4242 does not exist still
// gives a row, with everything but the marks blank.
TEST_F(SearchResults, PeopleByMarksNameTheirPersonAsStored) {
    signOnAs("admin");
    const qint64 doe = person(r1, "c", "PFC", "", "Doe", "DD", "555");
    const qint64 smith = person(r2, "Q", "", "Al", "Smith", "");
    seed("tblPeopleDescription", {{"PersonID", doe}, {"MarksDescription", "Scar over eye"}});
    seed("tblPeopleDescription", {{"PersonID", smith}, {"MarksDescription", "scar, chin"}});
    seed("tblPeopleDescription", {{"PersonID", 4242}, {"MarksDescription", "SCARS"}});
    const Results found = search(1, "Tatoos/Identifying marks", " scar ");
    EXPECT_EQ(found.rows,
              (QList<QStringList>{{"240001200001", "c", "555", "PFC  Doe DD", "Scar over eye", QString::number(r1)},
                                  {"240001200002", "Q", "", "Al Smith", "scar, chin", QString::number(r2)},
                                  {"", "", "", "", "SCARS", ""}}));
}

// Values are stored in ten-thousandths: 2507500 is 250.75 and shows as " 250", with the fraction
// dropped and a leading space where a minus would stand. Make and colour are joined by a comma
// only when both are present. Property of the unknown offense 999 has no way to its report, so
// number and identifier are both blank.
TEST_F(SearchResults, PropertyShowsWholeValuesAndDispositionWords) {
    signOnAs("admin");
    const qint64 offense = seed("tblOffense", {{"IncidID", r1}, {"OffenseNo", 1}});
    seed("tblProperty", {{"OffenseID", offense},
                         {"Serial", "SN-1"},
                         {"PropertyDescription", "Car"},
                         {"MakeModel", "Ford"},
                         {"Color", "Red"},
                         {"Value", 2507500},
                         {"Disposition", "e"}});
    seed("tblProperty", {{"OffenseID", offense}, {"Color", "Blue"}, {"Value", 50000}, {"Disposition", "x"}});
    seed("tblProperty", {{"OffenseID", 999}, {"MakeModel", "Bike"}, {"Value", 999900}, {"Disposition", "S"}});
    const QList<QStringList> rows = {
        {"240001200001", "SN-1", "Car", "Ford,Red", " 250", "Evidence", QString::number(r1)},
        {"240001200001", "", "", "Blue", " 5", "X", QString::number(r1)},
        {"", "", "", "Bike", " 99", "Safekeeping", ""}};
    // The comparison is strict and uses the full stored value: 4.9999 is below the 5 stored as
    // 50000, so all three rows appear, while a limit of 5 drops the blue item.
    const Results above = search(2, "$ value > than", "4.9999");
    EXPECT_EQ(above.caption, "Results of Properity Search");
    EXPECT_EQ(above.rows, rows);
    EXPECT_EQ(search(2, "$ value > than", "5").rows, (QList<QStringList>{rows[0], rows[2]}));
    // This field brings its own search text: nothing is typed, yet the item stored as "e" is found
    // and "E" is remembered.
    EXPECT_EQ(search(2, "Disposition Evidence", "").rows, QList<QStringList>{rows[0]});
    EXPECT_EQ(gICRSearch.lastText, "E"); // shown in the text box at the next opening
    EXPECT_EQ(search(2, "Make/model", "for").rows, QList<QStringList>{rows[0]});
}

TEST_F(SearchResults, EnclosuresOfADeletedReportHaveNoNumberAndAnIdleButton) {
    signOnAs("admin");
    seed("tblEnclosure", {{"IncidID", r1}, {"EnclNo", 1}, {"Description", "Photo of the scene"}});
    seed("tblEnclosure", {{"IncidID", 999}, {"EnclNo", 1}, {"Description", "Sketch of the scene"}});
    QList<qint64> pages;
    // Takes over page method 20 to note which report would be printed. Setting gTotalPages to 1
    // ends the run after a single page.
    RegisterPagePrintMethod(20, [&](int, int) {
        pages << ProgramIcrPrint().nPrintIncidID;
        gTotalPages = 1;
    }, this);
    // Row 1 belongs to report 999, which has no tblICR record, so clicking its button must not
    // reach the page method.
    const Results found = search(3, "", "scene", [](QTableView* grid) { clickButton(grid, 1); });
    EXPECT_EQ(found.caption, "Results of Enclosure Search");
    EXPECT_EQ(found.rows, (QList<QStringList>{{"240001200001", "Photo of the scene", QString::number(r1)},
                                              {"", "Sketch of the scene", "999"}}));
    EXPECT_TRUE(pages.isEmpty());
}

// The password is asked for at each click. "x2" is refused and prints nothing; "X1" is accepted
// although "x1" was set, so case does not matter. Answers are queued before the click because the
// prompt and the preview both open during it.
TEST_F(SearchResults, ARowButtonAsksForTheReportsPasswordThenPreviewsIt) {
    addAccount("pat");
    signOnAs("pat");
    const qint64 locked = seed("tblICR", {{"IncidNo", "240001200003"}, {"Password", IcrPasswordValue("x1")}});
    seed("tblEnclosure", {{"IncidID", locked}, {"EnclNo", 1}, {"Description", "Statement"}});
    // Holds the print state as it was while the page was drawn. It has to be captured there,
    // because the recordset and the scale mode are back to null and false once the preview has
    // closed.
    struct Page {
        qint64 printed, rowId;
        bool scaleMode;
    };
    QList<Page> pages;
    RegisterPagePrintMethod(20, [&](int, int) {
        pages.append({ProgramIcrPrint().nPrintIncidID, gPrintRS->field("IncidID").toLongLong(), gICRScaleMode});
        gTotalPages = 1;
    }, this);
    int previewHelp = 0;
    search(3, "", "statement", [&](QTableView* grid) {
        typePassword("x2");
        clickButton(grid, 0);
        EXPECT_TRUE(pages.isEmpty());
        typePassword("X1");
        Modal::next([&](QWidget* preview) {
            previewHelp = static_cast<ProgramDialog*>(preview)->helpId();
            Modal::click(preview, "cmdClose");
        });
        clickButton(grid, 0);
    });
    EXPECT_EQ(prompts, 2);
    // Stops the test here when no page was printed, as the next lines index the first entry.
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages[0].printed, locked);
    EXPECT_EQ(pages[0].rowId, locked);
    EXPECT_TRUE(pages[0].scaleMode);
    EXPECT_EQ(previewHelp, 4398);
    EXPECT_FALSE(gICRScaleMode);
    EXPECT_EQ(gPrintRS, nullptr);
}

// PersonName sets the alias in brackets after a name but leaves it bare when it stands alone
// ("Ace"), and closes the gap of a missing first name. DescribedName never uses brackets and keeps
// that gap, giving "PFC  Doe".
TEST(SearchRowTexts, NamesRolesValuesAndDispositions) {
    struct Name {
        QString grade, first, last, alias, listed, described;
    };
    for (const Name& n : QList<Name>{{"", "", "", "Ace", "Ace", "Ace"},
                                     {"SGT", "John", "Smith", "Jack", "SGT John Smith (Jack)", "SGT John Smith Jack"},
                                     {" PFC ", "", "Doe", "", "PFC Doe", "PFC  Doe"},
                                     {"", "", "Doe", "Ace", "Doe (Ace)", "Doe Ace"},
                                     {"", "", "", "", "", ""}}) {
        EXPECT_EQ(PersonName(n.grade, n.first, n.last, n.alias), n.listed);
        EXPECT_EQ(DescribedName(n.grade, n.first, n.last, n.alias), n.described);
    }
    // The words stand in the order of the letters in "CVWSOAP", so index 4 pairs "O" with
    // Offender; the two must be changed together.
    const QStringList words = {"Complainant", "Victim", "Witness", "Sponsor", "Offender", "Arrestee", "Patrolman"};
    for (int i = 0; i < words.size(); ++i)
        EXPECT_EQ(RoleWord(QString("CVWSOAP").at(i)), words[i]);
    // Only capitals are translated; any other letter, here a small "c", comes back as it is.
    EXPECT_EQ(RoleWord("c"), "c");
    // Amounts are rounded down, not towards zero: -15000 is -1.5 and gives "-2". Null counts as
    // zero, and the last value needs 64 bits.
    for (const auto& [stored, text] : QList<std::pair<QVariant, QString>>{{2507500, " 250"},
                                                                          {999900, " 99"},
                                                                          {QVariant(), " 0"},
                                                                          {-15000, "-2"},
                                                                          {qint64(999999990000), " 99999999"}})
        EXPECT_EQ(ValueText(stored), text);
    // Codes are read in any case. An unknown code comes back as a capital, "z" as "Z", and an
    // empty one stays empty.
    for (const auto& [code, word] : QList<std::pair<QString, QString>>{
             {"e", "Evidence"}, {"S", "Safekeeping"}, {"r", "Returned"}, {"O", "Other"}, {"z", "Z"}, {"", ""}})
        EXPECT_EQ(DispositionWord(code), word);
}

} // namespace
