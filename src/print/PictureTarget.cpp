#include "print/PictureTarget.h"

#include <QMouseEvent>
#include <QPaintEvent>

PictureTarget::PictureTarget(QWidget* parent) : QWidget(parent) {
    InstallFontSubstitutes();
    setObjectName("picPrint");
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

// In the widget's own pixels: the painter maps them to the picture's finer ones on a scaled display.
double PictureTarget::PixelsPerUnit() const {
    return m_scaleWidth > 0 ? m_image.width() / m_image.devicePixelRatio() / m_scaleWidth : 1;
}

void PictureTarget::SetScale(double width, double height) {
    m_scaleWidth = width;
    m_scaleHeight = height;
    FitImage();
}

// The picture has a pixel of its own for each pixel of the display, so that a scaled display
// shows it sharp.
void PictureTarget::FitImage() {
    const double ratio = devicePixelRatioF();
    const QSize wanted = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    if (m_image.size() != wanted || m_image.devicePixelRatio() != ratio) {
        m_image = QImage(wanted, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        // Text is laid out at the printer's resolution and scaled to the picture.
        const int dotsPerMeter = int(kTextDpi / 0.0254 + 0.5);
        m_image.setDotsPerMeterX(dotsPerMeter);
        m_image.setDotsPerMeterY(dotsPerMeter);
        Cls();
    }
}

void PictureTarget::Cls() {
    m_image.fill(Qt::white);
    CurrentX = CurrentY = 0;
    update();
}

QPainter& PictureTarget::BeginDrawing() {
    m_painter.begin(&m_image);
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    return m_painter;
}

void PictureTarget::FinishDrawing() {
    m_painter.end();
    update();
}

void PictureTarget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawImage(QPoint(0, 0), m_image);
}

void PictureTarget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitImage();
}

void PictureTarget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
