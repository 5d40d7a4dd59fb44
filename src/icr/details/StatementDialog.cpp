/*
 * Lets the user edit one long text of a person's row, saves it and prints it as a statement or a
 * waiver, as the StatementDesign says. Reading shows the text through ShownLines; PrintedText
 * turns it back through StoredLines for both saving and printing. WriteBackData saves through
 * RecordConflict and leaves the outcome in m_written, which WriteOnClose returns to decide whether
 * the dialog closes. PrintPage is registered under the report number; cmdPrint_Click sets the
 * print globals and opens the preview, and PrintPage counts the pages, then draws frame and
 * contents.
 */
#include "icr/details/StatementDialog.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/clock.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/security/rights.h"
#include "core/security/sitedata.h"
#include "core/ui/QuickTextPicker.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picklist.h"
#include "core/ui/spellhost.h"
#include "core/ui/textcontrol.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "icr/details/waivertitles.h"
#include "print/PrintTarget.h"
#include "print/frmPrintPreview.h"
#include "print/pagedispatch.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

// The values are matched to the members of StatementDesign by position, so both designs must
// follow any change in the order of its members.
const StatementDesign kStatementDesign{"DetailSWS",
                                       "SWS",
                                       "VOLUNTARY STATEMENT - ",
                                       "Print Statement",
                                       "Statement",
                                       "StatementYes",
                                       4375,
                                       22,
                                       "PrintStatement",
                                       "PrintStatementFrame",
                                       "PrintstatementContents",
                                       false};
const StatementDesign kWaiverDesign{
    "DetailSWW", "SWW",         "WAIVER OF RIGHTS - ", "Print Waiver",        "Waiver", "WaiverYes", 4378,
    23,          "PrintWaiver", "PrintWaiverFrame",    "PrintWaiverContents", true};

namespace {

constexpr float kFrameWidth = 190;
constexpr int kLinesPerPage = 35;
constexpr int kCharsPerLine = 78;

// Where the two forms differ on paper, in millimetres from the printable area's corner.
struct FormMeasures {
    float frameHeight, headingRule, firstLine, footer;
};
// The frame starts 10 mm down, so it ends at 250 for a waiver and 255 for a statement; the footer
// stands 2 mm below that, at 252 or 257.
FormMeasures Measures(bool waiver) {
    return waiver ? FormMeasures{240, 30, 30, 252} : FormMeasures{245, 35, 37, 257};
}

// The lines that PrintMulString prints of a text: its paragraphs cut at blanks only.
int PrintedLines(const QString& text) {
    // GetReturnPosition counts from 1 and a line break takes two characters. For "AB", a break and
    // "CD" it gives 3: left(2) is "AB", and removing 4 characters leaves "CD" for the final cut.
    int lines = 0;
    QString rest = text;
    for (int at = GetReturnPosition(rest); at > 0; at = GetReturnPosition(rest)) {
        lines += int(CutAtBlanks(rest.left(at - 1), kCharsPerLine).size());
        rest.remove(0, at + 1);
    }
    return lines + int(CutAtBlanks(rest, kCharsPerLine).size());
}

// gTotalPages must already be counted, which PrintPage does before it calls PrintFrame.
QString PagesText(const QString& form, int nPage) {
    return form + " Page " + QString::number(nPage) + " of " + QString::number(gTotalPages) + " pages";
}

} // namespace

