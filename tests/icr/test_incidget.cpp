/*
 * Checks what the incident number dialog leaves behind when it is closed by OK, by Cancel or by
 * its close box. Run queues the handlers and then calls Display, which returns after the dialog
 * has closed; the tests then read the number and the flag from the dialog object.
 */
#include "support/modal.h"
#include "support/programfolder.h"
#include "support/qtprinters.h"

#include "core/ui/ProgramDialog.h"
#include "icr/list/frmIncidGet.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class IncidGet : public ProgramTest {
protected:
    // Shows the dialog with a proposed number; act drives it; a message box it shows is answered
    // with OK and noted.
    void Run(std::function<void(QWidget*, QLineEdit*)> act) {
        // The order matters: the first handler takes the dialog itself, the second the message box
        // that may open over it.
        Modal::next([act](QWidget* d) { act(d, d->findChild<QLineEdit*>("txtIncidNo")); });
        Modal::next([this](QWidget* d) {
            message = d->windowTitle() + ": " + Modal::text(d, "lblmsg");
            helpId = static_cast<ProgramDialog*>(d)->helpId();
            Modal::click(d, "cmdOK");
        });
        dialog.Display(4210, "240001200007");
        // Without a message box the second handler is left waiting, so it is cleared here.
        Modal::reset();
    }

    frmIncidGet dialog;
    QString message;
    int helpId = 0;
};

TEST_F(IncidGet, ElevenDigitsKeepTheFocusUntilCancel) {
    bool openAfterOk = false, focusKept = false;
    Run([&](QWidget* d, QLineEdit* box) {
        EXPECT_EQ(d->windowTitle(), "Assign an Incident #");
        EXPECT_EQ(box->text(), "240001200007");
        box->selectAll();
        QTest::keyClicks(box, "24000120000");
        Modal::click(d, "cmdOK");
        openAfterOk = d->isVisible();
        // The focus may come back only after further events, so it is waited for rather than read
        // at once.
        focusKept = QTest::qWaitFor([&] { return d->focusWidget() == box; });
        Modal::click(d, "cmdCancel");
    });
    EXPECT_EQ(message, "Data Error: An Incident # must consist of 12 digits.");
    EXPECT_EQ(helpId, 4210);
    EXPECT_TRUE(openAfterOk);
    EXPECT_TRUE(focusKept);
    // Cancel gives an empty number, whereas the close box gives the proposed one.
    EXPECT_EQ(dialog.ReturnIncNO(), "");
    EXPECT_FALSE(dialog.ReturnMessage());
}

TEST_F(IncidGet, OkGivesTheTypedDigits) {
    QString typed;
    Run([&](QWidget* d, QLineEdit* box) {
        box->selectAll();
        // Keys are sent one by one because setText would bypass the filtering of typed input. Of
        // the sixteen characters the twelve digits remain.
        QTest::keyClicks(box, "24a0001-2 0x0099");
        typed = box->text();
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(typed, "240001200099"); // letters and signs do not appear
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    EXPECT_EQ(dialog.ReturnIncNO(), "240001200099");
    EXPECT_TRUE(dialog.ReturnMessage());
}

TEST_F(IncidGet, CloseBoxGivesTheProposedNumber) {
    Run([&](QWidget* d, QLineEdit* box) {
        box->setText("1");
        d->close();
    });
    EXPECT_EQ(dialog.ReturnIncNO(), "240001200007");
    EXPECT_FALSE(dialog.ReturnMessage());
}

} // namespace
