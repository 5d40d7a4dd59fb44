/*
 * Checks how setButton turns a permission text of t and f into disabled buttons on a list window.
 * Each test builds a window with ListWindow, applies a text and compares the buttons still
 * enabled. The first three letters stand for Add, Delete and Edit, and an f in fourth place
 * disables nothing in these cases. The form's name matters too: on frmCommunication and frmDesk
 * the Edit letter takes cmdSpell with it.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/ui/setbutton.h"
#include "core/ui/twips.h"

#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace {

const QStringList kButtons = {"cmdAdd", "cmdDelete", "cmdEdit", "cmdSpell"};

// A list window of that form name with the named buttons, all enabled.
std::unique_ptr<QWidget> ListWindow(const QString& form, const QStringList& buttons) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(form);
    for (const QString& name : buttons) {
        auto* button = new QPushButton(name, window.get());
        // Lookups go by object name, not by the text on the button.
        button->setObjectName(name);
        button->resize(100, 40);
    }
    return window;
}

QStringList Enabled(const QWidget& window) {
    QStringList on;
    // The result follows the order of kButtons, which the expected lists must keep. A missing
    // button is left out just like a disabled one.
    for (const QString& name : kButtons) {
        if (auto* b = window.findChild<QPushButton*>(name); b && b->isEnabled())
            on.append(name);
    }
    return on;
}

struct Case {
    const char* form;
    QStringList buttons;
    QString perm;
    QStringList enabled;
};

} // namespace

using SetButton = ProgramTest;

TEST_F(SetButton, DisablesTheButtonsOfEachFalseLetter) {
    const QStringList logButtons = kButtons;
    const QStringList listButtons = {"cmdAdd", "cmdDelete", "cmdEdit"};
    const QStringList registerButtons = {"cmdDelete", "cmdEdit"};
    // frmVehicle has no cmdAdd here, and its false first letter is expected to change nothing. A
    // text without a third letter, such as "tt", leaves cmdEdit enabled.
    const Case cases[] = {
        {"frmLocation", listButtons, "fttt", {"cmdDelete", "cmdEdit"}},
        {"frmVehicle", registerButtons, "fttt", registerButtons},
        {"frmInterview", registerButtons, "ffft", {}},
        {"frmCommunication", logButtons, "ttft", {"cmdAdd", "cmdDelete"}},
        {"frmDesk", logButtons, "ttff", {"cmdAdd", "cmdDelete"}},
        {"frmLocation", listButtons, "ttft", {"cmdAdd", "cmdDelete"}},
        {"frmQuickText", logButtons, "ttft", {"cmdAdd", "cmdDelete", "cmdSpell"}}, // Spell only on the logs
        {"frmDesk", logButtons, "ffff", {}},
        {"frmICR", listButtons, "tftf", {"cmdAdd", "cmdEdit"}},
        {"frmLocation", listButtons, "", listButtons},
        {"frmLocation", listButtons, "tt", listButtons},
    };
    for (const Case& c : cases) {
        auto window = ListWindow(c.form, c.buttons);
        setButton(window.get(), c.perm);
        EXPECT_EQ(Enabled(*window), c.enabled) << c.form << " " << c.perm.toStdString();
    }
}

TEST_F(SetButton, ADisabledButtonIsFlatAtTheStandardSizeAndNothingIsEverEnabled) {
    auto window = ListWindow("frmLocation", {"cmdAdd", "cmdDelete", "cmdEdit"});
    auto* add = window->findChild<QPushButton*>("cmdAdd");
    auto* del = window->findChild<QPushButton*>("cmdDelete");
    auto* edit = window->findChild<QPushButton*>("cmdEdit");
    // Disabled beforehand, so that the false third letter below meets a button that needs no
    // change.
    edit->setEnabled(false);

    setButton(window.get(), "ftft");
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(add->isFlat());
    EXPECT_EQ(add->size(), QSize(Twips(885), Twips(420)));
    EXPECT_TRUE(del->isEnabled());
    EXPECT_FALSE(del->isFlat());
    EXPECT_EQ(del->size(), QSize(100, 40));
    EXPECT_FALSE(edit->isFlat()); // already disabled: left as it was

    setButton(window.get(), "ftft");
    // The t letters do not bring cmdAdd or cmdEdit back: a later call can take more buttons away
    // but cannot return one.
    setButton(window.get(), "tttt");
    EXPECT_EQ(Enabled(*window), QStringList{"cmdDelete"});
    EXPECT_EQ(add->size(), QSize(Twips(885), Twips(420)));
}

TEST_F(SetButton, AWindowWithoutTheNamedButtonIsReported) {
    auto window = ListWindow("frmLocation", {"cmdAdd", "cmdEdit"});
    setButton(window.get(), "tttf"); // names no missing button
    Modal::next([](QWidget* d) {
        EXPECT_TRUE(qobject_cast<QMessageBox*>(d)->text().contains("GerFun - setButton"));
        Modal::click(d, "OK");
    });
    // cmdAdd is disabled before the missing cmdDelete raises the message, so the window stays
    // partly changed.
    setButton(window.get(), "fftt");
    EXPECT_TRUE(Modal::allDone());
    EXPECT_EQ(Enabled(*window), QStringList{"cmdEdit"});
}
