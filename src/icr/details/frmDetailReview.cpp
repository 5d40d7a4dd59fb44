/*
 * Shows one report's review rows in an editable grid and lets the grid save them row by row
 * through m_comments. Form_Load opens that recordset, binds it and shapes the columns; after that
 * the dialog itself moves no data. Each time the grid is about to save a row it signals
 * BeforeUpdate, which fills in the columns the user cannot reach.
 */
#include "icr/details/frmDetailReview.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/rights.h"
#include "core/ui/DataGrid.h"
#include "core/ui/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kReviewHelpId = 4384;
// The values are the positions of the columns in kCommentsSql, so the two must be changed
// together.
enum Column { kReviewed = 0, kComment, kIncidID, kRevDate, kReviewer };
// Reviewed is selected empty on purpose: it only makes room for a first column whose text is built
// from RevDate and Reviewer.
const QString kCommentsSql =
    QStringLiteral("SELECT '' AS Reviewed, Comment, IncidID, RevDate, Reviewer FROM tblReview WHERE IncidID = ? "
                   "ORDER BY RevDate, Reviewer");
// Twips in a millimetre.
constexpr double kTwipsPerMm = 1440 / 25.4;

} // namespace

frmDetailReview::frmDetailReview(QWidget* parent)
    : ICRDetailDialog("DetailReview", "REVIEWING COMMENTS - ", kReviewHelpId, Kind::Person, parent) {
    // Its rows are written as the user leaves them: OK, Esc and the close box close it alike.
    cmdCancel->hide();
    auto* label = new QLabel("Comments / Reviews", this);
    label->move(Twips(120), Twips(120));
    label->adjustSize();

    dbgdComm = new DataGrid(this);
    dbgdComm->setObjectName("dbgdComm");
    dbgdComm->setGeometry(Twips(120), Twips(400), Twips(9900), Twips(4200));
    dbgdComm->horizontalHeader()->hide();
    dbgdComm->setAnswers(kReviewHelpId, errorTag("dbgdComm"));
    // The date and reviewer are the stamp of the last save, never typed.
    connect(dbgdComm, &DataGrid::KeyPress, this, [this](QKeyEvent* key, bool& drop) {
        // Only printable characters (code 32 and up) are dropped, so arrows, Tab and Enter still
        // move about the grid from this column.
        if (dbgdComm->currentIndex().column() == kReviewed && !key->text().isEmpty() &&
            key->text().at(0).unicode() >= 32)
            drop = true;
    });
    connect(dbgdComm, &DataGrid::BeforeUpdate, this,
            [this](bool&) { Guarded(errorTag("dbgdComm_BeforeUpdate"), [this] { BeforeUpdate(); }); });
    cmdOK->setGeometry(Twips(4462), Twips(4720), Twips(1215), Twips(435));
    setTabOrder(dbgdComm, cmdOK);
    dbgdComm->setFocus();
    resize(Twips(10140), Twips(5275));
}

void frmDetailReview::Form_Load() {
    m_comments.Open(kCommentsSql, {nID()});
    dbgdComm->setRecordset(&m_comments);
    dbgdComm->setColumnLocked(kReviewed, true);
    // The text comes from two other fields of the same row; the second function is empty because
    // nothing typed here is ever stored.
    dbgdComm->setColumnWording(
        kReviewed,
        [](const DataGrid::FieldReader& f) {
            return FormatNew(NullToEmpty(f("RevDate")), gDateFormat) + '\n' + NullToEmpty(f("Reviewer"));
        },
        [](const QVariant&) {});
    // Hidden, not left out of the SELECT: the first column's text and the stamp both need these
    // fields.
    for (int c = kIncidID; c <= kReviewer; ++c)
        dbgdComm->setColumnHidden(c, true);
    // Wide enough for the date at the grid's font.
    dbgdComm->setColumnWidthTwips(kReviewed, 1200);
    // 143.40 mm come to 8129.76 twips, and adding 0.5 before the cut to int rounds that to 8130.
    dbgdComm->setColumnWidthTwips(kComment, int(143.40 * kTwipsPerMm + 0.5));
    // 700 twips are 35 points, room for the date with the reviewer on a second line.
    dbgdComm->verticalHeader()->setDefaultSectionSize(Twips(700));
    // Removing a comment takes the delete right on the report's details.
    dbgdComm->setAllowDelete(gPermEnclosure.mid(1, 1) == "t");
}

// Runs for changed rows as well as new ones, so editing an older comment puts the present user and
// time on it.
void frmDetailReview::BeforeUpdate() {
    Recordset& rs = m_comments;
    rs.setField("IncidID", nID());
    rs.setField("RevDate", Clock::now());
    // Keeps at most the first seven characters; a shorter name is stored whole.
    rs.setField("Reviewer", gUserName.left(7));
}

void frmDetailReview::Form_Unload() {
    // Closing the dialog does not move off the current row, so an edit still open there is saved
    // here.
    dbgdComm->Update();
}
