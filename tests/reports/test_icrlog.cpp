/*
 * Prints the ICR log from its window to a PDF and compares the lines read back from the pages. The
 * helpers insert reports, offenses and persons; the global marks, indexed by report id, then
 * choose what is printed, so both must be in place before printAll. For the long log the expected
 * pages come from the log's own text, wrapped by the same function as the print.
 */
#include "reportsfixture.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/data/tablerights.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "reports/icrlog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// The received text has the form "2024-03-01 10:00", which Seed cuts by position. Dates of another
// length would be stored wrongly.
struct Report {
    qint64 id;
    QString incidNo, received, narrative, official;
};

// "2024-03-01 10:00" becomes the date 2024-03-01 and the time 1899-12-30 10:00:00, the day that
// stands for zero in OLE dates. Empty narrative and official texts are stored as NULL, not as
// empty strings.
void Seed(const Report& r) {
    ExecuteSQL("INSERT INTO tblICR (IncidID, IncidNo, ReportType, ReceivedDate, ReceivedTime, Narrative, "
               "OfficialReporting) VALUES (?, ?, 1, ?, ?, ?, ?)",
               {r.id, r.incidNo, r.received.left(10), "1899-12-30 " + r.received.mid(11) + ":00",
                r.narrative.isEmpty() ? QVariant() : r.narrative, r.official.isEmpty() ? QVariant() : r.official});
}

// Without an address the column is NULL.
void Offense(qint64 id, const QString& code, const QString& description, const QString& address = {}) {
    ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode, OffenseDescription, Address) VALUES (?, ?, ?, ?)",
               {id, code, description, address.isEmpty() ? QVariant() : address});
}

// The branch is stored as a number and printed as a name: 2 comes out as USN.
void Person(qint64 id, const QString& type, const QString& last, const QString& first, const QString& grade,
            int branch) {
    ExecuteSQL("INSERT INTO tblPeople (IncidID, Type, LastName, FirstName, Grade, Branch) VALUES (?, ?, ?, ?, ?, ?)",
               {id, type, last, first, grade, branch});
}

// Replaces the earlier marks. The index is the report id and is not range-checked, so ids must
// stay below 41000.
void Mark(std::initializer_list<qint64> ids) {
    gICRMarks.assign(41000, false);
    for (const qint64 id : ids)
        gICRMarks[std::size_t(id)] = true;
}

class IcrLog : public ReportsTest {
protected:
    // Empties the five routing boxes so that the header is known, and leaves box 5, the title, as
    // the window filled it. Box 6 is the prepared-by text.
    QWidget* openLog(const QString& preparedBy = "SMITH") {
        QWidget* w = open("frmICRLog");
        for (int i = 0; i < 5; ++i)
            w->findChild<QLineEdit*>(QString("txtLog_%1").arg(i))->clear();
        w->findChild<QLineEdit*>("txtLog_6")->setText(preparedBy);
        return w;
    }
    QStringList page(int n) { return printedLines(n, 15, 15); }
};

// The Sent from box holds what the From line has room for beside the date.
TEST_F(IcrLog, TheSentFromBoxHoldsFiftyNineCharacters) {
    // The label takes 8 columns and the date 10, which leaves 59 of the line's 77. Of the 70
    // characters typed the last 11 are dropped.
    auto* from = openLog()->findChild<QLineEdit*>("txtLog_0");
    from->setFocus();
    QTest::keyClicks(from, QString(70, u'F'));
    EXPECT_EQ(from->text(), QString(59, u'F'));
}

// Receipt order runs 40000, 6, 5, which is neither the order of the ids nor that of the report
// numbers. Four ids are marked but the closing line counts 3, since the deleted report is not
// listed.
TEST_F(IcrLog, TheMarkedReportsPrintByReceiptWithTheirItems) {
    Seed({5, "240001200001", "2024-03-01 10:00", "\r\n\r\n", "SGT ROCK"});
    Offense(5, "23C", "Shoplifting", "Main Gate");
    Seed({6, "240001200002", "2024-02-01 09:00", "", ""});
    // The blanks of the indentation are the only break before the 100 letters, so they print as an
    // empty line of their own and the letters follow as 77 and 23.
    Offense(6, "13A", QString(100, u'x'));
    Seed({40000, "240001200003", "2024-02-01 08:00", "", ""});
    Person(40000, "V", "DOE", "JOHN", "E4", 2);
    Mark({5, 6, 7, 40000}); // 7 was deleted after it was marked
    QWidget* w = openLog();
    w->findChild<QCheckBox*>("chkLog")->setChecked(true);
    ASSERT_TRUE(printAll(w));
    EXPECT_EQ(gTotalPages, 0);
    ASSERT_EQ(PdfPageSizes(pdfPath()).size(), 1);
    const QString indent(14, u' ');
    EXPECT_EQ(page(1), (QStringList{
                           QString(67, u' ') + "2024/03/05",
                           "",
                           QString(35, u' ') + "ICR LOG",
                           QString(77, u'-'),
                           "240001200003  Victim:    DOE, JOHN/E4 USN",
                           "",
                           // An offense text with no break after its code: a second line empty, the
                           // third the rest, which the printing wraps after the indentation.
                           "240001200002  13A -",
                           "",
                           "",
                           QString(77, u'x'),
                           QString(23, u'x'),
                           "",
                           // A narrative of line breaks only adds no line.
                           "240001200001  23C - Shoplifting",
                           indent + "Main Gate",
                           indent + "Officer:   SGT ROCK",
                           "",
                           QString(77, u'-'),
                           "Number of reports listed: 3" + QString(32, u' ') + "Prepared by: SMITH",
                       }));
}

