/*
 * Asks for the period, and for some modes extra filters, of a print or spell check run. The
 * constructor builds four frames of rows and buttons, all hidden; Display stores the mode, lets
 * Form_Load show the one frame that fits it with proposed values, and runs the dialog modally. OK
 * checks the boxes, turns their contents into result strings and sets either the print or the
 * spell flag, while Cancel clears both. The sixteen period boxes lie in one array, four to a
 * frame, so frame f owns txtAdd1[4 * f] to txtAdd1[4 * f + 3].
 */
#include "print/frmPrint.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/ListButtons.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

namespace {

// These sizes are in twips and go through Twips() before they reach a widget.
constexpr int kRowTop = 200;
constexpr int kRowStep = 420;
constexpr int kRowHeight = 285;
constexpr int kButtonWidth = 945;
constexpr int kButtonHeight = 435;
constexpr int kDateWidth = 1250;
constexpr int kTimeWidth = 900;

// A proposed time as six digits hhmmss; the text unchanged when it is no time.
QString TimeDigits(const QString& text) {
    // The forms are tried in order and the first that matches the whole text wins: "8:30" fails
    // with seconds, matches "H:mm" and gives "083000", and "2:30 PM" gives "143000".
    for (const char* form : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP", "HHmmss"}) {
        const QTime time = QTime::fromString(text.trimmed(), form);
        if (time.isValid())
            return time.toString("HHmmss");
    }
    return FormatNew(text, "hhmmss");
}

// The result of a date box: the date in gDateFormat, or "".
QString DateResult(const QLineEdit* box) {
    const QString date = ICR_Trim(MaskedText(box));
    return IsDate(date) ? FormatNew(date, gDateFormat) : QString();
}

// The result of a time box: six digits as "hh:mm:ss", anything else as its first two and last two
// characters joined by a colon; "" when that is no time.
QString TimeResult(const QLineEdit* box) {
    const QString digits = ICR_Trim(MaskedText(box));
    const bool full = digits.size() == 6;
    // "083000" becomes "08:30:00" and "0830" becomes "08:30". An empty box gives a lone colon,
    // which is no time, and so "".
    const QString time =
        full ? digits.left(2) + ':' + digits.mid(2, 2) + ':' + digits.right(2) : digits.left(2) + ':' + digits.right(2);
    return QTime::fromString(time, full ? "HH:mm:ss" : "HH:mm").isValid() ? time : QString();
}

// A period's start or end as a moment: the date with its time, or the whole day's start or end.
QDateTime Moment(const QString& date, const QString& time, bool end) {
    // TimeResult gives eight characters with seconds and five without, so the length picks the
    // form. A missing end time counts as 23:59:59, which keeps a one-day period without times from
    // ending before it starts.
    const QTime given = QTime::fromString(time, time.size() > 5 ? "HH:mm:ss" : "HH:mm");
    return {DateValue(date), given.isValid() ? given : end ? QTime(23, 59, 59) : QTime(0, 0)};
}

} // namespace

frmPrint::frmPrint(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmPrint");
    setResetsHelpOnClose(true);
    // Boxes alternate date and time, in the order start date, start time, end date, end time;
    // Form_Load and cmdOk_Click read them by that order.
    for (int i = 0; i < 16; ++i)
        txtAdd1[i] = i % 2 == 0 ? dateBox(i) : timeBox(i);
    for (int i = 0; i < 3; ++i)
        txtPrint[i] = textBox(i);
    // The first number of a row is its index in lblPrint, not its position, so the numbers must
    // stay unique across the frames. A width of 0 lets the box take the rest of the row.
    buildFrame(0, 4400,
               {{0, "Comm Log Start Date:", txtAdd1[0], kDateWidth},
                {1, "Start Time:", txtAdd1[1], kTimeWidth},
                {2, "End Date:", txtAdd1[2], kDateWidth},
                {3, "End Time:", txtAdd1[3], kTimeWidth},
                {4, "To:", txtPrint[0], 0},
                {5, "From:", txtPrint[1], 0}});
    buildFrame(1, 4400,
               {{8, "Desk Journal Start Date:", txtAdd1[4], kDateWidth},
                {10, "Start Time:", txtAdd1[5], kTimeWidth},
                {11, "End Date:", txtAdd1[6], kDateWidth},
                {12, "End Time:", txtAdd1[7], kTimeWidth},
                {15, "Status Code(s):", txtPrint[2], 0}});
    buildFrame(2, 3495,
               {{16, "Leave Start Date:", txtAdd1[8], kDateWidth},
                {17, "Start Time:", txtAdd1[9], kTimeWidth},
                {18, "End Date:", txtAdd1[10], kDateWidth},
                {19, "End Time:", txtAdd1[11], kTimeWidth}});
    buildFrame(3, 3495,
               {{6, "Start Date:", txtAdd1[12], kDateWidth},
                {7, "Start Time:", txtAdd1[13], kTimeWidth},
                {13, "End Date:", txtAdd1[14], kDateWidth},
                {14, "End Time:", txtAdd1[15], kTimeWidth}});
}

