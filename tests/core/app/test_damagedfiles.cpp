// Files of the program folder that are damaged, and the program's own files chosen where another
// file belongs, are named in a message instead of being shown or used as they are.
#include "support/filebytes.h"
#include "support/filequery.h"
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"
#include "core/app/startup.h"
#include "core/data/state.h"
#include "core/data/textfile.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Each test registers its dialog handlers before the action that brings the dialogs up, asserts
// dialogsDone, and then compares what was collected in shown. The list is not emptied by
// noteMessage, so a test with several rounds clears it before each one.
class DamagedFiles : public RunningProgram {
protected:
    // Notes the next message box or error box and closes it.
    void noteMessage() {
        User::nextDialog([this](QWidget* d) {
            // A dialog with an lblmsg child is read through that label and closed with cmdOK, and
            // a QMessageBox through its own text and OK. Any other dialog has its labels joined
            // and is cancelled, so an unexpected one ends up in shown and fails the comparison.
            const bool messageBox = d->findChild<QWidget*>("lblmsg");
            const auto* errorBox = qobject_cast<QMessageBox*>(d);
            shown << d->windowTitle() + ": " +
                         (messageBox ? User::text(d, "lblmsg") : errorBox ? errorBox->text() : User::labels(d).join(" "));
            User::press(d, messageBox ? "cmdOK" : errorBox ? "OK" : "cmdCancel");
        });
    }
    // The messages print paths with the platform's separators, so the expected texts need the same
    // form.
    QString path(const QString& name) const { return QDir::toNativeSeparators(folder->file(name)); }
    QStringList shown;
};

// Hidden windows do not count: a null result means that no help is on the screen, even if a
// frmHelp object exists.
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
    // The length 7 is given because the first byte is NUL: without it QByteArray would stop there
    // and be empty.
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
    // The whole file is put back without a restart, which shows that an earlier refusal does not
    // keep the help from opening.
    WriteBytes(folder->file("TRELKANO.HLP"), whole);
    User::menu("Help/Contents");
    EXPECT_NE(HelpWindow(), nullptr);
}

TEST_F(DamagedFiles, ADamagedDictionaryIsNamedWhenTheSpellingIsChecked) {
    // Each file is damaged, or cut to a third (the bytes left empty).
    const struct {
        const char* name;
        // The lengths in the table count embedded NUL bytes: 12 is the ten characters of the SET
        // line with its line end, plus two NULs. An empty value selects the cut to a third below.
        QByteArray bytes;
    } cases[] = {{"en_US.dic", "the gate\nwas quiet\n"},
                 {"en_US.dic", QByteArray("\x00\x13\xff", 3)},
                 {"en_US.aff", QByteArray("SET UTF-8\n\x00\x00", 12)},
                 {"en_US.dic", {}},
                 {"en_US.aff", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray whole = FileBytes(folder->file(c.name));
        WriteBytes(folder->file(c.name), c.bytes.isEmpty() ? whole.left(whole.size() / 3) : c.bytes);
        shown.clear();
        // The handlers are nested because the dialogs are. The one for the spelling message is
        // registered before cmdSpell is pressed, and the one for the question only after that
        // message has been dealt with, just before cmdCancel raises it.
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
        // Only noteMessage adds to shown, so one entry is right although three dialogs were
        // handled. The assertion also guards the index below.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains("The dictionary file " + path(c.name) +
                                      " is damaged: the spelling cannot be checked."))
            << shown[0].toStdString();
        // Later cases read the same files again as their whole copy, so each case must restore
        // what it damaged.
        WriteBytes(folder->file(c.name), whole);
        User::closeBox(User::activeWindow());
    }
}

