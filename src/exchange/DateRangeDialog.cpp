/*
 * Builds the dialog that the log utilities share and lets its dates through to the derived class
 * only once they are checked. The constructor places the controls in twips, Display() then sets
 * the date masks and today's date and runs the dialog modally. OK asks FieldCheck first and calls
 * the virtual run(), which reads the range through fromDate() and toDate(). The boxes themselves
 * hold the dates; no copy is kept in a member.
 */
#include "exchange/DateRangeDialog.h"
#include "core/data/clock.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// The room kept right of the longest line.
constexpr int kMargin = 120;

QFont BoldFont(const QWidget* w) {
    QFont font = w->font();
    font.setBold(true);
    return font;
}

} // namespace

// The utility is kept by reference, so it must outlive the dialog. The derived class gives the
// frame height and the button row's top, because it may add controls to the frame, and it sets the
// tab order itself.
DateRangeDialog::DateRangeDialog(const LogUtility& utility, int frameHeight, int buttonTop, QWidget* parent)
    : ProgramDialog(parent), m_utility(utility) {
    setObjectName(utility.formName);
    setWindowTitle(utility.caption);
    setHelpId(utility.helpId);
    setResetsHelpOnClose(true);
    resize(Twips(utility.width), Twips(utility.height));
    const QFont bold = BoldFont(this);
    for (int i = 0; i < 3; ++i) {
        // The lines take the indexes 2 to 4 of lblUtility, as 0 and 1 belong to the From and To
        // captions. The third line starts at 120 + 480 = 600 twips and ends at 840, where the
        // frame begins.
        auto* line = new QLabel(utility.lines[i], this);
        line->setObjectName(QString("lblUtility_%1").arg(i + 2));
        line->setFont(bold);
        line->setGeometry(Twips(utility.lineLefts[i]), Twips(120 + 240 * i),
                          Twips(utility.width - utility.lineLefts[i] - kMargin), Twips(240));
        WidenToText(line);
        lblUtility[i + 2] = line;
    }
    // Needs the final label widths, so it follows the loop: a line that WidenToText() made longer
    // than the planned window pushes the window's right edge out.
    WidenAround(this, Twips(kMargin));
    picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    picAdd->setGeometry(Twips(480), Twips(840), Twips(3735), Twips(frameHeight));
    const std::array<int, 2> captionLeft{240, 2040}, boxLeft{900, 2460};
    // Each caption ends before its box.
    for (int i = 0; i < 2; ++i) {
        lblUtility[i] = new QLabel(i == 0 ? "From:" : "To:", picAdd);
        lblUtility[i]->setObjectName(QString("lblUtility_%1").arg(i));
        lblUtility[i]->setFont(bold);
        // From gets min(600, 900 - 240) = 600 twips, To gets min(600, 2460 - 2040) = 420 and so
        // stops where its box starts.
        lblUtility[i]->setGeometry(Twips(captionLeft[i]), Twips(300), Twips(std::min(600, boxLeft[i] - captionLeft[i])),
                                   Twips(255));
        auto* box = new QLineEdit(picAdd);
        box->setObjectName(QString("txtAdd1_%1").arg(i));
        box->setGeometry(Twips(boxLeft[i]), Twips(255), Twips(1005), Twips(285));
        SelectAllOnFocus(box);
        EnterMovesOn(box);
        // The index is captured by value, so each box keeps its own after the loop has ended.
        FieldCheck::Install(box, [this, i] { return txtAdd1_Validate(i); });
        txtAdd1[i] = box;
    }
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(720), Twips(buttonTop), Twips(945), Twips(435));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(1920), Twips(buttonTop), Twips(945), Twips(435));
    cmdHelp = MakePictureButton(this, "cmdHelp", ButtonFace::Help);
    cmdHelp->setGeometry(Twips(3120), Twips(buttonTop), Twips(885), Twips(420));
    setCancelButton(cmdCancel);

    // When a check refuses a date, run() is not called and the dialog stays open for a correction.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (FieldCheck::Passes(this))
            run();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        SetHelpID(helpId());
        ShowHelpTopic(helpId());
    });
}

void DateRangeDialog::Display() {
    Guarded(tag("Form_Load"), [this] { Form_Load(); });
    exec();
}

void DateRangeDialog::Form_Load() {
    // The masks are set before ReadDefault() writes the dates into the boxes.
    CenterForm(this);
    for (QLineEdit* box : txtAdd1)
        SetDateMask(box);
    ReadDefault();
}

void DateRangeDialog::ReadDefault() {
    Guarded(tag("ReadDefault"), [this] {
        // The clock is read once for both boxes, so they start with the same day even when
        // midnight passes meanwhile.
        const QString today = FormatNew(DateToStored(Clock::today()), gDateFormat);
        for (QLineEdit* box : txtAdd1)
            box->setText(today);
    });
}

QDate DateRangeDialog::fromDate() const {
    return DateValue(ICR_Trim(MaskedText(txtAdd1[0])));
}

QDate DateRangeDialog::toDate() const {
    return DateValue(ICR_Trim(MaskedText(txtAdd1[1])));
}

bool DateRangeDialog::txtAdd1_Validate(int index) {
    // Stays false until the last rule has passed, so every early return below counts as a refusal.
    bool valid = false;
    Guarded(tag("txtAdd1_Validate"), [&] {
        QLineEdit* box = txtAdd1[index];
        const QString text = ICR_Trim(MaskedText(box));
        if (!ICR_DateCheckLong(text))
            return;
        const auto refuse = [this](const QString& message) {
            frmMsgBox notice;
            notice.Display(message, "Data Error", helpId(), false, false, false, false);
        };
        if (text.isEmpty()) {
            refuse("Date must not be blank.");
            return;
        }
        // Pads the date to ten characters with underscores: an eight-character date gets two. The
        // rules below use the text read before this rewrite.
        box->setText(FormatNew(text, gDateFormat).leftJustified(10, '_'));
        const QDate date = DateValue(text);
        // Today itself is accepted as a start date.
        if (index == 0 && date > Clock::today()) {
            refuse("Start date must not be a future date.");
            box->clear();
            return;
        }
        const QString from = ICR_Trim(MaskedText(txtAdd1[0]));
        // The To date is compared only when From holds a date. Equal dates pass, which gives a
        // range of one day: From 10 March refuses 9 March and takes 10 March.
        if (index == 1 && !from.isEmpty() && IsDate(from) && DateValue(from) > date) {
            refuse("End date must be greater than or equal to Start date.");
            box->clear();
            return;
        }
        valid = true;
    });
    return valid;
}
