/*
 * Tests the dictionary window against custom.dic: what it lists, which words it refuses, when it
 * writes the file and how the spell checker follows. One static driver queues the word dialog's
 * input and presses the window's buttons, and both the ordinary fixture and the two-process test
 * use it. The file is written when the window closes, so its bytes are compared after that. The
 * two-process test starts this same program again as a second workstation, and the two take turns
 * through marker files in a shared folder.
 */
#include "listfixture.h"
#include "support/filebytes.h"
#include "support/modal.h"

#include "config/frmDictionary.h"
#include "core/app/frmMDIMain.h"
#include "core/app/startup.h"
#include "core/data/general.h"
#include "core/data/textfile.h"
#include "core/security/rights.h"
#include "core/ui/SpellChecker.h"
#include "core/ui/spellhost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Drives the word dialog and the window's buttons; shared by the tests in one and in two processes.
struct DictionaryDriver {
    // Types the word into the next word dialog and presses OK (nothing typed when it is empty).
    static void typeWord(const QString& word, const QString& button = "cmdOK") {
        // Captures by value, because the handler runs after typeWord has returned and its
        // arguments are gone.
        Modal::next([=](QWidget* d) {
            if (!word.isEmpty()) {
                auto* box = d->findChild<QLineEdit*>("txtAdd_0");
                // Selects the old text so that the typed word replaces it, which matters when the
                // dialog was opened by Edit.
                box->selectAll();
                QTest::keyClicks(box, word);
            }
            Modal::click(d, button);
        });
    }
    static void press(frmDictionary* w, const QString& button) { w->findChild<QPushButton*>(button)->click(); }
    static void add(frmDictionary* w, const QString& word) {
        typeWord(word);
        press(w, "cmdAdd");
    }
    static void select(frmDictionary* w, int row) { w->grid()->setCurrentIndex(w->grid()->model()->index(row, 0)); }
    // Deletes the row, confirming the question.
    static void remove(frmDictionary* w, int row) {
        // The window deletes its current row, so the row is selected first; the confirmation is
        // queued before the button raises it.
        select(w, row);
        Modal::press("cmdOK");
        press(w, "cmdDelete");
    }
    static QStringList rows(frmDictionary* w) {
        const QAbstractItemModel* model = w->grid()->model();
        QStringList texts;
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->data(model->index(r, 0)).toString();
        return texts;
    }
};

class DictionaryWindow : public ListWindowTest, protected DictionaryDriver {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        logIn("admin", "");
        // Starts with an empty file, since a missing one makes the window show a read error when
        // it opens.
        WriteBytes(folder->file("custom.dic"), "");
    }
    frmDictionary* openDictionary() {
        frmMDIMain::instance()->findChild<QAction*>("mnuToolsDictionary")->trigger();
        QMdiSubWindow* sub = frmMDIMain::instance()->MDIClient()->activeSubWindow();
        return sub ? qobject_cast<frmDictionary*>(sub->widget()) : nullptr;
    }
    static void close(frmDictionary* w) { press(w, "cmdExit"); }
    QByteArray dic() const { return FileBytes(folder->file("custom.dic")); }
    // Opens the window on the file, adds the word and closes; the message shown, if any.
    QString addToFile(const QByteArray& file, const QString& word) {
        WriteBytes(folder->file("custom.dic"), file);
        shown.clear();
        frmDictionary* w = openDictionary();
        typeWord(word);
        // Queued after the word's handler, because the message is raised by the OK that handler
        // presses.
        answer();
        press(w, "cmdAdd");
        close(w);
        // An accepted or empty word raises no message and leaves the answer queued; dropping it
        // keeps it from answering a dialog of the next case.
        Modal::reset();
        return shown.isEmpty() ? QString() : shown.first().title + ": " + shown.first().text;
    }
};

