// Files of the program folder that are damaged, and the program's own files chosen where another
// file belongs, are named in a message instead of being shown or used as they are.
#include "support/filebytes.h"
#include "support/runningprogram.h"

#include "core/data/state.h"

#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

class DamagedFiles : public RunningProgram {
protected:
    // Notes the next message box or error box and closes it.
    void noteMessage() {
        User::nextDialog([this](QWidget* d) {
            const bool messageBox = d->findChild<QWidget*>("lblmsg");
            const auto* errorBox = qobject_cast<QMessageBox*>(d);
            shown << d->windowTitle() + ": " +
                         (messageBox ? User::text(d, "lblmsg") : errorBox ? errorBox->text() : User::labels(d).join(" "));
            User::press(d, messageBox ? "cmdOK" : errorBox ? "OK" : "cmdCancel");
        });
    }
    QString path(const QString& name) const { return QDir::toNativeSeparators(folder->file(name)); }
    QStringList shown;
};

QWidget* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmHelp" && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

TEST_F(DamagedFiles, ADamagedOrCutShortHelpFileIsNamedAndNotShown) {
    const QByteArray whole = FileBytes(folder->file("TRELKANO.HLP"));
    for (const QByteArray& bytes : {QByteArray("\x00\x01help\xff", 7), whole.left(whole.size() / 2)}) {
        WriteBytes(folder->file("TRELKANO.HLP"), bytes);
        shown.clear();
        noteMessage();
        User::menu("Help/Contents");
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(shown, QStringList{"V*O*R*N*A Help: The help file " + path("TRELKANO.HLP") +
                                     " is damaged: it cannot be shown."});
        EXPECT_EQ(HelpWindow(), nullptr);
    }
    WriteBytes(folder->file("TRELKANO.HLP"), whole);
    User::menu("Help/Contents");
    EXPECT_NE(HelpWindow(), nullptr);
}

TEST_F(DamagedFiles, ADamagedDictionaryIsNamedWhenTheSpellingIsChecked) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"en_US.dic", "the gate\nwas quiet\n"}, {"en_US.dic", QByteArray("\x00\x13\xff", 3)},
                 {"en_US.aff", QByteArray("SET UTF-8\n\x00\x00", 12)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray whole = FileBytes(folder->file(c.name));
        WriteBytes(folder->file(c.name), c.bytes);
        shown.clear();
        User::nextDialog([&](QWidget* d) {
            User::type(User::find(d, "txtAdd_1"), "The gate was quiet");
            noteMessage();
            User::press(d, "cmdSpell");
            User::nextDialog([](QWidget* question) { User::press(question, "cmdOK"); }); // discard the text
            User::press(d, "cmdCancel");
        });
        User::menu("Tools/QuickText/CommLog");
        User::press(User::activeWindow(), "cmdAdd");
        ASSERT_TRUE(User::dialogsDone());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains("The dictionary file " + path(c.name) +
                                      " is damaged: the spelling cannot be checked."))
            << shown[0].toStdString();
        WriteBytes(folder->file(c.name), whole);
        User::closeBox(User::activeWindow());
    }
}

TEST_F(DamagedFiles, ImportingTheDatabaseAsALogFileSaysItIsOneOfTheProgramsOwnFiles) {
    User::nextDialog([&](QWidget* d) {
        User::retype(User::find(d, "fileNameEdit"), gDbPath);
        User::key(d, Qt::Key_Return);
    });
    noteMessage();
    User::menu("Tools/CommLog Utilities/Import...");
    ASSERT_TRUE(User::dialogsDone());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("The file " + QDir::toNativeSeparators(gDbPath) +
                                  " is one of V*O*R*N*A's own files, not a CommLog export file."))
        << shown[0].toStdString();
}
