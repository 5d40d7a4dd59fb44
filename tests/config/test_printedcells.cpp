/*
 * Stores one leave record filled with wide values, prints the leave list to a PDF through the
 * menus and dialogs, and looks for texts that run into each other.
 */
#include "support/printedoverlaps.h"
#include "support/printfixture.h"
#include "support/runningprogram.h"

#include "core/data/clock.h"

#include <QDate>
#include <QFile>

namespace {

class LeavePrintedCells : public RunningProgram {};

// Every text of a leave row at its column's size in wide letters stays in its column.
TEST_F(LeavePrintedCells, EachValueAtItsColumnsSizeStaysInItsColumn) {
    QVariantMap row = WideRow("LEAVE");
    row.insert("DATE", Clock::today().toString(Qt::ISODate));
    row.insert("TIME", "1899-12-30 10:30:00");
    row.insert("IO", 1);
    row.insert("DAYS", 99);
    row.insert("TYPE", 1);
    row.insert("SN", 1);
    QStringList marks;
    // One placeholder per column; keys() and values() of a map come in the same order, so each
    // value meets its own column.
    for (qsizetype i = 0; i < row.size(); ++i)
        marks << "?";
    store(QString("INSERT INTO LEAVE (%1) VALUES (%2)").arg(row.keys().join(','), marks.join(',')), row.values());
    User::menu("Configure/Leave List...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    const QString pdf = folder->file("leave.pdf");
    User::nextDialog([&](QWidget* period) {
        PrintNextPreviewToPdf(pdf);
        User::press(period, "cmdOK_2");
    });
    User::press(list, "cmdPrint");
    ASSERT_TRUE(User::dialogsDone());
    // Shows that the row was really printed, since an empty page would also have no overlaps.
    ASSERT_TRUE(PdfLayoutText(pdf).contains("AWWW")) << PdfLayoutText(pdf).toStdString();
    EXPECT_EQ(PrintedOverlaps(pdf).join('\n').toStdString(), "");
    EXPECT_EQ(GluedWords(pdf).join('\n').toStdString(), "");
}

} // namespace
