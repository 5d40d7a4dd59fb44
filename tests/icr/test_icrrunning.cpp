#include "support/filequery.h"
#include "support/pdftext.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"

#include "core/data/general.h"
#include "core/data/state.h"
#include "icr/print/ICRPrint.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

// The incident report in the running program: its statements and waivers, its receipt, the
// query dialog's result, and its printout from the ICR list and from the search result windows.

namespace {

constexpr auto kIncidNo = "260004700001";

class IcrRunning : public RunningProgram {
protected:
    qint64 person(qint64 incidId, const QString& type, const QString& sequenceNo, const QString& lastName) {
        return store("INSERT INTO tblPeople (IncidID, Type, SequenceNo, LastName, FirstName) VALUES (?, ?, ?, ?, ?)",
                     {incidId, type, sequenceNo, lastName, "Pat"});
    }
    // A report with two complainants, a victim, a suspect, an offense with a property item, an
    // enclosure and a narrative.
    qint64 report() {
        const qint64 id = store("INSERT INTO tblICR (IncidNo, ORI, ReportType, Narrative) VALUES (?, 'ORI', 1, ?)",
                                {kIncidNo, "The gate was found open at dawn."});
        person(id, "C", "1", "Compton");
        person(id, "C", "2", "Carver");
        person(id, "V", "1", "Vance");
        person(id, "O", "1", "Sutter");
        const qint64 offense =
            store("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode) VALUES (?, 1, '220')", {id});
        store("INSERT INTO tblProperty (OffenseID, MakeModel, Value) VALUES (?, 'Ford Ranger', 2500000)", {offense});
        store("INSERT INTO tblEnclosure (IncidID, EnclNo, Description) VALUES (?, 1, 'Photo of the gate')", {id});
        return id;
    }
    QWidget* openList() {
        User::menu("VORNA/ICRs...");
        QWidget* list = User::activeWindow();
        EXPECT_NE(list, nullptr);
        return list;
    }
    QString pdf() const { return folder->file("report.pdf"); }
};

// Words of a page of the PDF joined by blanks (turned text comes out a letter at a time: the
// letters are joined too, so the incident number down the margin reads as one word).
QString PageText(const QList<PdfWord>& words, int page) {
    QStringList texts;
    for (const PdfWord& w : words)
        if (w.page == page)
            texts << w.text;
    return texts.join(' ') + ' ' + texts.join(QString());
}

// The printed report: the incident number on every page, the persons on the pages that the plan
// gives them, the narrative on page 4.
void ExpectPrintedReport(const QString& pdf) {
    const QList<PdfWord> words = PdfWords(pdf);
    ASSERT_EQ(PdfPageSizes(pdf).size(), 5) << "pages 1 to 4 and the sheet of the second complainant";
    const QStringList onPage[] = {{"Compton"}, {"Vance"}, {"Sutter"}, {"gate", "dawn."}, {"Carver"}};
    for (int page = 1; page <= 5; ++page) {
        const QString text = PageText(words, page);
        EXPECT_TRUE(text.contains(kIncidNo)) << "page " << page;
        for (const QString& word : onPage[page - 1])
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " on page " << page;
    }
}

// Also after another print object of the report has come and gone: it takes away only its own
// page method, never the program's.
TEST_F(IcrRunning, TheListPrintsTheReportToPdf) {
    report();
    QWidget* list = openList();
    for (const bool another : {false, true}) {
        if (another) {
            ICRPrint other;
        }
        PrintNextPreviewToPdf(pdf());
        User::press(list, "cmdPrint");
        ASSERT_TRUE(User::dialogsDone());
        ExpectPrintedReport(pdf());
    }
}

// The row button of each search result window prints the row's report.
TEST_F(IcrRunning, EachSearchResultRowPrintsItsReportToPdf) {
    report();
    struct Case {
        const char* name;
        int row;       // of the search dialog
        QString field; // chosen in its list, if any
        QString text;
    };
    QWidget* list = openList();
    for (const Case& c : {Case{"people", 1, "Name (alias)", "Compton"}, Case{"property", 2, "Make/model", "Ranger"},
                          Case{"enclosures", 3, "", "gate"}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf());
        User::nextDialog([&](QWidget* search) {
            const QString row = QString::number(c.row);
            if (!c.field.isEmpty())
                User::choose(User::find<QComboBox>(search, "cmbSearch_" + row), c.field);
            User::type(User::find(search, "txtSearch_" + row), c.text);
            User::nextDialog([&](QWidget* results) {
                auto* grid = results->findChild<QTableView*>();
                if (grid && grid->model()->rowCount() >= 1) {
                    PrintNextPreviewToPdf(pdf());
                    // The button column stands before the hidden report column, the last.
                    User::clickCell(grid, 0, grid->model()->columnCount() - 2);
                } else {
                    ADD_FAILURE() << "no rows found";
                }
                User::press(results, "cmdCancel");
            });
            User::press(search, "cmdGo_" + row);
            User::press(search, "cmdCancel");
        });
        User::press(list, "cmdFind");
        ASSERT_TRUE(User::dialogsDone());
        ExpectPrintedReport(pdf());
    }
}

// An offense numbered far beyond the others prints on the one offense sheet that holds its number,
// with no empty sheets before it.
TEST_F(IcrRunning, AFarOffenseNumberGivesItsOwnSheetOnly) {
    const qint64 id = store("INSERT INTO tblICR (IncidNo, ORI, ReportType) VALUES (?, 'ORI', 1)", {kIncidNo});
    for (const auto& [number, code] : {std::pair{1, "220"}, std::pair{2, "290"}, std::pair{99, "13A"}})
        store("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode) VALUES (?, ?, ?)", {id, number, code});
    QWidget* list = openList();
    PrintNextPreviewToPdf(pdf());
    User::press(list, "cmdPrint");
    ASSERT_TRUE(User::dialogsDone());
    ASSERT_EQ(PdfPageSizes(pdf()).size(), 5) << "pages 1 to 4 and the sheet of offenses 95 to 101";
    const QList<PdfWord> words = PdfWords(pdf());
    EXPECT_TRUE(PageText(words, 5).contains("13A")) << PageText(words, 5).toStdString();
    EXPECT_TRUE(PageText(words, 5).contains("99.")) << PageText(words, 5).toStdString();
}

// The statement and the waiver go to their own columns, each from its own button, whichever is
// opened first; the grid shows the same headings in sight before and after.
TEST_F(IcrRunning, StatementAndWaiverEachGoToTheirOwnColumn) {
    const qint64 id = store("INSERT INTO tblICR (IncidNo, ORI, ReportType) VALUES (?, 'ORI', 1)", {kIncidNo});
    const qint64 complainant = person(id, "C", "1", "Compton");
    QWidget* list = openList();
    QStringList captions;
    const auto headingsInSight = [](QTableView* grid) {
        QStringList shown;
        const QHeaderView* header = grid->horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            const int x = header->sectionViewportPosition(c);
            if (!header->isSectionHidden(c) && x >= 0 && x + header->sectionSize(c) <= grid->viewport()->width())
                shown << grid->model()->headerData(c, Qt::Horizontal).toString();
        }
        return shown;
    };
    QStringList before, after;
    User::nextDialog([&](QWidget* editor) {
        User::nextDialog([&](QWidget* sw) {
            auto* grid = User::find<QTableView>(sw, "dbgdSW");
            ASSERT_NE(grid, nullptr);
            before = headingsInSight(grid);
            for (const auto& [column, box, text] :
                 {std::tuple{5, "txtSWS_2", "I saw the gate open."}, std::tuple{7, "txtSWW_2", "I waive my rights."}}) {
                User::nextDialog([&, box = QString(box), text = QString(text)](QWidget* d) {
                    captions << d->windowTitle();
                    User::type(User::find(d, box), text);
                    User::press(d, "cmdOK");
                });
                User::clickCell(grid, 0, column);
                after = headingsInSight(grid);
            }
            User::closeBox(sw);
        });
        User::reveal(User::find(editor, "Statements/Waivers"));
        User::press(editor, "Statements/Waivers");
        User::reveal(User::find(editor, "cmdCancel"));
        User::press(editor, "cmdCancel");
    });
    User::press(list, "cmdEdit");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(captions,
              QStringList({QString("VOLUNTARY STATEMENT - ") + kIncidNo, QString("WAIVER OF RIGHTS - ") + kIncidNo}));
    EXPECT_TRUE(before.contains("Waiver")) << before.join('|').toStdString();
    EXPECT_EQ(after, before);
    EXPECT_EQ(
        rows("SELECT Statement, StatementYes, Waiver, WaiverYes FROM tblPeople WHERE PersonID = ?", {complainant}),
        QStringList{"I saw the gate open.|1|I waive my rights.|1"});
}