TEST_F(DictionaryWindow, ListsSortedWordsAndWritesOnlyAChangedList) {
    // The surrounding spaces and the blank line show what reading cleans up, and the byte E9 shows
    // that the file is read as Latin-1.
    const QByteArray file = " Zulu\r\n\r\nalpha \r\nNATO\r\ncaf\xE9\r\n";
    WriteBytes(folder->file("custom.dic"), file);
    frmDictionary* w = openDictionary();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Dictionary");
    EXPECT_EQ(w->grid()->model()->headerData(0, Qt::Horizontal).toString(), "Word");
    // Sorted by character code, so capitals come before small letters: NATO and Zulu stand ahead
    // of alpha.
    EXPECT_EQ(rows(w), (QStringList{"NATO", "Zulu", "alpha", QString::fromLatin1("caf\xE9")}));
    close(w);
    // An unchanged list leaves the file byte for byte as it was, including the spaces and the
    // blank line.
    EXPECT_EQ(dic(), file);

    w = openDictionary();
    // A word in mixed case is stored in small letters, while NATO in full capitals stays. The
    // change makes the window write the whole list, now trimmed and sorted.
    add(w, "McKay");
    EXPECT_EQ(rows(w), (QStringList{"NATO", "Zulu", "alpha", QString::fromLatin1("caf\xE9"), "mckay"}));
    close(w);
    EXPECT_EQ(dic(), "NATO\r\nZulu\r\nalpha\r\ncaf\xE9\r\nmckay\r\n");
}

TEST_F(DictionaryWindow, AnEmptyListShowsOneEmptyRow) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing file" : "empty file");
        if (missing) {
            QFile::remove(folder->file("custom.dic"));
            // Queued before the window opens, as the missing file raises the read error during
            // opening.
            Modal::next([](QWidget* d) { static_cast<QDialog*>(d)->accept(); }); // the read error
        } else {
            WriteBytes(folder->file("custom.dic"), "");
        }
        frmDictionary* w = openDictionary();
        EXPECT_EQ(rows(w), QStringList{""});
        // This handler turns an unexpected dialog into a failure. Delete on the empty placeholder
        // row must not raise the question, so the handler stays unused and is reset before add
        // queues its own.
        Modal::next([](QWidget* d) { ADD_FAILURE() << d->objectName().toStdString() << " opened"; });
        press(w, "cmdDelete");
        Modal::reset();
        add(w, "zebu");
        EXPECT_EQ(rows(w), QStringList{"zebu"});
        remove(w, 0);
        EXPECT_EQ(rows(w), QStringList{""});
        close(w);
        // Adding and removing a word counts as a change, so closing writes an empty file even
        // where none existed at the start.
        EXPECT_TRUE(QFile::exists(folder->file("custom.dic")));
        EXPECT_EQ(dic(), "");
    }
}

TEST_F(DictionaryWindow, RefusedWordsLeaveTheFile) {
    const QByteArray file = "NATO\r\nalpha\r\n";
    // The messages show the word after its case was settled: ALPHA keeps its capitals, while Alpha
    // is reported as alpha. Either way an existing word is found without regard to letter case, as
    // "nato" against NATO shows.
    const QList<std::pair<QString, QString>> cases = {
        {"abc", "Dictionary Error: Words in this dictionary must contain at least 4 letters."},
        {"123", "Dictionary Error: Words in this dictionary must contain at least 4 letters."},
        {"ALPHA", "Dictionary Error: The word ALPHA already exists."},
        {"Alpha", "Dictionary Error: The word alpha already exists."},
        {"nato", "Dictionary Error: The word nato already exists."},
        {"", ""}, // OK without typing
    };
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(addToFile(file, typed), message);
        EXPECT_EQ(dic(), file);
    }
    // Leaving the word dialog by Cancel or Esc drops a word that would have been accepted, so the
    // list counts as unchanged.
    for (const QString button : {"cmdCancel", "Esc"}) {
        SCOPED_TRACE(button.toStdString());
        frmDictionary* w = openDictionary();
        Modal::next([=](QWidget* d) {
            auto* box = d->findChild<QLineEdit*>("txtAdd_0");
            QTest::keyClicks(box, "zebra");
            if (button == "Esc")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                Modal::click(d, button);
        });
        press(w, "cmdAdd");
        close(w);
        EXPECT_EQ(dic(), file);
    }
}

TEST_F(DictionaryWindow, AWordWithASpaceKeepsTheFocusInTheBox) {
    frmDictionary* w = openDictionary();
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Tab");
        shown.clear();
        bool focusKept = false;
        Modal::next([&](QWidget* d) {
            auto* box = d->findChild<QLineEdit*>("txtAdd_0");
            QTest::keyClicks(box, "two words");
            // Queued before the dialog is closed or left, since either step raises the message
            // about spaces.
            answer();
            if (closeBox)
                d->close();
            else
                QTest::keyClick(box, Qt::Key_Tab);
            // The check may run after the key press has returned, so the test waits for the
            // message and then for the focus to come back.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
            focusKept = QTest::qWaitFor([&] { return d->isVisible() && d->focusWidget() == box; });
            Modal::click(d, "cmdCancel");
        });
        press(w, "cmdAdd");
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, "Words cannot contain spaces.");
        EXPECT_EQ(shown[0].helpId, 6100);
        EXPECT_TRUE(focusKept);
    }
    // The close box keeps a word without spaces as OK does.
    Modal::next([](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("txtAdd_0"), "Zebra");
        d->close();
    });
    press(w, "cmdAdd");
    EXPECT_TRUE(rows(w).contains("zebra"));
}

