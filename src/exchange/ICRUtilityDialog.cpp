/*
 * Lays out the ICR utility dialogs from a UtilityDesign and holds the designs of the notices shown
 * while nothing is marked. The constructor places the lines, widens the dialog to them and adds
 * the buttons; Display then calls the subclass's load(), centres the dialog and runs it modally.
 * OK leads to the subclass's run(). The dialog keeps only a reference to its design, so the design
 * must outlive it.
 */
#include "exchange/ICRUtilityDialog.h"
#include "core/data/errorreport.h"
#include "core/ui/help.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QLabel>

namespace {

// The lines' left edge, and the room kept right of the longest line.
constexpr int kUtilityMargin = 180;

} // namespace

ICRUtilityDialog::ICRUtilityDialog(const UtilityDesign& design, QWidget* parent)
    : ProgramDialog(parent), m_design(design) {
    setObjectName(design.formName);
    setWindowTitle(design.caption);
    setHelpId(design.helpId);
    setResetsHelpOnClose(true);
    resize(Twips(design.width), Twips(design.height));
    for (const UtilityLine& line : design.lines) {
        auto* label = new QLabel(line.text, this);
        label->setObjectName(QString("lblUtility_%1").arg(line.index));
        // font() gives a copy, so the bold font has to be set back on the label. This comes before
        // WidenToText, because bold text usually takes more room.
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setGeometry(Twips(kUtilityMargin), Twips(line.top), Twips(design.width - 2 * kUtilityMargin), Twips(240));
        WidenToText(label);
        // The key is the design's index, not the position in the list: index 0 of frmUtExR1 is its
        // fourth line.
        lblUtility.insert(line.index, label);
    }
    WidenAround(this, Twips(kUtilityMargin));
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(design.okLeft), Twips(design.buttonTop), Twips(945), Twips(435));
    if (design.cancelLeft >= 0) {
        cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
        cmdCancel->setGeometry(Twips(design.cancelLeft), Twips(design.buttonTop), Twips(945), Twips(435));
        connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    cmdHelp = MakePictureButton(this, "cmdHelp", ButtonFace::Help);
    cmdHelp->setGeometry(Twips(design.helpLeft), Twips(design.buttonTop), Twips(945), Twips(435));
    setCancelButton(cmdCancel ? cmdCancel : cmdOK);
    // run() is looked up at the click, when the subclass is fully built, so its override is
    // reached.
    connect(cmdOK, &QPushButton::clicked, this, [this] { run(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        SetHelpID(helpId());
        ShowHelpTopic(helpId());
    });
}

// load() is called here and not in the constructor, where a virtual call would not reach the
// subclass. Centring comes after it, since load() may widen the dialog through setLine. The error
// tag reads, for example, "UtExR1 - Form_Load".
void ICRUtilityDialog::Display() {
    Guarded(tag("Form_Load"), [this] {
        load();
        CenterForm(this);
    });
    exec();
}

// The list is built on the first call and lasts until the program ends, so a dialog can keep a
// reference to an entry. No entry sets cancelLeft, which stays at -1, so Esc presses OK, and
// NothingMarkedNotice answers that with accept(). Tops 240 twips apart, the height of a label,
// make lines that follow on directly; a larger step, such as 840 to 1260, starts a new paragraph.
const QList<UtilityDesign>& NothingMarkedNotices() {
    static const QList<UtilityDesign> notices = {
        {.formName = "frmUtExR1",
         .caption = "Incident Report Export",
         .helpId = 2170,
         .width = 6090,
         .height = 3210,
         .okLeft = 1800,
         .helpLeft = 3300,
         .buttonTop = 2640,
         .lines = {{2, 120, "If you wish to export one or more ICR records to a separate MDB "},
                   {3, 360, "database file for the purpose of backing up specific data or for "},
                   {4, 600, "transferring this data to another computer, then this is the function"},
                   {0, 840, "for you."},
                   {5, 1260, "In order to use this function, you must first go to the main listing of "},
                   {6, 1500, "ICRs.  Use the Filter function or manually mark one or more ICRs."},
                   {7, 1980, "Since you have not yet marked any ICRs, you cannot proceed with "},
                   {8, 2220, "exporting these ICRs to an external database file."}},
         .errorPrefix = "UtExR1"},
        {.formName = "frmUtDeR1",
         .caption = "Incident Report Delete",
         .helpId = 2190,
         .width = 6000,
         .height = 3210,
         .okLeft = 1800,
         .helpLeft = 3300,
         .buttonTop = 2640,
         .lines = {{2, 120, "The purpose for this utility is to allow you to delete one or more "},
                   {3, 360, "ICR records from your active VORNA crime database.  Once "},
                   {4, 600, "deleted, the data is gone.  These ICRs will then no longer be "},
                   {0, 840, "visible within VORNA or available for statistical purposes.  Do not "},
                   {1, 1080, "proceed unless you have first backed up your data."},
                   {5, 1500, "At this time, no ICRs are marked for deletion.  To mark ICRs for "},
                   {6, 1740, "deletion, go to the main ICR listing.  Mark the ICRs you wish to "},
                   {7, 1980, "delete by using the ICR Filter function or manually mark one or "},
                   {8, 2220, "more ICRs by checking the filter column."}},
         .errorPrefix = "UtDeR1"},
        {.formName = "frmUtExR3",
         .caption = "NIBRS Crime Data Submission",
         .helpId = 2192,
         .width = 6060,
         .height = 3210,
         .okLeft = 1860,
         .helpLeft = 3360,
         .buttonTop = 2640,
         .lines = {{2, 120, "If you wish to export one or more ICR records to an ASCII file in "},
                   {3, 360, "NIBRS format for submission directly to the FBI, then this is the "},
                   {4, 600, "function for you."},
                   {5, 1020, "In order to use this function, you must first go to the main listing of"},
                   {6, 1260, "ICRs, also known as the Case Control Screen.  Use the Filter "},
                   {0, 1500, "function or manually mark one or more ICRs."},
                   {7, 1980, "Since you have not yet marked any ICRs, you cannot proceed with "},
                   {8, 2220, "exporting these ICRs to an external NIBRS file."}},
         .errorPrefix = "UtExR3"},
    };
    return notices;
}

// `index` must be one of the design's line indexes. The text is set first because the label is
// widened to it, and then the dialog to the label.
void ICRUtilityDialog::setLine(int index, const QString& text) {
    QLabel* label = lblUtility.value(index);
    label->setText(text);
    WidenToText(label);
    WidenAround(this, Twips(kUtilityMargin));
}
