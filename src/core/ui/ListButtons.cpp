/*
 * Builds the push buttons of a list window's column and paints their pictures. FaceOf holds the
 * object name and the marked word of each button, and ListButtonEmblem draws its picture.
 * MakeListButton joins the two on a new button and gives it the column's common width. No state is
 * kept between calls, so each button gets a freshly drawn emblem.
 */
#include "core/ui/ListButtons.h"
#include "core/ui/listbutton.h"
#include "core/ui/picturebutton.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

struct Face {
    const char* name;
    const char* word; // "&" before the underlined key letter
};

// Exit leaves the switch by its break and takes the return at the end, so that the function
// returns a face on every path. Without a default case a compiler can warn when a new ListButton
// has no entry.
Face FaceOf(ListButton button) {
    switch (button) {
    case ListButton::Add:
        return {"cmdAdd", "&Add"};
    case ListButton::Delete:
        return {"cmdDelete", "&Delete"};
    case ListButton::Edit:
        return {"cmdEdit", "&Edit"};
    case ListButton::Spell:
        // The mark is on the k because the plain letter C belongs to Close.
        return {"cmdSpell", "Chec&k"};
    case ListButton::Find:
        return {"cmdFind", "&Find"};
    case ListButton::Search:
        return {"cmdSearch", "&Search"};
    case ListButton::Print:
        return {"cmdPrint", "&Print"};
    case ListButton::Help:
        return {"cmdHelp", "&Help"};
    case ListButton::Exit:
        break;
    }
    return {"cmdExit", "&Close"};
}

} // namespace

QIcon ListButtonEmblem(ListButton button) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const auto pen = [&](QColor colour, double width) { p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap)); };
    switch (button) {
    case ListButton::Add:
        pen(QColor(0, 128, 0), 3);
        p.drawLine(8, 3, 8, 13);
        p.drawLine(3, 8, 13, 8);
        break;
    case ListButton::Delete:
        pen(Qt::darkGray, 1.5);
        p.drawLine(3, 4, 13, 4);
        p.drawRect(QRectF(4.5, 5.5, 7, 9));
        p.drawLine(7, 7, 7, 13);
        p.drawLine(9, 7, 9, 13);
        break;
    case ListButton::Edit:
        pen(QColor(200, 140, 0), 3);
        p.drawLine(4, 12, 12, 4);
        pen(Qt::black, 1);
        p.drawLine(2, 14, 4, 12);
        break;
    case ListButton::Spell: {
        QFont f = p.font();
        // A size in pixels keeps the lettering inside the fixed 16 by 16 square whatever the
        // screen's resolution; a point size would grow with it.
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        pen(Qt::blue, 1);
        p.drawText(QRect(0, 0, 16, 9), Qt::AlignCenter, "abc");
        pen(QColor(0, 128, 0), 2);
        p.drawLine(4, 12, 7, 15);
        p.drawLine(7, 15, 13, 9);
        break;
    }
    case ListButton::Find:
        pen(Qt::black, 1.5);
        p.drawEllipse(QPointF(4.5, 10), 3, 3);
        p.drawEllipse(QPointF(11.5, 10), 3, 3);
        p.drawLine(6, 5, 10, 5);
        break;
    case ListButton::Search:
        pen(Qt::black, 1.5);
        p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
        pen(Qt::black, 3);
        p.drawLine(10, 10, 14, 14);
        break;
    case ListButton::Print:
        // Painted from back to front: the body covers what lies under it, and the lower sheet
        // (10.5 to 14.5) is then laid over the body (6.5 to 12.5). With a pen of width 1, an edge
        // at 4.5 fills exactly pixel 4, which keeps the outline sharp under antialiasing.
        pen(Qt::black, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(Qt::lightGray);
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case ListButton::Help: {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        pen(QColor(230, 190, 0), 1);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "?");
        break;
    }
    case ListButton::Exit:
        pen(Qt::black, 1);
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        pen(Qt::red, 2);
        p.drawLine(9, 8, 15, 8);
        p.drawLine(12, 5, 15, 8);
        p.drawLine(12, 11, 15, 8);
        break;
    }
    return QIcon(pm);
}

QString ListButtonName(ListButton button) {
    return FaceOf(button).name;
}

// The parent owns the button. No click is connected here; that is left to the caller.
QPushButton* MakeListButton(QWidget* parent, ListButton button) {
    const Face face = FaceOf(button);
    auto* b = new QPushButton(parent);
    b->setObjectName(face.name);
    b->setIcon(ListButtonEmblem(button));
    // Every button of the column is as wide as the widest word of the column needs.
    int width = 0;
    // The button tries on all the words, also those its window does not use, so that windows with
    // different sets of buttons get equally wide columns.
    for (ListButton other : {ListButton::Add, ListButton::Delete, ListButton::Edit, ListButton::Spell, ListButton::Find,
                             ListButton::Search, ListButton::Print, ListButton::Help, ListButton::Exit}) {
        b->setText(FaceOf(other).word);
        FitPictureButton(b);
        width = std::max(width, b->minimumWidth());
    }
    // The loop leaves "&Close" on the button, so its own word has to be put back.
    b->setText(face.word);
    b->setMinimumWidth(width);
    // setText makes an Alt shortcut of the letter after "&", so the shortcut must be cleared after
    // the last setText.
    b->setShortcut(QKeySequence());
    b->setAutoDefault(false);
    SetListButtonEnabled(b, true);
    return b;
}
