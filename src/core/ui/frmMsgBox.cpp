/*
 * Shows a message with one to four buttons and records which was pressed. Display stores its
 * arguments, Form_Load sets the texts, measures them and places the controls, and exec then waits
 * for the answer. ComputeLayout does the arithmetic in twips, while the widgets are measured and
 * placed in pixels, so Form_Load converts on the way in and out. gMsgBoxShown is true from
 * Form_Load until the box has closed.
 */
#include "core/ui/frmMsgBox.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/help.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QFrame>
#include <QLabel>

namespace {
// The sizes here are in twips and go through Twips() before they reach a widget.
constexpr int kButtonWidth = 945;
constexpr int kButtonHeight = 435;
constexpr int kHelpWidth = 885;
constexpr int kHelpHeight = 420;
constexpr int kGap = 200;
constexpr int kWrapWidth = 1815;
} // namespace

frmMsgBox::frmMsgBox(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmMsgBox");
    setWindowTitle(kProgramTitle);
    picadd = new QFrame(this);
    picadd->setObjectName("picadd");
    picadd->setFrameShape(QFrame::Panel);
    picadd->setFrameShadow(QFrame::Raised);
    lblmsg = new QLabel(picadd);
    lblmsg->setObjectName("lblmsg");
    QFont font = lblmsg->font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    lblmsg->setFont(font);
    cmdCancel = MakePictureButton(picadd, "cmdCancel", ButtonFace::Cancel);
    cmdOK = MakePictureButton(picadd, "cmdOK", ButtonFace::OK);
    cmdNo = MakePictureButton(picadd, "cmdNo", ButtonFace::No);
    cmdHelp = MakePictureButton(picadd, "cmdHelp", ButtonFace::Help);
    for (auto* b : {cmdOK, cmdCancel, cmdNo})
        b->resize(Twips(kButtonWidth), Twips(kButtonHeight));
    cmdHelp->resize(Twips(kHelpWidth), Twips(kHelpHeight));
    cmdCancel->hide();
    cmdNo->hide();
    cmdHelp->hide();
    setTabOrder(cmdCancel, cmdOK);
    setTabOrder(cmdOK, cmdNo);
    setTabOrder(cmdNo, cmdHelp);
    setCancelButton(cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, [this] { answer(true, false); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { answer(true, true); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { answer(false, false); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        SetHelpID(helpId());
        ShowHelpTopic(helpId());
    });
}

frmMsgBox::~frmMsgBox() {
    // Display clears the flag after exec; clearing it here too covers a Display left early by an
    // exception.
    gMsgBoxShown = false;
}

// OK gives true and false, No gives true and true, Cancel gives false and false. All three end in
// accept(), so the dialog's result code does not tell them apart and callers must read the stored
// values. In a box of just Yes and No, the No is cmdCancel and so gives a false message, not the
// "no" flag.
void frmMsgBox::answer(bool message, bool no) {
    m_returnMessage = message;
    m_returnNo = no;
    accept();
}

void frmMsgBox::Display(const QString& smessage, const QString& sTitle, int helpid, bool bcancel, bool byes,
                        bool b3buttons, bool bhelp) {
    m_message = smessage;
    m_title = sTitle;
    setHelpId(helpid);
    m_cancel = bcancel;
    m_yes = byes;
    m_three = b3buttons;
    m_help = bhelp;
    // Must come before exec: it reads the members set above and lays out the box for them.
    Form_Load();
    exec();
    gMsgBoxShown = false;
}

frmMsgBox::Layout frmMsgBox::ComputeLayout(int labelWidth, int labelHeight, bool bcancel, bool b3buttons, bool bhelp,
                                           int buttonWidth) {
    Layout l{};
    l.labelWidth = labelWidth;
    l.labelHeight = labelHeight;
    const int w = buttonWidth;
    // The frame holds the row of buttons too, as it holds the message: 240 twips either side.
    const int shown = 1 + (bcancel ? 1 : 0) + (b3buttons ? 1 : 0) + (bhelp ? 1 : 0);
    // Two buttons of 945 need 2 * 945 + 200 + 480 = 2570 twips and a message of 1200 needs 1680,
    // so the minimum of 2700 wins.
    l.frameWidth = std::max({labelWidth + 480, shown * w + (shown - 1) * kGap + 480, 2700});
    l.frameHeight = kButtonHeight + labelHeight + 720;
    // There are 240 twips above the message, below it and below the buttons, which make up the 720
    // in the frame's height. A message 200 high puts the buttons at 680; they end at 1115, and the
    // frame at 1355.
    l.buttonTop = 240 + labelHeight + 240;
    // The left edge of a centred row of n buttons: in a frame of 2700, two of 945 start at (2700 -
    // 2090) / 2 = 305. place then sets the second at 305 + 200 + 945 = 1450, which leaves 305 on
    // the right as well.
    auto group = [&](int n) { return (l.frameWidth - (n * w + (n - 1) * kGap)) / 2; };
    auto place = [&](int n, std::initializer_list<int*> buttons) {
        int left = group(n);
        for (int* b : buttons) {
            *b = left;
            left += kGap + w;
        }
    };
    // -1 marks a button that gets no place; the order inside each place call is the order from
    // left to right.
    l.cancelLeft = l.noLeft = l.helpLeft = -1;
    if (bcancel && !b3buttons && bhelp)
        place(3, {&l.okLeft, &l.cancelLeft, &l.helpLeft});
    else if (bcancel && !b3buttons)
        place(2, {&l.okLeft, &l.cancelLeft});
    else if (bcancel && b3buttons)
        place(3, {&l.okLeft, &l.noLeft, &l.cancelLeft});
    else if (!b3buttons)
        l.okLeft = (l.frameWidth - w) / 2;
    else if (bhelp)
        place(3, {&l.okLeft, &l.noLeft, &l.helpLeft});
    else
        place(2, {&l.okLeft, &l.noLeft});
    // The chain above has centred OK as if it stood alone; with Help beside it, both are placed
    // again as a pair.
    if (bhelp && !bcancel && !b3buttons)
        place(2, {&l.okLeft, &l.helpLeft});
    // The 120 is the frame's own offset in the dialog. Form_Load takes it off again, because the
    // label is a child of the frame.
    l.labelLeft = (l.frameWidth - labelWidth) / 2 + 120;
    l.boxWidth = l.frameWidth + 280;
    l.boxHeight = l.frameHeight + 500;
    return l;
}

void frmMsgBox::Form_Load() {
    try {
        HourglassOff();
        gMsgBoxShown = true;
        lblmsg->setText(m_message);
        if (!m_title.isEmpty())
            setWindowTitle(m_title);
        if (m_yes) {
            SetButtonFace(cmdOK, ButtonFace::Yes);
            // With two buttons, Cancel takes the face of No. With three, cmdNo is shown for that
            // answer and Cancel keeps its own face.
            if (!m_three)
                SetButtonFace(cmdCancel, ButtonFace::No);
        }
        // The length counts the leading gCrLf too: at 40 characters such a message wraps, at 39 it
        // does not. Any other message keeps its own line breaks and is as wide as its longest
        // line.
        const bool wrap = m_message.startsWith(gCrLf) && m_message.size() > 39;
        lblmsg->setWordWrap(wrap);
        const QFontMetrics fm(lblmsg->font());
        QSize px;
        if (wrap) {
            const QRect r = fm.boundingRect(QRect(0, 0, Twips(kWrapWidth), 100000), Qt::TextWordWrap, m_message);
            // The width stays fixed at the wrap width, and only the height comes from the measured
            // text.
            px = QSize(Twips(kWrapWidth), r.height());
        } else {
            px = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, m_message).size();
        }
        // Every button as wide as the widest word needs, and no narrower than designed.
        int buttonWidth = kButtonWidth;
        for (QPushButton* b : {cmdOK, cmdCancel, cmdNo, cmdHelp})
            buttonWidth = std::max(buttonWidth, ToTwips(b->minimumWidth()));
        for (QPushButton* b : {cmdOK, cmdCancel, cmdNo})
            b->resize(Twips(buttonWidth), Twips(kButtonHeight));
        cmdHelp->resize(std::max(Twips(kHelpWidth), cmdHelp->minimumWidth()), Twips(kHelpHeight));
        const Layout l =
            ComputeLayout(ToTwips(px.width()), ToTwips(px.height()), m_cancel, m_three, m_help, buttonWidth);
        lblmsg->setGeometry(Twips(l.labelLeft - 120), Twips(240), px.width(), px.height());
        cmdOK->move(Twips(l.okLeft), Twips(l.buttonTop));
        cmdCancel->setVisible(m_cancel);
        cmdNo->setVisible(m_three);
        cmdHelp->setVisible(m_help);
        if (m_cancel)
            cmdCancel->move(Twips(l.cancelLeft), Twips(l.buttonTop));
        if (m_three)
            cmdNo->move(Twips(l.noLeft), Twips(l.buttonTop));
        if (m_help && l.helpLeft >= 0)
            cmdHelp->move(Twips(l.helpLeft), Twips(l.buttonTop));
        picadd->setGeometry(Twips(120), 0, Twips(l.frameWidth), Twips(l.frameHeight));
        resize(Twips(l.boxWidth), Twips(l.boxHeight));
        CenterForm(this);
        // The focus starts on the first shown button of the tab order.
        for (QPushButton* b : {cmdCancel, cmdOK, cmdNo, cmdHelp}) {
            // isHidden and not isVisible: the dialog is not on the screen yet, so isVisible would
            // be false for every button. With Cancel first, a box of Yes and No starts on No.
            if (!b->isHidden()) {
                b->setFocus();
                break;
            }
        }
    } catch (...) {
        // Display goes on to exec after this, with whatever part of the layout was done.
        ReportError("MsgBox - Form_Load");
    }
}
