#include "listfixture.h"
#include "support/modal.h"

#include "config/frmAddLocation.h"
#include "core/data/database.h"
#include "core/security/workgroup.h"
#include "core/ui/ListWindow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

namespace {

// A list of the location codes with every button: Find looks for a code, Search for a place.
ListWindowDesign FindableLocations(const QString& formName, int* spelled = nullptr) {
    ListWindowDesign d;
    d.formName = formName;
    d.caption = "Locations";
    d.helpId = 7130;
    d.buttons = {ListButton::Add,    ListButton::Delete, ListButton::Edit, ListButton::Spell, ListButton::Find,
                 ListButton::Search, ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.table = "LOCATION";
    d.recordSource = "select * from LOCATION order by CODE;";
    d.columns = {{"CODE", "Code", 1296}, {"PLACE", "Location name", 8281}};
    d.sortMap = {"CODE", "PLACE"};
    d.initialSort = "CODE";
    d.find = ListPrompt{"Code:", 7131, "CODE", FindKind::Equal, ""};
    d.search = ListPrompt{"Place:", 7132, "PLACE", FindKind::Contains, ""};
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddLocation>(owner); };
    d.print = [] {};
    d.spell = [spelled] { ++*spelled; };
    return d;
}

class ListDesign : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        logIn("admin", "");
        seedLocations({{"O'N", "O'Neil Gate"}, {"AAA", "Zulu Pier"}, {"BBB", "north o'neil road"}, {"CCC", "Armory"}});
    }
    // Answers the next Find or Search prompt by typing the text, or cancels it when text is empty.
    void typeIntoPrompt(const QString& text) {
        expectDialog([=, this](QWidget* d) {
            prompts << d->windowTitle() + " " + Modal::text(d, "lblInput");
            if (text.isEmpty())
                return Modal::click(d, "cmdCancel");
            QTest::keyClicks(d->findChild<QLineEdit*>("txtInput"), text);
            Modal::click(d, "cmdOK");
        });
    }
    QStringList prompts;
};

TEST_F(ListDesign, FindAndSearchFilterTheListAndFallBackToIt) {
    ListWindow w(FindableLocations("frmLocations"));
    w.show();
    const QStringList all = {"AAA", "BBB", "CCC", "O'N"};
    EXPECT_EQ(column(&w), all);

    // Typed in capitals, matched without regard to case, apostrophe and all.
    typeIntoPrompt("o'n");
    answer();
    w.findChild<QPushButton*>("cmdFind")->click();
    EXPECT_EQ(prompts.last(), "Find Code:");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "1 records have been found.");
    EXPECT_EQ(shown[0].title, "Find Alart");
    EXPECT_EQ(shown[0].helpId, 7130);
    EXPECT_EQ(column(&w), QStringList{"O'N"});

    // A Search selects from the whole table again.
    typeIntoPrompt("o'neil");
    answer();
    w.findChild<QPushButton*>("cmdSearch")->click();
    EXPECT_EQ(prompts.last(), "Search Place:");
    EXPECT_EQ(shown[1].text, "2 records have been searced.");
    EXPECT_EQ(shown[1].title, "Search Alart");
    EXPECT_EQ(column(&w), (QStringList{"BBB", "O'N"}));

    // Nothing found: the list from before the first Find comes back.
    typeIntoPrompt("%");
    answer();
    w.findChild<QPushButton*>("cmdSearch")->click();
    EXPECT_EQ(shown[2].text, "No record found.");
    EXPECT_EQ(shown[2].title, "Search Error");
    EXPECT_EQ(column(&w), all);

    typeIntoPrompt("zzz");
    answer();
    w.findChild<QPushButton*>("cmdFind")->click();
    EXPECT_EQ(shown[3].title, "Find Error");
    EXPECT_EQ(column(&w), all);

    // A heading click shows the whole table in its order; Find then keeps that order.
    typeIntoPrompt("gate");
    answer();
    w.findChild<QPushButton*>("cmdSearch")->click();
    EXPECT_EQ(column(&w), QStringList{"O'N"});
    w.grid()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(&w), (QStringList{"CCC", "BBB", "O'N", "AAA"}));
    typeIntoPrompt("'");
    answer();
    w.findChild<QPushButton*>("cmdSearch")->click();
    EXPECT_EQ(column(&w), (QStringList{"BBB", "O'N"}));

    // Cancelling a prompt shows the list as it was before the first Find or Search.
    typeIntoPrompt("");
    w.findChild<QPushButton*>("cmdFind")->click();
    EXPECT_EQ(column(&w), all);
    EXPECT_EQ(shown.size(), 6);
}

TEST_F(ListDesign, FindSearchAndSpellLettersNeedTheirButtons) {
    int spelled = 0;
    ListWindow w(FindableLocations("frmLocations", &spelled));
    w.show();
    typeIntoPrompt("");
    key(&w, Qt::Key_F);
    typeIntoPrompt("");
    key(&w, Qt::Key_S, Qt::ShiftModifier);
    key(&w, Qt::Key_R);
    key(&w, Qt::Key_K);
    key(&w, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(prompts, (QStringList{"Find Code:", "Search Place:"}));
    EXPECT_EQ(spelled, 1);

    // A window's own letters replace the standard ones.
    ListWindowDesign swapped = FindableLocations("frmSwapped", &spelled);
    swapped.letters = {{Qt::Key_S, ListButton::Find}, {Qt::Key_F, ListButton::Search}};
    ListWindow own(swapped);
    own.show();
    typeIntoPrompt("");
    key(&own, Qt::Key_S);
    typeIntoPrompt("");
    key(&own, Qt::Key_F);
    key(&own, Qt::Key_K);
    EXPECT_EQ(prompts.mid(2), (QStringList{"Find Code:", "Search Place:"}));
    EXPECT_EQ(spelled, 1);

    // A hidden or disabled button answers to no letter.
    w.findChild<QPushButton*>("cmdSearch")->hide();
    w.findChild<QPushButton*>("cmdFind")->setEnabled(false);
    key(&w, Qt::Key_S);
    key(&w, Qt::Key_F);
    EXPECT_EQ(prompts.size(), 4);
}

TEST_F(ListDesign, ARefusedReadShowsNoRows) {
    signOff();
    addUser("nan");
    administrator().SetPermissions("nan", "COMMAND", Rights::Read);
    administrator().SetPermissions("Users", "LOCATION", 0);
    logIn("nan");

    ListWindowDesign noticed = FindableLocations("frmLocations");
    noticed.noPermissionNotice = true;
    answer();
    ListWindow told(noticed);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "You have no permission to access this form.");
    EXPECT_EQ(shown[0].title, "Data Alert");
    told.show();
    EXPECT_EQ(told.grid()->model()->rowCount(), 0);

    QString reported;
    Modal::next([&](QWidget* d) {
        reported = qobject_cast<QMessageBox*>(d)->text();
        Modal::click(d, "OK");
    });
    ListWindow w(FindableLocations("frmLocations"));
    EXPECT_TRUE(reported.contains("Error number: 3112")) << reported.toStdString();
    EXPECT_TRUE(reported.contains("Locations - Form_Load")) << reported.toStdString();
    w.show();
    EXPECT_EQ(column(&w), QStringList{});
    EXPECT_FALSE(enabled(&w, "cmdDelete"));
}

} // namespace