QLineEdit* frmPrint::dateBox(int index) {
    // textBox names the box as a txtPrint box, so the name is replaced here. The date mask is not
    // set until Form_Load.
    auto* box = textBox(0);
    box->setObjectName(QString("txtAdd1_%1").arg(index));
    FieldCheck::Install(box, [box] {
        // Starts as false, so a check that breaks off without a result counts as failed.
        bool valid = false;
        Guarded("Print - txtAdd1_Validate", [&] { valid = CheckDateBox(box); });
        return valid;
    });
    return box;
}

QLineEdit* frmPrint::timeBox(int index) {
    auto* box = textBox(0);
    box->setObjectName(QString("txtAdd1_%1").arg(index));
    SetLongTimeMask(box);
    FieldCheck::Install(box, [box] {
        bool valid = false;
        Guarded("Print - txtAdd1_Validate", [&] { valid = CheckLongTimeBox(box); });
        return valid;
    });
    return box;
}

QLineEdit* frmPrint::textBox(int index) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("txtPrint_%1").arg(index));
    SelectAllOnFocus(box);
    EnterMovesOn(box);
    return box;
}

// A frame of the dialog: the rows of labels and boxes in a raised frame, the OK and Cancel
// buttons below it. The frame's height follows its rows.
void frmPrint::buildFrame(int frame, int width, const QList<Row>& rows) {
    picadd[frame] = new QFrame(this);
    picadd[frame]->setObjectName(QString("picadd_%1").arg(frame));
    picAdd1[frame] = new QFrame(picadd[frame]);
    picAdd1[frame]->setObjectName(QString("picAdd1_%1").arg(frame));
    picAdd1[frame]->setFrameShape(QFrame::Panel);
    picAdd1[frame]->setFrameShadow(QFrame::Raised);
    // The captions' column is as wide as the longest caption needs in this font; the frame widens
    // with it.
    QFont bold = font();
    bold.setBold(true);
    // The starting width depends on the frame: 4400 gives 2250 and 3495 gives 1600. A longer
    // caption raises it, with 90 twips to spare.
    int labelWidth = width > 4000 ? 2250 : 1600;
    for (const Row& row : rows)
        labelWidth = std::max(labelWidth, ToTwips(QFontMetrics(bold).horizontalAdvance(row.caption)) + 90);
    // Keeps room for a date box and 120 twips on both sides of it: a caption column of 2400 needs
    // 2400 + 240 + 1250 = 3890, so a frame of 3495 grows to that.
    width = std::max(width, labelWidth + 240 + kDateWidth);
    const int innerHeight = kRowTop + int(rows.size()) * kRowStep;
    picAdd1[frame]->setGeometry(0, 0, Twips(width), Twips(innerHeight));
    int top = kRowTop;
    QWidget* previous = nullptr;
    for (const Row& row : rows) {
        auto* label = new QLabel(row.caption, picAdd1[frame]);
        label->setObjectName(QString("lblPrint_%1").arg(row.label));
        label->setFont(bold);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(Twips(60), Twips(top), Twips(labelWidth - 60), Twips(kRowHeight));
        lblPrint[row.label] = label;
        // In a frame of 4400 with captions of 2250, a stretched box is 4400 - 2250 - 240 = 1910
        // wide. It starts at 2370 and ends at 4280, 120 short of the edge.
        const int boxWidth = row.width > 0 ? row.width : width - labelWidth - 240;
        // The boxes were created on the dialog itself. Reparenting moves a widget to the new
        // parent's corner, so it has to come before the geometry.
        row.box->setParent(picAdd1[frame]);
        row.box->setGeometry(Twips(labelWidth + 120), Twips(top), Twips(boxWidth), Twips(kRowHeight));
        if (previous)
            setTabOrder(previous, row.box);
        previous = row.box;
        top += kRowStep;
    }
    cmdOK[frame] = MakePictureButton(picadd[frame], QString("cmdOK_%1").arg(frame), ButtonFace::OK);
    // The first three frames print and get a Print button; the last one keeps the plain OK face.
    if (frame < 3) {
        cmdOK[frame]->setIcon(ListButtonEmblem(ListButton::Print));
        cmdOK[frame]->setText("Print");
        FitPictureButton(cmdOK[frame]);
    }
    cmdCancel[frame] = MakePictureButton(picadd[frame], QString("cmdCancel_%1").arg(frame), ButtonFace::Cancel);
    const int buttonTop = innerHeight + 120;
    cmdOK[frame]->resize(Twips(kButtonWidth), Twips(kButtonHeight));
    // Both buttons stand 120 twips from the middle. OK is placed by its actual width, because Qt
    // does not shrink a widget below its minimum size.
    cmdOK[frame]->move(Twips(width / 2 - 120) - cmdOK[frame]->width(), Twips(buttonTop));
    cmdCancel[frame]->setGeometry(Twips(width / 2 + 120), Twips(buttonTop), Twips(kButtonWidth), Twips(kButtonHeight));
    // The tab chain runs from the last box to OK, so a frame needs at least one row.
    setTabOrder(previous, cmdOK[frame]);
    setTabOrder(cmdOK[frame], cmdCancel[frame]);
    picadd[frame]->resize(Twips(width), Twips(buttonTop + kButtonHeight + 60));
    picadd[frame]->hide();
    setCancelButton(cmdCancel[frame]);
    connect(cmdOK[frame], &QPushButton::clicked, this, &frmPrint::cmdOk_Click);
    connect(cmdCancel[frame], &QPushButton::clicked, this, [this] {
        m_resultPrint = m_resultSpell = false;
        reject();
    });
}

