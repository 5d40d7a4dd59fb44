/*
 * Gives each test a fresh copy of the template database and an ICR print whose page routines are
 * mostly replaced by ones that draw just titles, footers and frames and count their calls. The add
 * methods insert rows over the shared connection, and those that return a key read it back as the
 * table's highest. A test adds its rows first, then opens the report for direct drawing or sends
 * it through the preview to a PDF. Replacing the print object drops the routines set on it, which
 * is how a test gets the print's own drawing back.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/print/icrform.h"
#include "print/printstate.h"

#include <QFile>

void ICRPrintTest::SetUp() {
    PrintTest::SetUp();
    const QString db = folder->file("vornadb.mdb");
    // A failed copy leaves SetUp here with icr still null. TearDown runs all the same, and
    // resetting an empty pointer does no harm.
    ASSERT_TRUE(QFile::copy(folder->file("stru2000.mdb"), db));
    OpenSharedConnection(db);
    icr = std::make_unique<ICRPrint>();
    standInFixedPages();
    ICRPrint& p = *icr;
    // The routines are kept by the print and run long after SetUp has returned. They capture p,
    // which refers to the print object itself, and take kind and second by value because those
    // parameters are gone by then.
    const auto title = [this, &p](QChar kind, const QString& second) {
        p.SetPageRoutines(kind, {[this, &p, kind, second](int) {
                                     ++frameCalls[kind];
                                     p.PrintFrame_Title(0, 0, "INCIDENT REPORT ADDENDUM -", second, true);
                                     p.PrintBottom(QString::number(p.nCurPage), p.sPageKind);
                                     SheetFrame(kFrameLeft, p.nFrameTop, kFrameRight, p.nFrameTop + kFrameHeight);
                                 },
                                 [&p](Recordset& rs, const PlanEntry&) { p.printIncident(rs); }});
    };
    for (QChar kind : {u'C', u'W', u'S'})
        title(kind, "COMPLAINANT/WITNESS/SPONSOR");
    title('V', "VICTIM");
    title('A', "SUSPECT/ARRESTEE");
    title('O', "SUSPECT/ARRESTEE");
    title('F', "OFFENSE");
    // Set here and not in standInFixedPages, so drawSheets, which repeats only that method, leaves
    // page 3 to the print.
    p.SetPageRoutines('3', {[this, &p](int) {
                                ++frameCalls['3'];
                                p.PrintBottom("3", p.sPageKind);
                                SheetFrame(kFrameLeft, p.nFrameTop, kFrameRight, p.nFrameTop + kFrameHeight);
                            },
                            [&p](Recordset& rs, const PlanEntry&) { p.PrintHead(rs); }});
    // The footer is placed with nFrameTop at 6, the top of the landscape frame; the routine then
    // leaves it at 8 for whatever is drawn on the sheet afterwards.
    p.SetPageRoutines('P', {[this, &p](int) {
                                ++frameCalls['P'];
                                p.nFrameTop = 6;
                                p.PrintBottom(QString::number(p.nCurPage), p.sPageKind);
                                SheetFrame(11, 6, 427, 324);
                                p.nFrameTop = 8;
                            },
                            {}});
}

void ICRPrintTest::drawSheets() {
    icr.reset(); // one print registered at a time
    icr = std::make_unique<ICRPrint>();
    standInFixedPages();
}

void ICRPrintTest::drawEveryPage() {
    // Without this reset, make_unique would build the new print before the assignment destroyed
    // the old one, and both would exist at once.
    icr.reset();
    icr = std::make_unique<ICRPrint>();
}

void ICRPrintTest::standInFixedPages() {
    ICRPrint& p = *icr;
    p.SetPageRoutines('1', {[this, &p](int) {
                                ++frameCalls['1'];
                                p.PrintFrame_Title(0, 0, "INCIDENT REPORT", QString(), false);
                                p.PrintBottom("1", p.sPageKind);
                                SheetFrame(kFrameLeft, p.nFrameTop, kFrameRight, p.nFrameTop + kFrameHeight);
                            },
                            [&p](Recordset& rs, const PlanEntry&) { p.printIncident(rs); }});
    for (int n : {2, 4}) {
        // Turns the page number into its kind letter: 2 becomes '2', the key used both for the
        // routine and in frameCalls.
        const QChar kind(u'0' + n);
        p.SetPageRoutines(kind, {[this, &p, kind, n](int) {
                                     ++frameCalls[kind];
                                     p.PrintBottom(QString::number(n), p.sPageKind);
                                     SheetFrame(kFrameLeft, p.nFrameTop, kFrameRight, p.nFrameTop + kFrameHeight);
                                 },
                                 [&p](Recordset& rs, const PlanEntry&) { p.PrintHead(rs); }});
    }
}

void ICRPrintTest::TearDown() {
    // The print and the recordset are released before the connection under them is closed.
    icr.reset();
    gPrintRS.reset();
    SetTableRightsHook({});
    CloseSharedConnection();
    PrintTest::TearDown();
}

qint64 ICRPrintTest::addReport(const QString& narrative, const QVariant& reportType, const QString& incidNo) {
    // A null narrative, which is the default, is bound as SQL NULL; other text is stored as given.
    ExecuteSQL("INSERT INTO tblICR (IncidNo, ReportType, Narrative) VALUES (?, ?, ?)",
               {incidNo, reportType, narrative.isNull() ? QVariant() : QVariant(narrative)});
    QSqlQuery q = Query("SELECT max(IncidID) FROM tblICR");
    q.next();
    return q.value(0).toLongLong();
}

qint64 ICRPrintTest::addPerson(qint64 incidID, const QString& type, const QString& sequenceNo, const QString& lastName,
                               const QVariantMap& more) {
    // Columns, marks and binds grow in step, so the nth name, mark and value belong together. With
    // Grade in more, the statement has five of each. The map is for columns other than the four
    // listed here.
    QStringList columns = {"IncidID", "Type", "SequenceNo", "LastName"}, marks = {"?", "?", "?", "?"};
    QVariantList binds = {incidID, type, sequenceNo, lastName};
    for (auto it = more.begin(); it != more.end(); ++it) {
        columns.append(it.key());
        marks.append("?");
        binds.append(it.value());
    }
    ExecuteSQL(QString("INSERT INTO tblPeople (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')), binds);
    QSqlQuery q = Query("SELECT max(PersonID) FROM tblPeople");
    q.next();
    return q.value(0).toLongLong();
}

void ICRPrintTest::addPersons(qint64 incidID, const QString& types) {
    QMap<QChar, int> numbers;
    for (QChar type : types) {
        // A letter not met before starts from 0, so "VVW" adds V 1, V 2 and W 1, which also serve
        // as last names. Counting starts afresh with each call, so a second call for the same
        // report and type repeats the numbers.
        const int n = ++numbers[type];
        ExecuteSQL("INSERT INTO tblPeople (IncidID, Type, SequenceNo, LastName) VALUES (?, ?, ?, ?)",
                   {incidID, QString(type), QString::number(n), QString("%1 %2").arg(type).arg(n)});
    }
}

void ICRPrintTest::addOfficer(qint64 incidID, const QString& grade, const QString& first, const QString& middle,
                              const QString& last) {
    auto value = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    // The next number comes from the officers already stored for the report, however they were
    // added: with two present, the new one gets 3.
    QSqlQuery q = Query("SELECT count(*) FROM tblPeople WHERE IncidID = ? AND Type = 'P'", {incidID});
    q.next();
    ExecuteSQL(
        "INSERT INTO tblPeople (IncidID, Type, SequenceNo, Grade, FirstName, MiddleName, LastName) "
        "VALUES (?, 'P', ?, ?, ?, ?, ?)",
        {incidID, QString::number(q.value(0).toInt() + 1), value(grade), value(first), value(middle), value(last)});
}

void ICRPrintTest::addEnclosure(qint64 incidID, int enclNo, const QString& description) {
    ExecuteSQL("INSERT INTO tblEnclosure (IncidID, EnclNo, Description) VALUES (?, ?, ?)",
               {incidID, enclNo, description});
}

void ICRPrintTest::addOffenses(qint64 incidID, const QList<int>& numbers, const QList<int>& propertyRows) {
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode) VALUES (?, ?, '13A')",
                   {incidID, numbers[i]});
        QSqlQuery q = Query("SELECT max(OffenseID) FROM tblOffense");
        q.next();
        const qint64 offenseID = q.value(0).toLongLong();
        // value(i) gives 0 past the end of the list, so propertyRows may be shorter than numbers:
        // numbers 1, 2, 3 with rows {2} give the first offense two property rows and the others
        // none.
        for (int r = 0; r < propertyRows.value(i); ++r)
            ExecuteSQL("INSERT INTO tblProperty (OffenseID, PropertyCode, Qty) VALUES (?, '01', 1)", {offenseID});
    }
}

void ICRPrintTest::openReport(qint64 incidID) {
    icr->nPrintIncidID = incidID;
    gICRScaleMode = true;
    gICRRatio = kICRRatio;
    gPrintRS = std::make_unique<Recordset>("SELECT * FROM tblICR WHERE IncidID = ?", QVariantList{incidID});
}

void ICRPrintTest::printToPdf(qint64 incidID, int copies) {
    // Each handler is queued before the action that needs it: the preview's before PreviewICR, the
    // range dialog's and the PDF file answer before cmdPrint is pressed. Queued later, they would
    // come after the dialog had opened.
    Modal::next([this, copies](QWidget* preview) {
        Modal::next([copies](QWidget* range) {
            Modal::setText(range, "txtPrint2", QString::number(copies));
            Modal::click(range, "cmdOK");
        });
        AnswerPdfFile(pdfPath());
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    icr->PreviewICR(incidID);
}

QStringList Paragraphs(int count, int first) {
    QStringList list;
    // Numbers are padded to three digits, so Paragraphs(2, 9) gives "Paragraph 009" and "Paragraph
    // 010". A count of 0 gives an empty list.
    for (int i = first; i < first + count; ++i)
        list.append(QString("Paragraph %1").arg(i, 3, 10, QChar('0')));
    return list;
}
