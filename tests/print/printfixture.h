#pragma once
#include "support/pdftext.h"
#include "support/programfolder.h"

#include "print/PrintTarget.h"
#include "print/printstate.h"

#include <QImage>
#include <QPainter>
#include <vector>

// A print target that records what is printed on it: texts with their top left corner and font,
// lines and circles drawn on a small image. It stands for the printer (scale 1 in millimetres) or
// for a page picture of any scale.
class RecordingTarget : public PrintTarget {
public:
    struct Text {
        double x, y;
        QString text;
        bool underline;
        double size;
    };
    explicit RecordingTarget(bool printer = true, double width = kPrintableWidth, double height = kPrintableHeight)
        : m_printer(printer), m_width(width), m_height(height) {}

    bool IsPrinter() const override { return m_printer; }
    double ScaleWidth() const override { return m_width; }
    double ScaleHeight() const override { return m_height; }
    std::vector<Text> texts;
    QStringList printed() const;

protected:
    double PixelsPerUnit() const override { return 1; }
    QPointF Origin() const override { return {}; }
    QPainter& BeginDrawing() override;
    void FinishDrawing() override { m_painter.end(); }
    void DrawText(double x, double y, const QString& text) override {
        texts.push_back({x, y, text, FontUnderline, FontSize});
    }

private:
    bool m_printer;
    double m_width, m_height;
    QImage m_image{4, 4, QImage::Format_RGB32};
    QPainter m_painter;
};

// The fixture of print tests: a program folder, the print state as the preview leaves it when it
// loads, the printer portrait and writing to a PDF file of the folder, and no print target.
class PrintTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString pdfPath() const { return folder->file("out.pdf"); }
};
