/*
 * Turns text, lines, ellipses and pictures given in surface units into QPainter calls; the surface
 * supplies scale, origin and painter through virtual methods. Text is measured on one hidden PDF
 * device at kTextDpi and scaled when drawn, so its measured size does not depend on the surface.
 * The methods that paint call BeginDrawing before ToDevice, since starting a page may change the
 * origin, and end with FinishDrawing.
 */
#include "print/PrintTarget.h"
#include "print/textwrap.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The reference that all text is measured on: a PDF device of the printer's resolution.
constexpr double kReferencePixelsPerMm = kTextDpi / 25.4;

// Keeps one metrics object per font key for the life of the program. The result refers into the
// hash, so use it before asking for another font's metrics: an insertion may move the entries.
const QFontMetricsF& ReferenceMetrics(const QFont& font) {
    static QBuffer sink;
    static QPdfWriter* reference = [] {
        auto* writer = new QPdfWriter(&sink);
        writer->setResolution(kTextDpi);
        return writer;
    }();
    static QHash<QString, QFontMetricsF> cache;
    const QString key = font.key();
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QFontMetricsF(font, reference));
    return *it;
}

} // namespace

void InstallFontSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitution("Arial", "Liberation Sans");
        QFont::insertSubstitution("Times New Roman", "Liberation Serif");
        QFont::insertSubstitution("Courier New", "Liberation Mono");
        return true;
    }();
    (void)installed;
}

QFont PrintTarget::CurrentFont() const {
    InstallFontSubstitutes();
    QFont font(FontName);
    // Qt does not accept a point size of 0 or less, so such a size becomes 1 point.
    font.setPointSizeF(FontSize > 0 ? FontSize : 1);
    font.setBold(FontBold);
    font.setItalic(FontItalic);
    font.setUnderline(FontUnderline);
    // Without kerning and hinting the glyph advances scale evenly, which keeps widths measured at
    // 600 dpi valid on a surface of another scale.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double PrintTarget::TextWidth(const QString& text) const {
    const QFontMetricsF& metrics = ReferenceMetrics(CurrentFont());
    double widest = 0;
    for (const QString& line : TextLines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // From reference pixels back to millimetres: an advance of 600 pixels is 600 / (600 / 25.4) =
    // 25.4 mm.
    return widest / kReferencePixelsPerMm;
}

double PrintTarget::TextHeight(const QString& text) const {
    return TextLines(text).size() * ReferenceMetrics(CurrentFont()).height() / kReferencePixelsPerMm;
}

QPointF PrintTarget::ToDevice(double x, double y) const {
    const double k = PixelsPerUnit();
    return Origin() + QPointF(x * k, y * k);
}

void PrintTarget::Print(const QString& text) {
    DrawText(CurrentX, CurrentY, text);
    CurrentX = 0;
    CurrentY += TextHeight(text);
}

void PrintTarget::PrintTurned(const QString& text, int escapement) {
    // Qt's positive angles turn clockwise and the escapement's anticlockwise, so -900 becomes 90
    // degrees.
    DrawTurnedText(CurrentX, CurrentY, text, -escapement / 10.0);
}

int PrintTarget::SetBkMode(int mode) {
    const int before = m_bkMode;
    m_bkMode = mode;
    return before;
}

void PrintTarget::DrawText(double x, double y, const QString& text) {
    DrawTurnedText(x, y, text, 0);
}

void PrintTarget::DrawTurnedText(double x, double y, const QString& text, double angle) {
    const QFont font = CurrentFont();
    // Qt places text by its baseline, which lies the font's ascent below the top of the cell.
    const double ascent = ReferenceMetrics(font).ascent();
    // The device lays the text out at kTextDpi; the painter scales that to the surface.
    const double scale = PixelsPerUnit() / kReferencePixelsPerMm;
    QPainter& painter = BeginDrawing();
    painter.save();
    painter.setBackgroundMode(m_bkMode == OpaqueText ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(Qt::white);
    // The origin moves to the text's corner first, so that the turn and the scaling are about that
    // corner. After the scaling one unit is a reference pixel, the unit that the ascent is in.
    painter.translate(ToDevice(x, y));
    painter.rotate(angle);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(ForeColor);
    painter.drawText(QPointF(0, ascent), text);
    painter.restore();
    FinishDrawing();
}

void PrintTarget::Line(double x1, double y1, double x2, double y2, std::optional<QColor> color, Box box) {
    const QColor ink = color.value_or(ForeColor);
    QPainter& painter = BeginDrawing();
    const Qt::PenStyle style = DrawStyle == DottedLine ? Qt::DotLine : Qt::SolidLine;
    // The painter is not scaled here, so DrawWidth stays a width in device pixels.
    painter.setPen(QPen(ink, DrawWidth, style, Qt::SquareCap, Qt::MiterJoin));
    const QPointF a = ToDevice(x1, y1), b = ToDevice(x2, y2);
    if (box == Box::None) {
        painter.drawLine(a, b);
    } else {
        painter.setBrush(box == Box::Filled ? QBrush(ink) : QBrush(Qt::NoBrush));
        // The corners may come in any order; normalized() keeps the width and height from being
        // negative.
        painter.drawRect(QRectF(a, b).normalized());
    }
    FinishDrawing();
}

void PrintTarget::Circle(double x, double y, double radius, QColor color, double aspect) {
    // With radius 10, an aspect of 0.5 gives half-axes of 10 across and 5 down, and an aspect of 2
    // gives 5 across and 10 down.
    double rx = radius, ry = radius;
    if (aspect < 1)
        ry = radius * aspect;
    else if (aspect > 1)
        rx = radius / aspect;
    const double k = PixelsPerUnit();
    QPainter& painter = BeginDrawing();
    painter.setPen(QPen(color, DrawWidth));
    painter.setBrush(FillStyle == Solid ? QBrush(FillColor) : QBrush(Qt::NoBrush));
    painter.drawEllipse(ToDevice(x, y), rx * k, ry * k);
    FinishDrawing();
}

void PrintTarget::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
    QPainter& painter = BeginDrawing();
    // Saving and restoring keeps the smoothing hint from reaching later drawings.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(ToDevice(x, y), ToDevice(x + width, y + height)), picture);
    painter.restore();
    FinishDrawing();
}