// The word's own row is changed, also where another word differs from it only in letter case.
TEST_F(DictionaryWindow, EditAndDeleteActOnTheSelectedRow) {
    WriteBytes(folder->file("custom.dic"), "Alpha\r\nalpha\r\nbravo\r\n");
    frmDictionary* w = openDictionary();
    // Row 1 is "alpha", with "Alpha" above it. Looking the word up without letter case would
    // change row 0 instead.
    select(w, 1);
    Modal::next([](QWidget* d) {
        auto* box = d->findChild<QLineEdit*>("txtAdd_0");
        EXPECT_EQ(box->text(), "alpha");
        box->setText("delta");
        Modal::click(d, "cmdOK");
    });
    press(w, "cmdEdit");
    // The changed word moves to its sorted place, so bravo is now row 1 and delta row 2.
    EXPECT_EQ(rows(w), (QStringList{"Alpha", "bravo", "delta"}));
    select(w, 1);
    // Renames bravo to a word that row 2 already holds. "Delta" is lowered first, and the message
    // names delta.
    typeWord("Delta");
    answer();
    press(w, "cmdEdit");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "The word delta already exists.");
    remove(w, 2); // the last row: the selection moves up
    EXPECT_EQ(rows(w), (QStringList{"Alpha", "bravo"}));
    // Row 2 is gone, so the selection has moved to row 1, the new last row.
    EXPECT_EQ(w->grid()->currentIndex().row(), 1);
    close(w);
    EXPECT_EQ(dic(), "Alpha\r\nbravo\r\n");
}

TEST_F(DictionaryWindow, KeysFollowTheRightsOnQuickText) {
    // The administrator signs off first, so that the window opens under the rights of the new
    // user, who may read and change but not add or delete.
    signOff();
    addUser("editor", {"Admins"});
    administrator().SetPermissions("editor", "QTCL", Rights::Read | Rights::Update);
    logIn("editor");
    ASSERT_EQ(gPermQTCL, "fftt");
    WriteBytes(folder->file("custom.dic"), "alpha\r\n");
    frmDictionary* w = openDictionary();
    ASSERT_NE(w, nullptr);
    // One handler stands guard over all four keys: the first dialog that opened would use it and
    // fail the test. It is reset before the allowed edit queues its word.
    Modal::next([](QWidget* d) { ADD_FAILURE() << d->objectName().toStdString() << " opened"; });
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_Delete, Qt::Key_P})
        QTest::keyClick(w->grid(), key);
    Modal::reset();
    typeWord("bravo");
    QTest::keyClick(w->grid(), Qt::Key_E);
    EXPECT_EQ(rows(w), QStringList{"bravo"});
    QTest::keyClick(w->grid(), Qt::Key_C);
    // The file holds the edited word, which shows that C closed the window and that closing saved.
    EXPECT_EQ(dic(), "bravo\r\n");
}

TEST_F(DictionaryWindow, TheSpellCheckerTakesUpTheSavedWords) {
    // With no custom dictionary set, the checker can know Zorblax only because closing the window
    // handed it the saved file.
    VSSpell1().setCustomDictionary(""); // none at start-up
    WriteBytes(folder->file("custom.dic"), "Qwertyx\r\n");
    frmDictionary* w = openDictionary();
    remove(w, 0);
    add(w, "Zorblax");
    add(w, "alpha");
    close(w);
    EXPECT_TRUE(VSSpell1().isKnown("Zorblax"));
    EXPECT_FALSE(VSSpell1().isKnown("Qwertyx"));
    w = openDictionary();
    // The list is sorted, so alpha is row 0 and zorblax row 1.
    remove(w, 0); // alpha, which the main dictionary knows as well
    close(w);
    EXPECT_EQ(dic(), "zorblax\r\n");
    // Removing alpha from the custom list must not hide the main dictionary's entry, nor forms
    // such as "alphas".
    for (const QString word : {"alpha", "alphas", "zorblax"})
        EXPECT_TRUE(VSSpell1().isKnown(word)) << word.toStdString();
}

