#include "support/filequery.h"
#include "support/pdftext.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"

#include "core/data/state.h"
#include "icr/print/icrform.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>

// The printed incident report holds what was typed and stored: the narrative's paragraphs on their
// own lines however their line breaks are stored, every offense on the offense sheets, the cross of
// each weapon code, and the captions inside their cells and frame.

namespace {

class IcrPrintedText : public RunningProgram {
protected:
    qint64 report(const QString& incidNo, const QVariant& narrative = {}) {
        return store("INSERT INTO tblICR (IncidNo, ORI, ReportType, Narrative) VALUES (?, 'ORI', 1, ?)",
                     {incidNo, narrative});
    }
    qint64 person(qint64 incidId, const QString& type, int sequenceNo, const QString& lastName) {
        return store("INSERT INTO tblPeople (IncidID, Type, SequenceNo, LastName, FirstName) VALUES (?, ?, ?, ?, ?)",
                     {incidId, type, QString::number(sequenceNo), lastName, "Pat"});
    }
    QWidget* openList() {
        User::menu("VORNA/ICRs...");
        QWidget* list = User::activeWindow();
        EXPECT_NE(list, nullptr);
        return list;
    }
    // Prints the report of that incident number from the list: its row clicked, Print, all pages
    // into the PDF through the print dialog, then the preview closed. The PDF's words.
    QList<PdfWord> print(QWidget* list, const QString& incidNo) {
        auto* grid = list->findChild<QTableView*>();
        QModelIndex row;
        for (int c = 0; c < grid->model()->columnCount() && !row.isValid(); ++c) {
            const QModelIndexList hits =
                grid->model()->match(grid->model()->index(0, c), Qt::DisplayRole, incidNo, 1, Qt::MatchExactly);
            if (!hits.isEmpty())
                row = hits.first();
        }
        EXPECT_TRUE(row.isValid()) << "no row of " << incidNo.toStdString();
        if (!row.isValid())
            return {};
        User::clickCell(grid, row.row(), row.column());
        PrintNextPreviewToPdf(pdf());
        User::press(list, "cmdPrint");
        EXPECT_TRUE(User::dialogsDone());
        return PdfWords(pdf());
    }
    int pages() const { return int(PdfPageSizes(pdf()).size()); }
    QString pdf() const { return folder->file("report.pdf"); }
};

QList<PdfWord> WordsOf(const QList<PdfWord>& words, int page) {
    QList<PdfWord> onPage;
    for (const PdfWord& w : words)
        if (w.page == page)
            onPage << w;
    return onPage;
}

QString TextOf(const QList<PdfWord>& words, int page) {
    QStringList texts;
    for (const PdfWord& w : WordsOf(words, page))
        texts << w.text;
    return texts.join(' ');
}

const PdfWord* FirstWord(const QList<PdfWord>& words, int page, const QString& text) {
    for (const PdfWord& w : words)
        if (w.page == page && w.text == text)
            return &w;
    return nullptr;
}

// Where a grid x of a portrait sheet lies on the page, in millimetres: the footer's form number,
// the lowest "OPNAV" of the page, begins at the frame's left line.
double SheetX(const QList<PdfWord>& words, int page, double x) {
    const PdfWord* form = nullptr;
    for (const PdfWord& w : words)
        if (w.page == page && w.text == "OPNAV" && (!form || w.yMin > form->yMin))
            form = &w;
    EXPECT_NE(form, nullptr) << "no form number on page " << page;
    return form ? form->xMin + (x - kFrameLeft) * kICRRatio : 0;
}

double MiddleX(const PdfWord& w) {
    return (w.xMin + w.xMax) / 2;
}
double MiddleY(const PdfWord& w) {
    return (w.yMin + w.yMax) / 2;
}

// The narrative's paragraphs, typed with Enter in the editor or stored with bare line feeds or
// carriage returns, each print on a line of their own at the narrative's left edge, in order, and
// fill as many pages as their lines need: 19 on page 4, 48 on each narrative sheet.
TEST_F(IcrPrintedText, NarrativeParagraphsPrintOnLinesOfTheirOwn) {
    struct Case {
        const char* name;
        const char* storedBreak; // nullptr: typed in the editor
        int paragraphs;
        int pages;
    };
    const Case cases[] = {{"typed with Enter", nullptr, 68, 6},
                          {"stored with line feeds", "\n", 68, 6},
                          {"stored with carriage returns", "\r", 20, 5}};
    const auto paragraphs = [](int count) {
        QStringList texts;
        for (int i = 1; i <= count; ++i)
            texts << QString("P%1").arg(i, 2, 10, QChar('0'));
        return texts;
    };
    QStringList incidNos;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        incidNos << QString("2600047000%1").arg(i + 1, 2, 10, QChar('0'));
        if (cases[i].storedBreak)
            report(incidNos[i], paragraphs(cases[i].paragraphs).join(cases[i].storedBreak));
    }
    const auto newest = [this] { return value("SELECT IncidNo FROM tblICR ORDER BY IncidID DESC LIMIT 1"); };
    QWidget* list = openList();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (!c.storedBreak) {
            User::nextDialog([&](QWidget* editor) {
                auto* box = User::find<QPlainTextEdit>(editor, "txtICR_12");
                User::reveal(box);
                const QStringList typed = paragraphs(c.paragraphs);
                for (qsizetype p = 0; p < typed.size(); ++p) {
                    if (p > 0)
                        User::key(box, Qt::Key_Return);
                    User::type(box, typed[p]);
                }
                User::reveal(User::find(editor, "cmdOK"));
                User::press(editor, "cmdOK");
            });
            User::press(list, "cmdAdd");
            ASSERT_TRUE(User::dialogsDone());
            incidNos[i] = newest();
            EXPECT_EQ(value("SELECT Narrative FROM tblICR WHERE IncidNo = ?", {incidNos[i]}),
                      paragraphs(c.paragraphs).join("\r\n"))
                << "the editor stores each line break as CR LF";
        }
        const QList<PdfWord> words = print(list, incidNos[i]);
        EXPECT_EQ(pages(), c.pages);
        static const QRegularExpression paragraph("^P\\d\\d$");
        QList<PdfWord> printed;
        for (const PdfWord& w : words)
            if (paragraph.match(w.text).hasMatch())
                printed << w;
        QStringList texts;
        for (const PdfWord& w : printed)
            texts << w.text;
        EXPECT_EQ(texts, paragraphs(c.paragraphs));
        for (qsizetype k = 1; k < printed.size(); ++k) {
            EXPECT_NEAR(printed[k].xMin, printed[0].xMin, 0.1) << texts[k].toStdString() << " begins a line";
            if (printed[k].page == printed[k - 1].page) {
                EXPECT_GT(printed[k].yMin, printed[k - 1].yMax) << texts[k].toStdString() << " on a line of its own";
            }
        }
    }
}

