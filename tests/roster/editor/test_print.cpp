/*
 * Prints from the editor and checks what reaches the printed sheet. The first test puts its own
 * page method in place of the sheet and notes the global recordsets it is given; the second lets
 * the real sheet print to a PDF and reads the words. Both change the last name just before
 * printing, so the new name in the result shows that the save came first.
 */
#include "personeditorfixture.h"
#include "support/pdftext.h"
#include "support/printfixture.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QLineEdit>

namespace {

TEST_F(PersonEditorTest, PrintSavesTheChangeFirstAndShowsTheDataSheetOverThePersonsRegisters) {
    const qint64 pid = seedPerson({{"LastName", "Old"}});
    const qint64 neighbour = seedPerson({{"LastName", "Next"}});
    for (const char* sql :
         {"INSERT INTO tblVEHICLE (PID, VehPlate) VALUES (?, 'P1')",
          "INSERT INTO TRAFFIC (PID, CIT_NO) VALUES (?, 'C1')", "INSERT INTO TRAFFIC (PID, CIT_NO) VALUES (?, 'C2')",
          "INSERT INTO INTERVW (PID, SITUATION) VALUES (?, 'S1')"})
        ExecuteSQL(sql, {pid});
    // The one weapon belongs to the other person, so the expected weapon count of 0 fails if the
    // registers are not limited to the person printed.
    ExecuteSQL("INSERT INTO WEAPONS (PID, REG_NO) VALUES (?, 'W1')", {neighbour});
    struct Call {
        QString lastName;
        QList<int> registers; // rows of the vehicle, citation, weapon and interview recordsets
    };
    QList<Call> calls;
    // Noted once per preview: at the call that counts the pages.
    RegisterPagePrintMethod(30, [&](int, int) {
        // The total is 0 while pages are being counted. Setting it to 1 below ends the count, and
        // later calls, which draw, return here.
        if (gTotalPages != 0)
            return;
        Call call{gPrintRS ? gPrintRS->field("LastName").toString() : "<none>", {}};
        // -1 marks a recordset that was not opened, as opposed to one that is open and has no
        // rows.
        for (auto* rs : {&gPrintRSVehicle, &gPrintRSTraffic, &gPrintRSWeapon, &gPrintRSInterview})
            call.registers << (*rs ? (*rs)->RecordCount() : -1);
        calls << call;
        gTotalPages = 1;
    }, this);
    // A total left over from an earlier print. The preview has to reset it to 0, otherwise the
    // page method notes nothing and the count of calls fails.
    gTotalPages = 5;
    edit(pid, [&](frmPersonnelAdd* w) {
        Box(w, "txtPerAdd_0")->setText("New");
        Modal::next([](QWidget* d) { Modal::click(d, "cmdClose"); });
        Modal::click(w, "cmdPrint");
        EXPECT_TRUE(w->isVisible()) << "the editor stays open";
        EXPECT_FALSE(w->changed());
        // The global recordsets are released by the time the print button's click returns.
        EXPECT_EQ(gPrintRS, nullptr);
        EXPECT_EQ(gPrintRSVehicle, nullptr);
        EXPECT_EQ(gPrintRSInterview, nullptr);
    });
    // The page method refers to the local list of calls, so it must be gone before the test ends.
    UnregisterPagePrintMethod(30, this);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].lastName, "New");
    EXPECT_EQ(calls[0].registers, (QList<int>{1, 2, 0, 1}));
    EXPECT_EQ(stored(pid, "LastName"), "New");
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(PersonEditorTest, PrintShowsTheSheetOfWhatItHasJustSaved) {
    const qint64 pid = seedPerson({{"LastName", "Old"}});
    ExecuteSQL("INSERT INTO tblVEHICLE (PID, VehPlate) VALUES (?, 'PLATE1')", {pid});
    const QString pdf = folder->file("sheet.pdf");
    Printer().SetOrientation(1);
    Printer().PrintToFile(pdf);
    edit(pid, [&](frmPersonnelAdd* w) {
        Box(w, "txtPerAdd_0")->setText("Newer");
        // The answers for the print dialog and the file name are lined up before the preview's
        // print button is pressed, since the dialogs open during that click.
        Modal::next([&](QWidget* preview) {
            Modal::press("cmdOK");
            AnswerPdfFile(pdf);
            Modal::click(preview, "cmdPrint");
            Modal::click(preview, "cmdClose");
        });
        Modal::click(w, "cmdPrint");
    });
    // Ends the document, so that the file is complete before its words are read.
    Printer().EndDoc();
    QStringList texts;
    for (const PdfWord& word : PdfWords(pdf))
        texts << word.text;
    EXPECT_TRUE(texts.contains("Newer"));
    EXPECT_TRUE(texts.contains("PLATE1"));
    // The list is searched for whole words, so a longer word that contains this one would not
    // count.
    EXPECT_FALSE(texts.contains("Old"));
    EXPECT_EQ(errors(), QStringList());
}

} // namespace
