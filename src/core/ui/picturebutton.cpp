/*
 * Draws 16 by 16 emblems in code, pairs each with a fixed word and puts both on a push button.
 * MakePictureButton creates the button and passes it to SetButtonFace, which sets icon and text
 * and ends with FitPictureButton. That order matters, because the minimum size is measured from
 * the icon, text and font the button has at that moment.
 */
#include "core/ui/picturebutton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

QIcon Emblem(ButtonFace face) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor purple(128, 0, 128);
    switch (face) {
    case ButtonFace::OK:
    case ButtonFace::Yes: {
        // The round caps reach 1.5 pixels past the end points, so the points stay at least 2
        // pixels from the edge of the pixmap.
        p.setPen(QPen(purple, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(2, 9);
        tick.lineTo(6, 13);
        tick.lineTo(14, 3);
        p.drawPath(tick);
        break;
    }
    case ButtonFace::Cancel:
    case ButtonFace::No:
        p.setPen(QPen(purple, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    case ButtonFace::Help: {
        p.setPen(QPen(QColor(230, 190, 0), 1));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "?");
        break;
    }
    case ButtonFace::Print:
        // a printer: its body, the sheet coming out on top and the paper tray below
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(Qt::lightGray);
        // Drawn after the sheet and before the tray: the body covers the sheet's lower edge at y =
        // 6, and the tray, starting at y = 10, covers part of the body.
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
        break;
    }
    return QIcon(pm);
}

QString Word(ButtonFace face) {
    switch (face) {
    case ButtonFace::OK:
        return "OK";
    case ButtonFace::Cancel:
        return "Cancel";
    case ButtonFace::No:
        return "No";
    case ButtonFace::Yes:
        return "Yes";
    case ButtonFace::Help:
        return "Help";
    case ButtonFace::Print:
        return "Print";
    }
    // The switch names every face, so only a value outside the enum gets here.
    return {};
}

} // namespace

void SetButtonFace(QPushButton* button, ButtonFace face) {
    button->setIcon(Emblem(face));
    button->setText(Word(face));
    FitPictureButton(button);
}

void FitPictureButton(QPushButton* button) {
    const QFontMetrics metrics(button->font());
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // The "&" that marks a shortcut letter takes no room on the button, so it is dropped before
    // measuring.
    const int word = metrics.horizontalAdvance(QString(button->text()).remove('&'));
    // Without an icon the size is QSize(), -1 by -1, so the test on its width leaves out the gap.
    const QSize emblem = button->icon().isNull() ? QSize() : button->iconSize();
    const int gap = word > 0 && emblem.width() > 0 ? 4 : 0;
    // With a 16 by 16 emblem, a word 40 wide, a font 14 high and a frame of 2, the minimum is 16 +
    // 4 + 40 + 4 + 6 = 70 by 16 + 4 + 2 = 22.
    button->setMinimumSize(emblem.width() + gap + word + 2 * frame + 6,
                           std::max(emblem.height(), metrics.height()) + 2 * frame + 2);
}

QPushButton* MakePictureButton(QWidget* parent, const QString& objectName, ButtonFace face) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    // A push button in a dialog is auto-default unless told otherwise, and Enter would then press
    // it.
    button->setAutoDefault(false);
    button->setDefault(false);
    SetButtonFace(button, face);
    return button;
}
