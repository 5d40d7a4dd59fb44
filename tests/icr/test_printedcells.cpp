/*
 * Prints a report whose one complainant has long values in the text columns, then searches the PDF
 * for texts that overlap or run together. The lengths come from gTableDefs, so the test follows a
 * change of column size.
 */
#include "support/printedoverlaps.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"

#include "core/data/tabledefs.h"

#include <QFile>

namespace {

class IcrPrintedCells : public RunningProgram {
protected:
    QString pdf() const { return folder->file("report.pdf"); }
};

TEST_F(IcrPrintedCells, PersonBlocksAtTheirColumnsMaximaStayInTheirCells) {
    const qint64 id = store("INSERT INTO tblICR (IncidNo, ORI, ReportType) VALUES ('260004700001', 'ORI', 1)");
    const char* columns[] = {"LastName", "FirstName", "MiddleName", "SSN",  "Grade", "BranchOther", "DutyStation",
                             "UIC",      "WorkPhone", "Address",    "City", "State", "Zip"};
    const int table = TableIndex("tblPeople");
    QStringList names = {"IncidID", "Type", "SequenceNo", "Branch"};
    QVariantList values = {id, "C", "1", "6"};
    // Each column gets its own letter, from A for LastName to M for Zip, so a word reported in a
    // failure tells which column it came from.
    char letter = 'A';
    for (const char* column : columns) {
        for (const ColumnDefinition& c : gTableDefs[table].Columns)
            if (c.Name == column) {
                names << column;
                values << WideValue(QChar(letter++), c.Size);
            }
    }
    QStringList marks;
    // One placeholder for each name; names and values must stay in step, as they are matched by
    // position.
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << "?";
    store(QString("INSERT INTO tblPeople (%1) VALUES (%2)").arg(names.join(','), marks.join(',')), values);
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    PrintNextPreviewToPdf(pdf());
    User::press(list, "cmdPrint");
    ASSERT_TRUE(User::dialogsDone());
    // Comparing the joined findings with an empty text makes a failure list each of them.
    EXPECT_EQ(PrintedOverlaps(pdf()).join('\n').toStdString(), "");
    EXPECT_EQ(GluedWords(pdf()).join('\n').toStdString(), "");
}

} // namespace