// A new report is received and begun when it is added: the dates and times that the editor shows
// are stored, a date as a date and a time as a time of day, whether the editor is left by OK or by
// Esc.
TEST_F(IcrRunning, ANewReportStoresTheReceivedAndStartDatesAndTimesItShows) {
    QWidget* list = openList();
    QStringList shown;
    for (bool byEsc : {false, true}) {
        User::nextDialog([&](QWidget* editor) {
            QStringList texts;
            for (const char* box : {"txtICR1_0", "txtICR1_1", "txtICR1_2", "txtICR1_4"})
                texts << User::find<QLineEdit>(editor, box)->displayText();
            shown << texts.join('|');
            if (byEsc) {
                User::key(editor->focusWidget(), Qt::Key_Escape);
            } else {
                User::reveal(User::find(editor, "cmdOK"));
                User::press(editor, "cmdOK");
            }
        });
        User::press(list, "cmdAdd");
        ASSERT_TRUE(User::dialogsDone());
    }
    const QString date = QDate::currentDate().toString("yyyy-MM-dd");
    QStringList stored;
    for (const QString& texts : shown) {
        const QStringList box = texts.split('|');
        ASSERT_EQ(box[1].size(), 4);
        EXPECT_EQ(box[0], FormatNew(date, gDateFormat));
        EXPECT_EQ(box[2], box[0]);
        EXPECT_EQ(box[3], box[1]);
        const QString time = "1899-12-30 " + box[1].left(2) + ":" + box[1].right(2) + ":00";
        stored << QStringList{date, time, date, time}.join('|');
    }
    EXPECT_EQ(rows("SELECT ReceivedDate, ReceivedTime, StartDate, StartTime FROM tblICR ORDER BY IncidID"), stored);
}

