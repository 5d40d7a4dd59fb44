#include "config/frmSPrint.h"
#include "config/securitylisting.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/workgroup.h"
#include "core/ui/checkboxgroup.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "print/frmPrintPreview.h"
#include "print/pagedispatch.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"

#include <QCheckBox>
#include <QFrame>

namespace {

constexpr int kSPrintReportNo = 31;
constexpr int kSPrintHelpId = 7350;
constexpr int kLinesPerPage = 40;
// Wrap width of the listing's lines; the rows come already wrapped narrower.
constexpr int kLineChars = 130;

} // namespace

frmSPrint::frmSPrint(QWidget* parent) : SecurityDialog("SPrint", "Print Security", kSPrintHelpId, parent) {
    resize(Twips(4650), Twips(1620));
    picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    picAdd->setGeometry(Twips(120), Twips(120), Twips(3075), Twips(1335));
    const char* captions[] = {"Both Users and Groups", "Only Users", "Only Groups"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(captions[i], picAdd);
        box->setObjectName(QString("chkPrint_%1").arg(i));
        QFont bold = box->font();
        bold.setBold(true);
        box->setFont(bold);
        box->setGeometry(Twips(240), Twips(180 + 375 * i), Twips(2700), Twips(315));
        chkPrint.append(box);
    }
    chkPrint[0]->setChecked(true);
    MakeOptionGroup(chkPrint);

    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(3375), Twips(150), Twips(1095), Twips(315));
    cmdHelp = makeHelpButton();
    cmdHelp->setGeometry(Twips(3375), Twips(615), Twips(1095), Twips(315));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(3375), Twips(1080), Twips(1095), Twips(315));
    setCloseButton(cmdCancel);
    QWidget* previous = chkPrint[0];
    for (QWidget* w : std::initializer_list<QWidget*>{chkPrint[1], chkPrint[2], cmdOK, cmdHelp, cmdCancel}) {
        setTabOrder(previous, w);
        previous = w;
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmSPrint::cmdOK_Click);
    RegisterPagePrintMethod(kSPrintReportNo, [this](int nPage1, int nPage2) { PrintSecurity(nPage1, nPage2); }, this);
}

frmSPrint::~frmSPrint() {
    UnregisterPagePrintMethod(kSPrintReportNo, this);
}

void frmSPrint::cmdOK_Click() {
    HourglassOn();
    const bool built = Guarded(errorTag("cmdOk_Click"), [this] {
        const int chosen = GetChkSelect(chkPrint, 2);
        const SecurityListing listing = BuildSecurityListing(*gCatalog, SecurityListingKind(std::max(chosen, 0)));
        mSecurityText = listing.text;
        mPrintedText = listing.printed;
    });
    if (!built)
        return;
    gReportNo = kSPrintReportNo;
    gPrintHelpID = kSPrintHelpId;
    frmPrintPreview preview(this);
    preview.exec();
}

void frmSPrint::PrintSecurity(int nPage1, int nPage2) {
    Guarded(errorTag("PrintSecurity"), [&] {
        gFrameHeight = 245;
        gFrameWidth = 190;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetFont("Courier New", 10, false);
        gCharWidth = 2.5;
        gLineHeight = 4;
        if (gTotalPages == 0) {
            // Whole pages only: a listing of exactly 40 lines fills one page and no blank follows.
            const int lines = GetStringLines(mPrintedText, kLineChars);
            gTotalPages = std::max(1, (lines + kLinesPerPage - 1) / kLinesPerPage);
            if (gTotalPages > 1)
                frmPrintPreview::EnableNextPage();
        }
        PrintFrame(nPage1, nPage2);
        PrintContents(mPrintedText, nPage1);
    });
}

void frmSPrint::PrintFrame(int nPage1, int) {
    Guarded(errorTag("PrintFrame"), [&] {
        const float left = gOffsetX + 8;
        const float right = gOffsetX + gFrameWidth + 8;
        PrintLine(left, gOffsetY + 10, right, gOffsetY + 10, Qt::black, "");
        PrintLine(left, gOffsetY + 24, right, gOffsetY + 24, Qt::black, "");
        SetFont("Courier New", 10, false);
        PrintString(gDbPath.trimmed(), left, gOffsetY + 12, 0, false);
        PrintString(FormatNew(Clock::today().toString(Qt::ISODate), gDateFormat), right - 20, gOffsetY + 12, 0, false);
        PrintString("Security Information", left, gOffsetY + 18, 0, false);
        PrintString("Page: " + QString::number(nPage1), right - 17, gOffsetY + 18, 0, false);
    });
}

void frmSPrint::PrintContents(const QString& sContent, int nPage) {
    Guarded(errorTag("PrintContents"), [&] {
        gLinesPerPage = kLinesPerPage;
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        float y = gOffsetY + 38;
        PrintMulString(sContent, gOffsetX + 8, y, kLineChars, nPage);
    });
}