StatementDialog::StatementDialog(const StatementDesign& design, QWidget* parent)
    : ICRDetailDialog(design.form, design.caption, design.helpId, Kind::Sub, parent), m_design(design) {
    const QString n = design.names;
    auto* panel = new QWidget(this);
    panel->setGeometry(Twips(0), Twips(0), Twips(8640), Twips(480));
    for (int i = 0; i < 3; ++i) {
        // The first two labels get their text from SetPerson and lie on the panel; the third is
        // the fixed caption of the quick-text list and lies on the dialog itself.
        m_person[i] = new QLabel(i == 2 ? QStringLiteral("QuickText:") : QString(), i == 2 ? this : panel);
        m_person[i]->setObjectName("lbl" + n + "_" + QString::number(i));
        QFont bold = m_person[i]->font();
        bold.setBold(true);
        m_person[i]->setFont(bold);
    }
    m_person[0]->setGeometry(Twips(120), Twips(120), Twips(3600), Twips(285));
    m_person[1]->setGeometry(Twips(3840), Twips(120), Twips(4680), Twips(285));
    m_person[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_person[2]->setGeometry(Twips(120), Twips(600), Twips(1080), Twips(315));
    m_cmb = new QuickTextPicker(this);
    m_cmb->setObjectName("cmb" + n);
    m_cmb->setGeometry(Twips(1260), Twips(570), Twips(2340), Twips(315));
    m_cmdSpell = new QPushButton("Spell Check", this);
    m_cmdSpell->setObjectName("cmd" + n + "_0");
    m_cmdSpell->setGeometry(Twips(4320), Twips(555), Twips(1800), Twips(345));
    m_cmdPrint = new QPushButton(design.printButton, this);
    m_cmdPrint->setObjectName("cmd" + n + "_1");
    m_cmdPrint->setGeometry(Twips(6360), Twips(555), Twips(2160), Twips(345));
    m_txt = new QPlainTextEdit(this);
    m_txt->setObjectName("txt" + n + "_2");
    m_txt->setGeometry(Twips(120), Twips(1020), Twips(8400), Twips(4800));
    m_txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    watch(m_txt);
    cmdOK->setGeometry(Twips(2880), Twips(5940), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4545), Twips(5940), Twips(1215), Twips(435));
    resize(Twips(8640), Twips(6480));

    connect(m_cmb, &QuickTextPicker::chosen, this, [this](const QString& text) { cmbClick(text); });
    connect(m_cmdSpell, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmd" + m_design.names + "_Click"), [this] { DoSpellCheck(m_txt); }); });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // The registered method captures this dialog, so the registration must not outlive it; the
    // destructor removes it under the same number and owner.
    RegisterPagePrintMethod(design.reportNo, [this](int nPage1, int nPage2) { PrintPage(nPage1, nPage2); }, this);
}

StatementDialog::~StatementDialog() {
    UnregisterPagePrintMethod(m_design.reportNo, this);
}

void StatementDialog::SetPerson(const QString& typeAndNumber, const QString& name) {
    m_person[0]->setText(typeAndNumber);
    m_person[1]->setText(name);
}

void StatementDialog::Form_Load() {
    m_cmb->Load(kQuickTextStatements);
    // The third character of gPermEnclosure decides: "f" disables the text, the spell check and
    // the quick-text list, while the print button stays usable.
    if (gPermEnclosure.mid(2, 1) == "f") {
        for (QWidget* input :
             {static_cast<QWidget*>(m_cmdSpell), static_cast<QWidget*>(m_txt), static_cast<QWidget*>(m_cmb)})
            input->setEnabled(false);
    }
}

void StatementDialog::ReadDataToControls(Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    const QString stored = TrimHardReturn(NullToEmpty(rs.field(m_design.textColumn)));
    m_txt->setPlainText(ShownLines(stored));
}

// Takes the text from the memo and not from the row, so a printout includes edits that are not yet
// saved.
QString StatementDialog::PrintedText() const {
    return TrimHardReturn(StoredLines(m_txt->toPlainText()));
}

void StatementDialog::WriteBackData(Recordset& rs) {
    const QString text = PrintedText();
    RecordConflict conflict(rs, helpId(), errorTag("WriteBackData"));
    const RecordConflict::Outcome outcome = conflict.Write([&] {
        // The person may have been deleted since the dialog opened: the row is never added again.
        if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
            throw AppError(kErrDeleted, "The person's record has been deleted.");
        rs.setField(m_design.textColumn, ContentValue(text));
        // Written in the same update as the text, so that the yes column agrees with whether the
        // stored text has content.
        rs.setField(m_design.yesColumn, HasContent(text));
        rs.Update();
    });
    // Kept: the user gave the change up for the other user's. Otherwise nothing was written.
    m_written = outcome == RecordConflict::Outcome::Written || outcome == RecordConflict::Outcome::TheirsKept;
}

// Hands the outcome to done: on false, done returns before it unloads, and the memo keeps the
// user's text.
bool StatementDialog::WriteOnClose(Recordset& rs) {
    m_written = true;
    WriteBackData(rs);
    return m_written;
}

void StatementDialog::cmbClick(const QString& text) {
    Guarded(errorTag("cmb" + m_design.names + "_Click"), [&] {
        gQuickTextLen = 0;
        // A quick text goes only into an empty, enabled memo, so a pick cannot replace what the
        // user has typed. setPlainText raises textChanged, which marks the dialog changed.
        if (m_txt->toPlainText().isEmpty() && m_txt->isEnabled())
            m_txt->setPlainText(ShownLines(text));
    });
}

void StatementDialog::cmdPrint_Click() {
    Guarded(errorTag("cmd" + m_design.names + "_Click"), [this] {
        HourglassOn();
        const auto hourglass = qScopeGuard([] { HourglassOff(); });
        gPrintHelpID = m_design.helpId;
        // The number under which the constructor registered PrintPage; it is set before the
        // preview opens.
        gReportNo = m_design.reportNo;
        // A text of blanks alone opens no preview; the scope guard turns the hourglass off on this
        // way out too.
        if (TrimBlanks(m_txt->toPlainText()).isEmpty())
            return;
        // Kept so that the guard can put the shared setting back however the block is left, also
        // by an exception.
        const bool scaleMode = gICRScaleMode;
        const auto restore = qScopeGuard([scaleMode] { gICRScaleMode = scaleMode; });
        gICRScaleMode = false;
        // Zero makes PrintPage count the pages afresh, since the text may have changed after an
        // earlier printout.
        gTotalPages = 0;
        frmPrintPreview preview(this);
        // Turned off before exec, which returns only when the user has closed the preview.
        HourglassOff();
        preview.exec();
    });
}

void StatementDialog::PrintPage(int nPage1, int) {
    Guarded(errorTag(m_design.pageMethod), [&] {
        const FormMeasures form = Measures(m_design.waiver);
        gFrameHeight = form.frameHeight;
        gFrameWidth = kFrameWidth;
        if (gPrinting && gPrintTarget)
            gBkModeResult = gPrintTarget->SetBkMode(PrintTarget::TransparentText);
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        gCharWidth = 2.5f;
        gLineHeight = 5;
        WaiverPrintout printout;
        // A statement prints its whole text and leaves the titles empty; for a waiver
        // SplitWaiverText supplies the titles and the body, and only that body is counted and
        // printed below.
        printout.body = PrintedText();
        if (m_design.waiver)
            printout = SplitWaiverText(printout.body);
        // Counted while the total is still 0; later pages reuse it. The division rounds up: 35
        // lines give 69 / 35 = 1 page, 36 lines give 70 / 35 = 2.
        if (gTotalPages == 0) {
            // Counted with the wrapping that prints the lines, so that none falls past the last page.
            gTotalPages = (PrintedLines(printout.body) + kLinesPerPage - 1) / kLinesPerPage;
            if (gTotalPages > 1)
                frmPrintPreview::EnableNextPage();
        }
        SetFont("Courier New", 11, true);
        PrintFrame(nPage1, printout.title1, printout.title2);
        // PrintFrame changes to 12 point for its headings, so the font of the contents is set
        // again, whatever point PrintFrame got to.
        SetFont("Courier New", 11, true);
        PrintContents(printout.body, nPage1);
    });
}

void StatementDialog::PrintFrame(int nPage, const QString& title1, const QString& title2) {
    Guarded(errorTag(m_design.frameMethod), [&] {
        const FormMeasures form = Measures(m_design.waiver);
        // The box runs from 8 to 198 mm across, which is the 190 mm of kFrameWidth.
        PrintLine(8, 10, 198, form.frameHeight + 10, Qt::black, "B");
        PrintLine(8, form.headingRule, 198, form.headingRule, Qt::black, "");
        SetFont("Courier New", 12, true);
        if (m_design.waiver) {
            PrintString(title1, 8, 15, 190, true);
            PrintString(title2, 8, 23, 190, true);
        } else {
            // Divides the heading of a statement, from the frame's top at 10 down to the heading
            // rule at 35: titles in the 80 mm to the left, place and date to the right.
            PrintLine(88, 10, 88, 35, Qt::black, "");
            PrintString(TrimBlanks(gService), 8, 14, 80, true);
            PrintString("VOLUNTARY STATEMENT", 8, 23, 80, true);
            PrintString("1. Place", 90, 12, 0, false);
            PrintString(TrimBlanks(gSiteName), 98, 18, 0, false);
            PrintString("2. Date", 90, 24, 0, false);
            // The date is that of the printing, taken from the clock; no date is read from the
            // row.
            PrintString(FormatNew(Clock::today().toString(Qt::ISODate), gDateFormat), 98, 30, 0, false);
        }
        SetFont("Courier New", 11, true);
        const QString formNo = m_design.waiver ? "OPNAV 5580/3 (12-82)" : "OPNAV 5580/2 (12-82)";
        PrintString(PagesText(formNo, nPage), 8, form.footer, 0, false);
        PrintString("Incident #: " + sNo(), 138, form.footer, 0, false);
    });
}

void StatementDialog::PrintContents(const QString& content, int nPage) {
    Guarded(errorTag(m_design.contentsMethod), [&] {
        // Set before PrintMulString, which gets the whole text and the page number rather than one
        // page's lines. It must be the same 35 that the page count used.
        gLinesPerPage = kLinesPerPage;
        frmPrintPreview::SetLblNumber(nPage, gTotalPages);
        float y = Measures(m_design.waiver).firstLine;
        PrintMulString(content, 11, y, kCharsPerLine, nPage);
    });
}