// The query dialog keeps its size when the combination buttons appear: the "Offender used" boxes
// keep their places, each whole.
TEST_F(IcrRunning, TheQueryResultLeavesTheOffenderBoxesWhole) {
    store("INSERT INTO tblICR (IncidNo, ORI, ReportType) VALUES (?, 'ORI', 1)", {kIncidNo});
    QWidget* list = openList();
    User::nextDialog([&](QWidget* query) {
        const auto places = [query] {
            QList<QRect> rects{query->geometry(), User::find(query, "fraOffender")->geometry()};
            for (const QString& caption : {"Alcohol", "Drugs/Narcotics", "Computers", "Any/all or N/A"})
                rects << User::find(query, caption)->geometry();
            return rects;
        };
        const QList<QRect> before = places();
        User::press(query, "Execute the query");
        EXPECT_TRUE(User::find(query, "cmdQuery_2")->isVisible());
        EXPECT_EQ(places(), before);
        for (const QString& caption : {"Alcohol", "Drugs/Narcotics", "Computers", "Any/all or N/A"}) {
            const QWidget* box = User::find(query, caption);
            EXPECT_GE(box->height(), box->sizeHint().height()) << caption.toStdString();
        }
        User::press(query, "cmdExit");
    });
    User::press(list, "cmdSearch");
    ASSERT_TRUE(User::dialogsDone());
}

// Every stored offense row is printed, two of one number (data of earlier editions) included: the
// second takes the next place of the form.
TEST_F(IcrRunning, EveryOffenseRowIsPrintedThoughTwoShareANumber) {
    const qint64 id = store("INSERT INTO tblICR (IncidNo, ORI, ReportType) VALUES (?, 'ORI', 1)", {kIncidNo});
    const std::pair<int, const char*> offenses[] = {{1, "Placeone"}, {2, "Placetwo"}, {2, "Placeagain"}};
    for (const auto& [number, address] : offenses)
        store("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode, Address) VALUES (?, ?, '220', ?)",
              {id, number, address});
    QWidget* list = openList();
    PrintNextPreviewToPdf(pdf());
    User::press(list, "cmdPrint");
    ASSERT_TRUE(User::dialogsDone());
    QStringList printed;
    for (const PdfWord& w : PdfWords(pdf()))
        if (w.text.startsWith("Place"))
            printed << QString("%1:%2").arg(w.page).arg(w.text);
    EXPECT_EQ(printed.join(' ').toStdString(), "1:Placeone 1:Placetwo 1:Placeagain");
}

} // namespace
