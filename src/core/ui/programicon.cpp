/*
 * Draws one picture from its outlines at five pixel sizes, rather than scaling a bitmap, and
 * collects them in one icon.
 */
#include "core/ui/programicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QPixmap Shield(int side) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the coordinates lie on a 32 by 32 grid; at side 16 the scale is 0.5 and the 1.5
    // wide pen draws 0.75 pixels.
    p.scale(side / 32.0, side / 32.0);
    QPainterPath shield;
    shield.moveTo(16, 1.5);
    shield.lineTo(29, 6);
    shield.cubicTo(29, 18, 24, 26, 16, 30.5);
    shield.cubicTo(8, 26, 3, 18, 3, 6);
    shield.closeSubpath();
    p.setPen(QPen(QColor(200, 160, 40), 1.5));
    p.setBrush(QColor(0, 32, 96));
    p.drawPath(shield);
    QPolygonF star;
    // Ten corners 36 degrees apart, with radius 9 and 3.6 in turn; starting at -90 degrees puts
    // the first tip straight up, at (16, 6).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? 3.6 : 9;
        const double angle = qDegreesToRadians(-90 + 36 * i);
        star << QPointF(16 + radius * qCos(angle), 15 + radius * qSin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 60));
    p.drawPolygon(star);
    return pm;
}

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(Shield(side));
    return icon;
}