TEST_F(IcrLog, RoutingLinesStandFromFifteenMillimetresAndNoMarksGiveTheFrameAlone) {
    Mark({});
    QWidget* w = openLog("");
    // The blanks around the text are dropped in print: 8 columns of label, 12 of text, 47 blanks
    // and 10 of date make 77.
    w->findChild<QLineEdit*>("txtLog_0")->setText("  NAS KEY WEST ");
    w->findChild<QLineEdit*>("txtLog_1")->setText("N3");
    ASSERT_TRUE(printAll(w));
    const auto from = at(1, "From:");
    ASSERT_TRUE(from);
    EXPECT_NEAR(from->x(), 15, 0.5);
    EXPECT_NEAR(from->y(), 15, 0.5);
    ASSERT_TRUE(at(1, "Via:"));
    // One line is 4.5 mm high, so the second begins at 15 + 4.5.
    EXPECT_NEAR(at(1, "Via:")->y(), 19.5, 0.5);
    EXPECT_EQ(page(1), (QStringList{"From:   NAS KEY WEST" + QString(47, u' ') + "2024/03/05", "Via:    N3", "",
                                    QString(35, u' ') + "ICR LOG", QString(77, u'-'), "", QString(77, u'-'),
                                    "Number of reports listed: 0" + QString(37, u' ') + "Prepared by:"}));
}

TEST_F(IcrLog, AnErrorReadingPersonsKeepsTheEntryAndGoesOn) {
    Seed({5, "240001200001", "2024-03-01 10:00", "", "SGT ROCK"});
    Offense(5, "23C", "Shoplifting");
    Person(5, "V", "DOE", "JOHN", "E4", 2);
    Mark({5});
    QWidget* w = openLog();
    // compare gives 0 for tblPeople, which refuses the right, and another number for other tables,
    // which grants it. Only reading the persons fails.
    SetTableRightsHook([](const QString& table, TableOp) { return table.compare("tblPeople", Qt::CaseInsensitive); });
    QStringList tags;
    // One answer is queued for each of the four errors that the single report raises while its
    // persons are read.
    for (int i = 0; i < 4; ++i)
        Modal::next([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr);
            // Takes what follows the label, spelled here as the message spells it.
            tags << box->text().section("Error funtion: ", 1).trimmed();
            box->accept();
        });
    ASSERT_TRUE(printAll(w));
    EXPECT_EQ(tags, QStringList(4, "ICRLog - AddPeople"));
    EXPECT_EQ(page(1).mid(4, 2),
              (QStringList{"240001200001  23C - Shoplifting", QString(14, u' ') + "Officer:   SGT ROCK"}));
    EXPECT_EQ(page(1).last(), "Number of reports listed: 1" + QString(32, u' ') + "Prepared by: SMITH");
}

TEST_F(IcrLog, ALongLogPrintsEveryLineOnceInPagesOf55) {
    const QString description = "Larceny of government property from the warehouse, reported by the night watch";
    {
        Transaction t;
        for (int n = 1; n <= 500; ++n) {
            // Report n is received n minutes after midnight, so 125 gives 02:05 and receipt order
            // equals id order.
            const QString received =
                QString("2024-01-01 %1:%2").arg(n / 60, 2, 10, QChar('0')).arg(n % 60, 2, 10, QChar('0'));
            Seed({n, QString("2400012%1").arg(n, 5, 10, QChar('0')), received, "", ""});
            Offense(n, "23D", description,
                    "Building " + QString::number(n) + ", Pier 3: the north side of the long shed");
            Person(n, "O", "ROE", "RICHARD", "E3", 1);
        }
        t.Commit();
    }
    gICRMarks.assign(2000, false);
    for (int n = 1; n <= 500; ++n)
        gICRMarks[std::size_t(n)] = true;
    QWidget* w = openLog();
    ASSERT_TRUE(printAll(w));

    // The printed lines that the log's text wraps into, at blanks as the page prints.
    const IcrLogText log =
        BuildIcrLog({"", "", "", "", "", "ICR LOG", "SMITH"}, SortMarkArray(gICRMarks), false, Clock::today());
    ASSERT_GT(log.text.size(), 100000);
    QStringList expected;
    for (const QString& line : log.text.split(gCrLf))
        for (QString piece : CutAtBlanks(line, kLogWidth)) {
            // Text read back from a page has no blanks at the line ends.
            while (piece.endsWith(u' '))
                piece.chop(1);
            expected << piece;
        }
    expected.removeLast(); // the empty text after the final line break
    const int pages = int(PdfPageSizes(pdfPath()).size());
    // Rounds up: 55 lines give one page, 56 give two.
    ASSERT_EQ(pages, (expected.size() + 54) / 55);
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        QStringList want = expected.mid((p - 1) * 55, 55);
        // Empty lines at the foot of a page leave no trace in the PDF, so they cannot be expected
        // there.
        while (!want.isEmpty() && want.last().isEmpty())
            want.removeLast();
        ASSERT_EQ(page(p), want);
    }
}

} // namespace
