/*
 * Collects a page range and a copy count and hands them back through the shared gPrint variables.
 * The constructor builds the controls in twips, wires them and clears gPrintCopies. While the
 * dialog is open, the radio buttons switch the two range boxes on or off, and an event filter
 * lowers a range entry above gTotalPages once its box loses the focus. cmdOk_Click then reads the
 * boxes and closes the dialog. gTotalPages has to hold the report's page count before that, since
 * both the cap and the "All" range take it as the last page.
 */
#include "print/frmPrintSet.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "print/printstate.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// The numeric value of a box's trimmed text; an empty text counts as 0.
int BoxValue(const QLineEdit* box) {
    // Digits beyond the range of an int count as 0 too, because toInt returns 0 when it can't
    // convert.
    return box->text().trimmed().toInt();
}

} // namespace

frmPrintSet::frmPrintSet(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmPrintSet");
    setWindowTitle("Print");
    setHelpId(gPrintHelpID);
    setResetsHelpOnClose(true);
    resize(Twips(4335), Twips(3000));
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);

    auto* fraRange = new QGroupBox("Range", this);
    fraRange->setObjectName("fraRange");
    fraRange->setFont(bold);
    fraRange->setGeometry(Twips(240), Twips(120), Twips(3855), Twips(1215));
    optAll = new QRadioButton("All", fraRange);
    optAll->setObjectName("optAll");
    optAll->setGeometry(Twips(240), Twips(300), Twips(1095), Twips(255));
    optPages = new QRadioButton("Pages", fraRange);
    optPages->setObjectName("optPages");
    optPages->setGeometry(Twips(240), Twips(780), Twips(1095), Twips(255));

    auto* frmCopy = new QGroupBox("Copies", this);
    frmCopy->setObjectName("frmCopy");
    frmCopy->setFont(bold);
    frmCopy->setGeometry(Twips(240), Twips(1440), Twips(3855), Twips(735));

    // The four arrays run in parallel: index 0 is the first page, 1 the last page and 2 the
    // copies. EnableRange, eventFilter and cmdOk_Click rely on this order. Positions are relative
    // to the owning group box.
    const QString captions[3] = {"from:", "to:", "Number of copies:"};
    QWidget* owners[3] = {fraRange, fraRange, frmCopy};
    const QRect labelRects[3] = {{1440, 780, 585, 255}, {2520, 780, 375, 255}, {240, 330, 2175, 255}};
    const QRect boxRects[3] = {{2040, 720, 435, 315}, {2940, 720, 435, 315}, {2640, 300, 435, 315}};
    // The pattern admits no sign, so typed text can't give BoxValue a negative number. It does
    // admit an empty box, which the readers have to handle.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    for (int i = 0; i < 3; ++i) {
        lblPrint[i] = new QLabel(captions[i], owners[i]);
        lblPrint[i]->setObjectName(QString("lblPrint%1").arg(i));
        const QRect l = labelRects[i], b = boxRects[i];
        lblPrint[i]->setGeometry(Twips(l.x()), Twips(l.y()), Twips(l.width()), Twips(l.height()));
        txtPrint[i] = new QLineEdit(owners[i]);
        txtPrint[i]->setObjectName(QString("txtPrint%1").arg(i));
        txtPrint[i]->setGeometry(Twips(b.x()), Twips(b.y()), Twips(b.width()), Twips(b.height()));
        txtPrint[i]->setValidator(digits);
        txtPrint[i]->installEventFilter(this);
        // Moving the focus on also sends a FocusOut, so Enter in a range box applies the page cap
        // as a click elsewhere would.
        connect(txtPrint[i], &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    // Two digits limit the copies to 99; 0 can still be entered.
    txtPrint[2]->setMaxLength(2);

    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(720), Twips(2340), Twips(1095), Twips(435));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(2520), Twips(2340), Twips(1095), Twips(435));
    setCancelButton(cmdCancel);

    connect(optAll, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            EnableRange(false);
    });
    // The boxes must be enabled before setFocus, because a disabled widget doesn't take the focus.
    connect(optPages, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            EnableRange(true);
            txtPrint[0]->setFocus();
        }
    });
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { Guarded("PrintSet - cmdOk_Click", [this] { cmdOk_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        gPrintCopies = 0;
        reject();
    });

    txtPrint[0]->setText("1");
    txtPrint[2]->setText("1");
    optAll->setChecked(true);
    EnableRange(false);
    // Clearing the count on construction covers closing the window without either button.
    gPrintCopies = 0;
    CenterForm(this);
}

void frmPrintSet::EnableRange(bool on) {
    for (int i = 0; i < 2; ++i) {
        lblPrint[i]->setEnabled(on);
        txtPrint[i]->setEnabled(on);
    }
}

// Watches without consuming: the event still goes on to the base class. The copies box has the
// filter installed as well, but only boxes 0 and 1 are compared, since a page cap means nothing
// for copies.
bool frmPrintSet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 2; ++i) {
            if (watched == txtPrint[i])
                Guarded("PrintSet - txtprint_LostFocus", [&] { txtprint_LostFocus(txtPrint[i]); });
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

// Only the upper bound is applied. With 5 pages, "9" becomes "5", while "0" or an empty box stays
// as it is.
void frmPrintSet::txtprint_LostFocus(QLineEdit* box) {
    if (BoxValue(box) > gTotalPages)
        box->setText(QString::number(gTotalPages));
}

// With 12 pages, "3" in the first box and nothing in the second give the range 3 to 12. The
// variables are set before accept, so they are ready when the dialog closes.
void frmPrintSet::cmdOk_Click() {
    if (optAll->isChecked()) {
        gPrintFrom = 1;
        gPrintTo = gTotalPages;
    } else {
        gPrintFrom = BoxValue(txtPrint[0]);
        // An empty to box prints through the last page rather than nothing.
        gPrintTo = txtPrint[1]->text().trimmed().isEmpty() ? gTotalPages : BoxValue(txtPrint[1]);
    }
    gPrintCopies = BoxValue(txtPrint[2]);
    accept();
}
