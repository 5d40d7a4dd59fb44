#pragma once
#include "support/printfixture.h"

#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/printstate.h"

#include <QStringList>
#include <memory>

// A print test over a database of the program's tables with one ICR print registered as report 20.
// Every page but the narrative stands in as its frame does: the title block and incident number of
// each sheet, the incident number down the margin of pages 2 to 4, the footer and the frame (the
// landscape property sheet with its own frame top of 6). drawSheets keeps the stand-ins of pages 1,
// 2 and 4 only, so that page 3 and the sheets are drawn by the print itself.
class ICRPrintTest : public PrintTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void drawSheets();
    // Every page drawn by the print itself.
    void drawEveryPage();

    // Adds a report of that narrative; its IncidID.
    qint64 addReport(const QString& narrative = {}, const QVariant& reportType = 1,
                     const QString& incidNo = "260004700001");
    // Adds a person of the report with these columns besides its type, number and last name; its PersonID.
    qint64 addPerson(qint64 incidID, const QString& type, const QString& sequenceNo, const QString& lastName,
                     const QVariantMap& more = {});
    // Adds persons of the report, one per type letter of `types`, numbered 1, 2, ... within each type.
    void addPersons(qint64 incidID, const QString& types);
    // Adds an officer of the report with these names (an empty one stays Null).
    void addOfficer(qint64 incidID, const QString& grade, const QString& first, const QString& middle,
                    const QString& last);
    void addEnclosure(qint64 incidID, int enclNo, const QString& description);
    // Adds offenses numbered as given, each with its count of property rows.
    void addOffenses(qint64 incidID, const QList<int>& numbers, const QList<int>& propertyRows = {});

    // Opens gPrintRS on the report as its print does, with the ICR scaling on.
    void openReport(qint64 incidID);
    // Shows the report in the preview and prints it to the PDF (all pages, `copies` copies).
    void printToPdf(qint64 incidID, int copies = 1);

    // Calls of each stand-in page routine, by kind.
    QMap<QChar, int> frameCalls;
    std::unique_ptr<ICRPrint> icr;

private:
    void standInFixedPages();
};

// `count` short narrative paragraphs "Paragraph 001", ...
QStringList Paragraphs(int count, int first = 1);

// Where a grid position of a portrait sheet lands on the printed letter sheet, in millimetres.
inline double SheetX(double x) {
    return (215.9 - kPrintableWidth) / 2 + x * kICRRatio;
}
inline double SheetY(double y) {
    return (279.4 - kPrintableHeight) / 2 + y * kICRRatio;
}
inline double MidX(const PdfWord& w) {
    return (w.xMin + w.xMax) / 2;
}
inline double MidY(const PdfWord& w) {
    return (w.yMin + w.yMax) / 2;
}