// Each firearm code that the arrest dialog offers without the letter of its kind of fire crosses
// the box of its lettered codes: the first arrestee's on page 4, each further one's on its sheet.
TEST_F(IcrPrintedText, PlainFirearmCodesCrossTheirWeaponBox) {
    struct Case {
        const char* code;
        const char* box; // the first word of its label
    };
    const Case cases[] = {{"11", "Handgun"}, {"12", "Handgun"}, {"13", "Rifle"}, {"14", "Shotgun"}, {"15", "Other"}};
    const QString incidNo = "260004700001";
    const qint64 id = report(incidNo);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const qint64 arrestee = person(id, "A", i + 1, QString("Arrestee%1").arg(i + 1));
        store("INSERT INTO tblPeopleArrest (PersonID, ArmedWith1) VALUES (?, ?)", {arrestee, cases[i].code});
    }
    const QList<PdfWord> words = print(openList(), incidNo);
    ASSERT_EQ(pages(), 8) << "pages 1 to 4 and a sheet for each further arrestee";
    const QStringList labels = {"Unarmed", "Handgun", "Rifle", "Shotgun", "Lethal", "Club/Blackjack/Brass", "Other"};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].code);
        const int page = i == 0 ? 4 : 4 + i;
        const QList<PdfWord> onPage = WordsOf(words, page);
        const PdfWord* first = FirstWord(words, page, "Unarmed");
        const PdfWord* second = FirstWord(words, page, "Lethal");
        ASSERT_TRUE(first && second) << "no weapon boxes on page " << page;
        for (const QString& label : labels) {
            // The label in one of the two columns of weapon boxes, its box 9 to 2 units left of it.
            const PdfWord* at = nullptr;
            for (const PdfWord& w : onPage)
                if (w.text == label && (std::abs(w.xMin - first->xMin) < 1 || std::abs(w.xMin - second->xMin) < 1))
                    at = &w;
            ASSERT_NE(at, nullptr) << label.toStdString();
            const bool crossed = std::any_of(onPage.begin(), onPage.end(), [&](const PdfWord& w) {
                return w.text == "X" && std::abs(MiddleY(w) - MiddleY(*at)) < 1.5 &&
                       MiddleX(w) > at->xMin - 9 * kICRRatio && MiddleX(w) < at->xMin - 2 * kICRRatio;
            });
            EXPECT_EQ(crossed, label == cases[i].box) << label.toStdString() << " on page " << page;
        }
    }
}