// Two workstations with the window open at once, and a word added through the spell dialog
// meanwhile: whichever closes first, every workstation's change stays.
const char* const kFolderVariable = "VORNA_DICTIONARYTEST_FOLDER";

// Lets events run until the file of the program folder exists; false after a minute.
bool WaitForFile(const QString& path) {
    // Checks every 50 ms while events go on, so an open window stays alive during the wait. The
    // count adds up the requested waits and does not measure the clock.
    for (int waited = 0; !QFile::exists(path); waited += 50) {
        if (waited > 60000)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// The parameter says whether the second process closes its window first.
class TwoWorkstations : public ProgramTest, public ::testing::WithParamInterface<bool> {
protected:
    QString marker(const char* name) const { return folder->file(name); }
};

TEST_P(TwoWorkstations, KeepEveryWorkstationsWords) {
    const bool childClosesFirst = GetParam();
    WriteBytes(folder->file("custom.dic"), "oldword\r\nkeepword\r\n");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Added to a copy of this process's environment, so that the second process keeps what it
    // needs to run and also learns the shared folder.
    env.insert(kFolderVariable, folder->path());
    child.setProcessEnvironment(env);
    // Passes the second process's output through, so that its failed expectations can be read in
    // this test's log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DictionaryChild.*"});
    // Waits until the other window is open on the old list, so both windows start from the same
    // words before either one changes the file.
    ASSERT_TRUE(WaitForFile(marker("child.ready")));
    // Set by hand, as this test opens the window directly without a log-in that would fill in the
    // rights.
    gPermQTCL = "tttt";

    auto* w = new frmDictionary;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    DictionaryDriver::add(w, "parentword");
    VSSpell1().setCustomDictionary(folder->file("custom.dic"));
    // The word goes in through the spell checker while this window holds an older list, so the
    // window's save has to keep a word it did not load.
    VSSpell1().addWord("spellword");
    if (childClosesFirst) {
        WriteBytes(marker("child.go"), "");
        // Waits for the second process to end, so that its save is finished before this window
        // closes and saves over it.
        ASSERT_TRUE(child.waitForFinished(60000));
        w->close();
    } else {
        w->close();
        WriteBytes(marker("child.go"), "");
        ASSERT_TRUE(child.waitForFinished(60000));
    }
    EXPECT_EQ(child.exitCode(), 0);
    // "oldword" is gone although this window had loaded it, and the three added words stand beside
    // the untouched "keepword". Writing either window's list as it stood would lose some of these
    // changes.
    EXPECT_EQ(ReadTextLines(folder->file("custom.dic")),
              (QStringList{"childword", "keepword", "parentword", "spellword"}));
}

INSTANTIATE_TEST_SUITE_P(Dictionary, TwoWorkstations, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OtherClosesFirst" : "OwnClosesFirst"; });

// The other workstation: opens the window, waits for the word to go on, then adds a word, deletes
// "oldword" and closes.
TEST(DictionaryChild, AddsDeletesAndCloses) {
    const QByteArray path = qgetenv(kFolderVariable);
    // An ordinary run of the whole program also reaches this test; without the variable there is
    // no partner to wait for, so it skips.
    if (path.isEmpty())
        GTEST_SKIP() << "run by TwoWorkstations";
    // Points the program at the parent's folder, so that the dictionary and the marker files are
    // the ones the parent uses.
    SetProgramPaths(QString::fromLocal8Bit(path));
    auto* w = new frmDictionary;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    // Written after the window is up, because the parent takes it as the sign that the old list
    // has been loaded.
    WriteBytes(ProgramFile("child.ready"), "");
    ASSERT_TRUE(WaitForFile(ProgramFile("child.go")));
    DictionaryDriver::add(w, "childword");
    // Looked up after the add, since the sorted list has shifted: with childword in front,
    // "oldword" moves from row 1 to row 2.
    DictionaryDriver::remove(w, int(DictionaryDriver::rows(w).indexOf("oldword")));
    w->close();
    // The queued word and the delete confirmation must both have been used; the result reaches the
    // parent through the exit code.
    EXPECT_TRUE(Modal::allDone(1000));
}

} // namespace
