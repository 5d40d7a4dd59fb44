/*
 * Builds the whole About box in its constructor: the icon, a frame of bold text lines and the OK
 * button. Sizes follow from one another, so the order counts: the labels are measured first, the
 * frame is widened to hold them, the button is placed from the frame and the dialog is sized from
 * the button. The version line stays empty until the box is shown, and the lines are then centred
 * again.
 */
#include "core/ui/frmAbout.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/picturebutton.h"
#include "core/ui/programicon.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QFrame>
#include <QLabel>

frmAbout::frmAbout(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("About " + kProgramTitle);
    setResetsHelpOnClose(true);
    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->setGeometry(Twips(240), Twips(240), 32, 32);
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Twips(960), 0, Twips(5775), Twips(3255));
    const QStringList texts = {"V*O*R*N*A for Windows",
                               "",
                               "This program and its documentation are protected by copyright.",
                               "All rights reserved.",
                               "Support: vorna-support@example.org",
                               "Telephone: (000) 000-0000",
                               "Web: www.example.org/vorna"};
    // Tops in twips, one for each entry of texts; the loop runs over texts and uses the same index
    // here, so both lists must keep the same length. From index 4 on, the lines are indented
    // instead of centred.
    const int tops[] = {480, 720, 1200, 1440, 2280, 2542, 2805};
    QFont font;
    font.setPointSizeF(9.75);
    font.setBold(true);
    for (int i = 0; i < texts.size(); ++i) {
        auto* l = new QLabel(texts[i], Frame1);
        l->setObjectName(QString("label1_%1").arg(i));
        l->setFont(font);
        l->adjustSize();
        l->move(i >= 4 ? Twips(1800) : 0, Twips(tops[i]));
        label1.append(l);
    }
    // The frame is as wide as its longest line needs; the button stands beside it.
    int frameWidth = Twips(5775);
    for (int i = 0; i < label1.size(); ++i)
        frameWidth = std::max(frameWidth, label1[i]->width() + (i >= 4 ? Twips(1800) : 0) + 2 * Twips(120));
    Frame1->resize(frameWidth, Frame1->height());
    auto* cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    // QRect::right() is the last pixel inside the rectangle, hence the 1 added before the gap.
    cmdOK->setGeometry(Frame1->geometry().right() + 1 + Twips(225), Twips(240), Twips(885), Twips(420));
    resize(cmdOK->geometry().right() + 1 + Twips(165), Twips(3450));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    setCancelButton(cmdOK); // Esc closes the box too
    try {
        HourglassOff();
        CenterForm(this);
        centreLabels();
    } catch (...) {
        ReportError("About - Form_Load");
    }
}

void frmAbout::showEvent(QShowEvent* event) {
    label1[1]->setText("Version " + kVersion);
    // A label outside a layout keeps its size when its text changes, and centreLabels works from
    // the label's width, so this comes first.
    label1[1]->adjustSize();
    centreLabels();
    ProgramDialog::showEvent(event);
}

void frmAbout::resizeEvent(QResizeEvent* event) {
    ProgramDialog::resizeEvent(event);
    try {
        centreLabels();
    } catch (...) {
        ReportError("About - Form_Resize");
    }
}

void frmAbout::centreLabels() {
    // Frame1 is null until the constructor has made it; a call before that does nothing.
    if (!Frame1)
        return;
    for (int i = 0; i < 4 && i < label1.size(); ++i)
        label1[i]->move((Frame1->width() - label1[i]->width()) / 2, label1[i]->y());
}
