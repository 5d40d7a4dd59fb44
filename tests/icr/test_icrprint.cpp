#include "icrfixture.h"
#include "support/modal.h"

#include "core/data/recordset.h"
#include "core/ui/ProgramDialog.h"
#include "icr/list/frmICR.h"
#include "icr/list/icrpassword.h"
#include "icr/list/icrstate.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrprintreport.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QTableView>

namespace {

// What report 20's page method found when the preview asked it for a page.
struct PageCall {
    bool scaleMode;
    float ratio;
    int totalPages;
    QVariant rowId, rows;
    qint64 printedId;
    float topOffset;
    QColor light, dark;
};

class IcrPrint : public IcrListTest {
protected:
    // The page method is registered after RegisterIcrReport, so that the pages of report 20 come
    // to the recorder.
    void SetUp() override {
        IcrListTest::SetUp();
        RegisterIcrReport();
        RegisterPagePrintMethod(20, [this](int, int) {
            const ICRPrint& p = ProgramIcrPrint();
            // Without a print recordset the id is recorded as an invalid value and the row count
            // as -1, so a missing recordset fails the checks instead of crashing.
            calls.append({gICRScaleMode, gICRRatio, gTotalPages, gPrintRS ? gPrintRS->field("IncidID") : QVariant(),
                          gPrintRS ? gPrintRS->RecordCount() : -1, p.nPrintIncidID, float(p.nFrameTop), p.lHeadColor,
                          p.lTitleColor});
            // Set after recording, so the first call still shows the 0 that printing started with.
            gTotalPages = 1;
        }, this);
    }
    // Must be called before the click on cmdPrint, which blocks while the preview is open.
    void closePreview() {
        Modal::next([this](QWidget* d) {
            EXPECT_EQ(d->objectName(), "frmPrintPreview");
            previewHelp = static_cast<ProgramDialog*>(d)->helpId();
            Modal::click(d, "cmdClose");
        });
    }
    QList<PageCall> calls;
    int previewHelp = 0;
};

TEST_F(IcrPrint, ShowsTheCurrentReportAsTheIncidentReport) {
    signOnAs("admin");
    seed("tblICR", {{"IncidNo", "240001200001"}});
    const qint64 id = seed("tblICR", {{"IncidNo", "240001200002"}});
    frmICR* w = openList();
    // A value other than the 8 expected on the page, so the check shows that printing changes it.
    ProgramIcrPrint().nFrameTop = 6;
    closePreview();
    click(w, "cmdPrint");
    ASSERT_TRUE(Modal::allDone());
    ASSERT_FALSE(calls.isEmpty());
    const PageCall& c = calls[0];
    EXPECT_TRUE(c.scaleMode);
    EXPECT_FLOAT_EQ(c.ratio, 192.0f / 318);
    EXPECT_EQ(c.totalPages, 0);
    EXPECT_EQ(c.rowId.toLongLong(), id);
    // The table holds two reports, but the print recordset holds just the current one, the newest.
    EXPECT_EQ(c.rows.toInt(), 1);
    EXPECT_EQ(c.printedId, id);
    EXPECT_EQ(c.topOffset, 8);
    EXPECT_EQ(c.light, QColor(246, 246, 246));
    EXPECT_EQ(c.dark, QColor(192, 192, 192));
    EXPECT_EQ(previewHelp, 4398);
    // The scale mode and the recordset must not outlive the preview.
    EXPECT_FALSE(gICRScaleMode);
    EXPECT_EQ(gPrintRS, nullptr);
}

TEST_F(IcrPrint, WrongPasswordPrintsNothing) {
    addAccount("pat");
    signOnAs("pat");
    seed("tblICR", {{"IncidNo", "240001200001"}, {"Password", IcrPasswordValue("x1")}});
    frmICR* w = openList();
    // Queued before the click and different from the stored x1, so one prompt appears and no page
    // follows.
    typePassword("x2");
    click(w, "cmdPrint");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(gICRScaleMode);
}

} // namespace