void frmPrint::Display(int helpid, int nnumber, const QString& sStartDate, const QString& sStartTime,
                       const QString& sEndDate, const QString& sEndTime) {
    // The mode must be stored before Form_Load, which picks the frame and the proposals by it. The
    // period members begin as the arguments and are replaced when OK is clicked.
    setHelpId(helpid);
    m_mode = nnumber;
    m_startDate = sStartDate;
    m_startTime = sStartTime;
    m_endDate = sEndDate;
    m_endTime = sEndTime;
    Guarded("Print - Form_Load", [&] { Form_Load(sStartDate, sStartTime, sEndDate, sEndTime); });
    exec();
}

void frmPrint::Form_Load(const QString& sStartDate, const QString& sStartTime, const QString& sEndDate,
                         const QString& sEndTime) {
    for (int i = 0; i < 16; i += 2)
        SetDateMask(txtAdd1[i]);
    m_resultPrint = m_resultSpell = false;
    // Lets the next activation of the window put the focus in the first box, once.
    m_firstActivation = true;
    const int f = frame();
    const int width = m_mode <= DeskJournalPrint ? 4600 : 3695;
    QFrame* shown = picadd[f];
    // The window follows the frame when long captions have widened it, leaving 100 twips at either
    // side.
    const int windowWidth = std::max(Twips(width), shown->width() + Twips(200));
    shown->move((windowWidth - shown->width()) / 2, Twips(100));
    setFixedSize(windowWidth, shown->height() + Twips(600));
    // Relies on the order of the modes: the print modes come up to LeavePrint and the spell check
    // modes after it. cmdOk_Click tells them apart the same way.
    setWindowTitle(m_mode <= LeavePrint ? "Print" : "Spell Check");
    // The constructor named a cancel button per frame in turn, so the one of the visible frame has
    // to be set here.
    setCancelButton(cmdCancel[f]);
    CenterForm(this);

    const QDate today = Clock::today();
    QString startDate, startTime, endDate, endTime;
    // Leave ignores the dates passed in and proposes a week either side of today: on the 15th, the
    // 8th to the 22nd.
    if (m_mode == LeavePrint) {
        startDate = FormatNew(today.addDays(-7).toString(Qt::ISODate), gDateFormat);
        endDate = FormatNew(today.addDays(7).toString(Qt::ISODate), gDateFormat);
        startTime = "000000";
        endTime = "235959";
    } else {
        // The desk journal proposes yesterday and the other modes today, both as whole days; a
        // value passed in takes precedence over its proposal.
        const QDate day = m_mode == DeskJournalPrint || m_mode == DeskJournalSpell ? today.addDays(-1) : today;
        const QString proposed = FormatNew(day.toString(Qt::ISODate), gDateFormat);
        startDate = sStartDate.isEmpty() ? proposed : FormatNew(sStartDate, gDateFormat);
        endDate = sEndDate.isEmpty() ? proposed : FormatNew(sEndDate, gDateFormat);
        startTime = sStartTime.isEmpty() ? "000000" : TimeDigits(sStartTime);
        endTime = sEndTime.isEmpty() ? "235959" : TimeDigits(sEndTime);
    }
    QLineEdit* const* boxes = &txtAdd1[4 * f];
    boxes[0]->setText(startDate);
    boxes[1]->setText(startTime);
    boxes[2]->setText(endDate);
    boxes[3]->setText(endTime);
    if (m_mode == DeskJournalPrint) {
        // The status code row appears only when gDJCode is on. Caption and box are switched
        // together.
        lblPrint[15]->setVisible(gDJCode);
        txtPrint[2]->setVisible(gDJCode);
    }
    shown->show();
    boxes[0]->setFocus();
}

