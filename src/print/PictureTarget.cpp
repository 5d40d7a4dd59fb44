#include "print/PictureTarget.h"

#include <QMouseEvent>
#include <QPaintEvent>

PictureTarget::PictureTarget(QWidget* parent) : QWidget(parent) {
    InstallFontSubstitutes();
    setObjectName("picPrint");
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

double PictureTarget::PixelsPerUnit() const {
    return m_scaleWidth > 0 ? m_image.width() / m_scaleWidth : 1;
}

void PictureTarget::SetScale(double width, double height) {
    m_scaleWidth = width;
    m_scaleHeight = height;
    FitImage();
}

void PictureTarget::FitImage() {
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_image.size() != wanted) {
        m_image = QImage(wanted, QImage::Format_RGB32);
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
    painter.drawImage(event->rect(), m_image, event->rect());
}

void PictureTarget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitImage();
}

void PictureTarget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
