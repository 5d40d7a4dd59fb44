#pragma once
#include "print/PrintTarget.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// The preview's page picture as a print target: a widget that shows the page image drawn on it.
// Its scale (ScaleWidth by ScaleHeight) is set by the preview's layout after it sizes the widget;
// the image keeps the widget's size and is emptied whenever that changes.
class PictureTarget : public QWidget, public PrintTarget {
    Q_OBJECT
public:
    explicit PictureTarget(QWidget* parent = nullptr);

    bool IsPrinter() const override { return false; }
    double ScaleWidth() const override { return m_scaleWidth; }
    double ScaleHeight() const override { return m_scaleHeight; }
    void SetScale(double width, double height);
    // Empties the page.
    void Cls();
    const QImage& Image() const { return m_image; }

signals:
    void clicked();

protected:
    double PixelsPerUnit() const override;
    QPointF Origin() const override { return {}; }
    QPainter& BeginDrawing() override;
    void FinishDrawing() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FitImage();

    QImage m_image;
    QPainter m_painter;
    double m_scaleWidth = 1;
    double m_scaleHeight = 1;
};