bool frmPrint::event(QEvent* event) {
    // Later activations, such as the return from another window, leave the focus where the user
    // had it.
    if (event->type() == QEvent::WindowActivate && m_firstActivation) {
        m_firstActivation = false;
        Guarded("Print - Form_Activate", [this] { txtAdd1[4 * frame()]->setFocus(Qt::ActiveWindowFocusReason); });
    }
    return ProgramDialog::event(event);
}

void frmPrint::cmdOk_Click() {
    // A box that fails its check keeps the dialog open, before any result is changed.
    if (!FieldCheck::Passes(this))
        return;
    Guarded("Print - cmdOk_Click", [this] {
        HourglassOn();
        QLineEdit* const* boxes = &txtAdd1[4 * frame()];
        m_startDate = DateResult(boxes[0]);
        m_startTime = TimeResult(boxes[1]);
        m_endDate = DateResult(boxes[2]);
        m_endTime = TimeResult(boxes[3]);
        // The order is checked for the desk journal print only, and only when both dates are
        // given, since an empty date makes no moment to compare.
        if (m_mode == DeskJournalPrint && !m_startDate.isEmpty() && !m_endDate.isEmpty() &&
            Moment(m_endDate, m_endTime, true) < Moment(m_startDate, m_startTime, false)) {
            // The hourglass goes before the message, so that the user answers it with a normal
            // pointer. The return then leaves the dialog open at the end date.
            HourglassOff();
            frmMsgBox box(this);
            box.Display("The period ends before it starts. Enter an end after the start.", "Print", 0, false, false,
                        false, false);
            boxes[2]->setFocus();
            return;
        }
        if (m_mode == CommLogPrint) {
            m_clTo = txtPrint[0]->text();
            m_clFrom = txtPrint[1]->text();
        } else if (m_mode == DeskJournalPrint) {
            m_djCode = txtPrint[2]->text();
        }
        // Exactly one of the two flags is true after OK and neither after Cancel, so they also
        // tell how the dialog was closed.
        m_resultPrint = m_mode <= LeavePrint;
        m_resultSpell = !m_resultPrint;
        accept();
    });
}
