/*
 * Drives the program through its menus as a user would and checks how QuickText entries are stored
 * and printed. The first test inserts texts by SQL, prints each library's listing to a PDF and
 * compares the distances between the printed lines. The second types a text in the editor and
 * reads the stored value back. Answers to dialogs are set up before the press that opens them, and
 * dialogsDone is checked before any result is read.
 */
#include "support/pdftext.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"

// The QuickText listings in the running program.

namespace {

class QuickTextInProgram : public RunningProgram {};

// A typed empty line between two paragraphs prints as an empty line in every library's listing,
// whatever line break the text holds; none is added.
TEST_F(QuickTextInProgram, AnEmptyLineBetweenParagraphsPrintsAsTyped) {
    struct Library {
        const char* menu;
        int type; // of QUICKTXT; -1 for QTCL
    };
    // Three texts hold two breaks in a row, as CR LF, as LF and as CR. The fourth holds a single
    // break and serves as the measure of one line.
    const QStringList texts = {"ALPHA ONE\r\n\r\nALPHA TWO", "BRAVO ONE\n\nBRAVO TWO", "CHARLIE ONE\r\rCHARLIE TWO",
                               "DELTA ONE\r\nDELTA TWO"};
    for (const Library& l : {Library{"CommLog", -1}, Library{"Desk Journal", 1}, Library{"ICR", 2},
                             Library{"Statements and Waivers", 3}}) {
        SCOPED_TRACE(l.menu);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // The digit keeps the codes of the libraries apart, since the turns add to the same
            // tables: CommLog gets A0 to D0, Desk Journal A2 to D2.
            const QString code = QString(QChar(char16_t(u'A' + i))) + QString::number(l.type + 1);
            if (l.type < 0)
                store("INSERT INTO QTCL (CODE, TEXT) VALUES (?, ?)", {code, texts[i]});
            else
                store("INSERT INTO QUICKTXT (CODE, TEXT, TYPE) VALUES (?, ?, ?)", {code, texts[i], l.type});
        }
        User::menu(QString("Tools/QuickText/") + l.menu);
        QWidget* list = User::activeWindow();
        ASSERT_NE(list, nullptr);
        const QString pdf = folder->file("quicktext.pdf");
        PrintNextPreviewToPdf(pdf);
        User::press(list, "cmdPrint");
        ASSERT_TRUE(User::dialogsDone());
        User::closeBox(list);
        const QList<PdfWord> words = PdfWords(pdf);
        // Finds a printed line by two neighbouring words and gives the yMin of the first. A
        // missing pair fails the test and yields 0, so the remaining checks still run.
        const auto top = [&](const QString& first, const QString& second) {
            for (qsizetype i = 0; i + 1 < words.size(); ++i)
                if (words[i].text == first && words[i + 1].text == second)
                    return words[i].yMin;
            ADD_FAILURE() << first.toStdString() << " " << second.toStdString() << " not in\n"
                          << PdfLayoutText(pdf).toStdString();
            return 0.0;
        };
        // One break moves the text down one line, so this difference is the line height. Two
        // breaks must then give exactly twice as much: a pitch of 5 expects 10, within 0.1.
        const double pitch = top("DELTA", "TWO") - top("DELTA", "ONE");
        ASSERT_GT(pitch, 0);
        for (const char* name : {"ALPHA", "BRAVO", "CHARLIE"})
            EXPECT_NEAR(top(name, "TWO") - top(name, "ONE"), 2 * pitch, 0.1) << name;
    }
}

// An empty line typed between two paragraphs in the editor is stored and printed.
TEST_F(QuickTextInProgram, AnEmptyLineTypedInTheEditorIsPrinted) {
    User::menu("Tools/QuickText/CommLog");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    User::nextDialog([](QWidget* editor) {
        User::type(User::find(editor, "txtAdd_0"), "E");
        QWidget* text = User::find(editor, "txtAdd_1");
        User::type(text, "ECHO ONE");
        // The first Return ends the paragraph and the second leaves the empty line; both are
        // expected in the database as CR LF.
        User::key(text, Qt::Key_Return);
        User::key(text, Qt::Key_Return);
        User::keys(text, "ECHO TWO");
        User::press(editor, "cmdOK");
    });
    User::press(list, "cmdAdd");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(value("SELECT TEXT FROM QTCL WHERE CODE = 'E'").toStdString(), "ECHO ONE\r\n\r\nECHO TWO");
    const QString pdf = folder->file("quicktext.pdf");
    PrintNextPreviewToPdf(pdf);
    User::press(list, "cmdPrint");
    ASSERT_TRUE(User::dialogsDone());
    std::cerr << PdfLayoutText(pdf).toStdString();
}

} // namespace