// Every offense prints: the first three on page 1, each further seven on an offense sheet of their
// own after the first, numbered in its rows, and the page total counts every sheet.
TEST_F(IcrPrintedText, EveryOffensePrintsOnItsOffenseSheet) {
    struct Case {
        int offenses;
        int pages;
    };
    const Case cases[] = {{12, 6}, {18, 7}};
    const auto code = [](int n) { return QString("K%1").arg(n, 2, 10, QChar('0')); };
    QStringList incidNos;
    for (const Case& c : cases) {
        incidNos << QString("2600047000%1").arg(c.offenses);
        const qint64 id = report(incidNos.last());
        for (int n = 1; n <= c.offenses; ++n)
            store("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode) VALUES (?, ?, ?)", {id, n, code(n)});
    }
    QWidget* list = openList();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.offenses);
        const QList<PdfWord> words = print(list, incidNos[i]);
        ASSERT_EQ(pages(), c.pages);
        for (int page = 1; page <= c.pages; ++page)
            EXPECT_TRUE(TextOf(words, page).contains(QString("PAGE %1 OF %2 PAGES").arg(page).arg(c.pages)))
                << "page " << page;
        for (int n = 1; n <= c.offenses; ++n) {
            const int page = n <= 3 ? 1 : 5 + (n - 4) / 7;
            const QStringList onPage = TextOf(words, page).split(' ');
            EXPECT_TRUE(onPage.contains(code(n))) << code(n).toStdString() << " on page " << page;
            EXPECT_TRUE(onPage.contains(QString::number(n) + ".")) << "row " << n << " on page " << page;
        }
        for (int page = 5; page <= c.pages; ++page)
            EXPECT_TRUE(TextOf(words, page).contains("INCIDENT REPORT ADDENDUM - OFFENSE")) << "page " << page;
    }
}

// "DEMEANOR (Max 3)" ends inside the frame on page 3 and on a suspect sheet, clear of "SPEECH (Max
// 2)" before it; page 2's "VICTIM SEQ. #" stands inside its cell.
TEST_F(IcrPrintedText, CaptionsStayInsideTheirCellsAndFrame) {
    const QString incidNo = "260004700001";
    const qint64 id = report(incidNo);
    person(id, "V", 1, "Vance");
    person(id, "O", 1, "Sutter");
    person(id, "O", 2, "Soames");
    const QList<PdfWord> words = print(openList(), incidNo);
    ASSERT_EQ(pages(), 5) << "pages 1 to 4 and the second suspect's sheet";
    for (const int page : {3, 5}) {
        const QList<PdfWord> onPage = WordsOf(words, page);
        const auto title = [&](const QString& first) -> std::pair<const PdfWord*, const PdfWord*> {
            for (qsizetype k = 0; k + 2 < onPage.size(); ++k)
                if (onPage[k].text == first && onPage[k + 1].text == "(Max")
                    return {&onPage[k], &onPage[k + 2]};
            return {nullptr, nullptr};
        };
        const auto [demeanor, demeanorEnd] = title("DEMEANOR");
        const auto [speech, speechEnd] = title("SPEECH");
        ASSERT_TRUE(demeanor && speech) << "page " << page;
        EXPECT_EQ(demeanorEnd->text, "3)");
        EXPECT_LT(demeanorEnd->xMax, SheetX(words, page, kFrameRight)) << "page " << page;
        EXPECT_LT(speechEnd->xMax, demeanor->xMin) << "page " << page;
    }
    const PdfWord* seq = FirstWord(words, 2, "SEQ.");
    ASSERT_NE(seq, nullptr);
    const double left = SheetX(words, 2, 177.5), right = SheetX(words, 2, 198.5);
    QStringList caption;
    for (const PdfWord& w : WordsOf(words, 2)) {
        const bool near = std::abs(MiddleY(w) - MiddleY(*seq)) < 6 && MiddleX(w) > left - 10 && MiddleX(w) < right + 10;
        if (near && QStringList({"VICTIM", "SEQ.", "#"}).contains(w.text)) {
            caption << w.text;
            EXPECT_GE(w.xMin, left) << w.text.toStdString();
            EXPECT_LE(w.xMax, right) << w.text.toStdString();
        }
    }
    EXPECT_EQ(caption, QStringList({"VICTIM", "SEQ.", "#"}));
}

} // namespace