TEST_F(DamagedFiles, ImportingTheDatabaseAsALogFileSaysItIsOneOfTheProgramsOwnFiles) {
    // The handlers are used up in the order of the dialogs: first the file dialog, whose name
    // field is Qt's fileNameEdit, then the message.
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

TEST_F(DamagedFiles, ADamagedWorkgroupFileIsNamedAtTheSignOnAndTheProgramEnds) {
    // The fixture's program is already running, so it is ended before the file is changed and Main
    // is called anew.
    User::menu("File/Exit");
    const QString workgroup = folder->file("trelkano.mdw");
    const QByteArray whole = FileBytes(workgroup);
    QByteArray junk = whole;
    // The first 4096 bytes stay intact and every seventh byte from there on is overwritten: 4096,
    // 4103, 4110 and so on. The file must be longer than 4096 bytes, or junk would equal the whole
    // file.
    for (qsizetype i = 4096; i < junk.size(); i += 7)
        junk[i] = char(0xa5);
    for (const QByteArray& bytes : {whole.left(whole.size() / 2), junk, whole.left(100)}) {
        WriteBytes(workgroup, bytes);
        shown.clear();
        noteMessage();
        // Main still succeeds with the damaged file; the message is expected only once the sign-on
        // has been typed.
        ASSERT_TRUE(Main(folder->path()));
        typeSignOn("admin", "");
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(shown, QStringList{"File Error: The workgroup information file " + path("trelkano.mdw") +
                                     " is damaged: V*O*R*N*A cannot check any user name or password in it.\r\n"
                                     "Nobody can sign on until a whole copy of it is put in its place.  "
                                     "V*O*R*N*A will now end."});
        EXPECT_FALSE(frmMDIMain::instance() && frmMDIMain::instance()->isVisible());
        // The refusal must leave the damaged file byte for byte as it was.
        EXPECT_EQ(FileBytes(workgroup), bytes);
    }
    WriteBytes(workgroup, whole);
    ASSERT_TRUE(Main(folder->path()));
    typeSignOn("admin", "");
    EXPECT_TRUE(mainWindowUp());
}

TEST_F(DamagedFiles, ADamagedSiteFileIsNamedAndTheDefaultSiteDataAreUsed) {
    User::menu("File/Exit");
    const QString site = folder->file("headers.txt");
    const QStringList whole = ReadTextLines(site);
    // Cut short, its key date no date, a line out of its form.
    const QList<QStringList> damaged = {whole.mid(0, 3), QStringList{"31 Feb"} + whole.mid(1),
                                        whole.mid(0, 3) + QStringList{"SERVIC"} + whole.mid(4)};
    // The third variant replaces only the line at index 3, so its line count stays right and the
    // form of that line alone is at fault.
    for (const QStringList& lines : damaged) {
        WriteTextLines(site, lines);
        // The bytes are read back after writing, so the later comparison does not depend on how
        // WriteTextLines ends its lines.
        const QByteArray bytes = FileBytes(site);
        shown.clear();
        noteMessage();
        ASSERT_TRUE(Main(folder->path()));
        // Here the message must be done before the sign-on is typed, unlike that of the workgroup
        // file.
        ASSERT_TRUE(User::dialogsDone());
        EXPECT_EQ(shown, QStringList{"File Error: The site file " + path("headers.txt") +
                                     " is damaged.\r\nV*O*R*N*A uses the default site data until they are saved "
                                     "in\r\nConfigure > Program Defaults > Site Data and Report Routing, which writes "
                                     "the file anew."});
        typeSignOn("admin", "");
        ASSERT_TRUE(mainWindowUp());
        EXPECT_EQ(FileBytes(site), bytes);
        User::menu("Configure/Program Defaults/Site Data and Report Routing");
        ASSERT_NE(User::activeWindow(), nullptr);
        EXPECT_EQ(User::text(User::activeWindow(), "txtSys_0"), "Your Command Name Here");
        User::closeBox(User::activeWindow());
        // The program signed on despite the damage, so it has to be ended before the next round
        // calls Main.
        User::menu("File/Exit");
    }
}

TEST_F(DamagedFiles, ARefusedLogImportNamesTheFileAndClearsTheMessageLine) {
    // An export file whose column name is damaged, and a file that is no database.
    const QString damaged = folder->file("CL0101.mdb");
    QueryFile(damaged, "CREATE TABLE COMMLOG (LOG_DATE TEXT, LOG_TIME TEXT, UNIT_TO TEXT, UNIT_FR TEXT, \"MESS?GE\" "
                       "TEXT)");
    // The row is otherwise importable, so the count of 0 checked below shows that the whole file
    // was refused, not just the odd column.
    QueryFile(damaged, "INSERT INTO COMMLOG VALUES ('2024-01-10', '1899-12-30 08:00:00', 'A', 'B', 'exported')");
    const QString text = folder->file("CL0102.mdb");
    WriteBytes(text, "LOG_DATE,MESSAGE\r\n2024-01-10,exported\r\n");
    const struct {
        QString file, reason;
    } cases[] = {{damaged, "The file " + QDir::toNativeSeparators(damaged) +
                               " is damaged: its table COMMLOG has a column MESS?GE, which V*O*R*N*A's table "
                               "COMMLOG lacks.  Nothing of it is imported."},
                 {text, "The file " + QDir::toNativeSeparators(text) + " is not a CommLog export file."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        shown.clear();
        User::nextDialog([&](QWidget* d) {
            User::retype(User::find(d, "fileNameEdit"), c.file);
            User::key(d, Qt::Key_Return);
        });
        noteMessage();
        User::menu("Tools/CommLog Utilities/Import...");
        ASSERT_TRUE(User::dialogsDone());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(c.reason)) << shown[0].toStdString();
        // A refusal must not leave the text of an import in progress on the main window's message
        // line.
        EXPECT_EQ(frmMDIMain::instance()->findChild<QLabel*>("panMsg")->text(), "");
        EXPECT_EQ(value("SELECT count(*) FROM COMMLOG"), "0");
    }
}
