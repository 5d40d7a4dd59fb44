#pragma once
#include "support/pdftext.h"
#include "support/programfolder.h"

#include "print/PrintTarget.h"
#include "print/printstate.h"

#include <QImage>
#include <QPainter>
#include <optional>
#include <vector>

// A print target that records what is printed on it: texts with their top left corner, font and
// turn, and circles; lines are drawn on a small image. It stands for the printer (scale 1 in
// millimetres) or for a page picture of any scale.
class RecordingTarget : public PrintTarget {
public:
    struct Text {
        double x, y;
        QString text;
        bool underline;
        double size;
        bool italic;
        QString font;
        bool bold;
        double angle; // clockwise degrees about the top left corner; 0 for level text
    };
    struct Round {
        double x, y, radius;
        QColor color;
        std::optional<QColor> fill; // none while the fill style is transparent
    };
    explicit RecordingTarget(bool printer = true, double width = kPrintableWidth, double height = kPrintableHeight)
        : m_printer(printer), m_width(width), m_height(height) {}

    bool IsPrinter() const override { return m_printer; }
    double ScaleWidth() const override { return m_width; }
    double ScaleHeight() const override { return m_height; }
    std::vector<Text> texts;
    std::vector<Round> circles;
    QStringList printed() const;

    void Circle(double x, double y, double radius, QColor color, double aspect = 1) override;

protected:
    double PixelsPerUnit() const override { return 1; }
    QPointF Origin() const override { return {}; }
    QPainter& BeginDrawing() override;
    void FinishDrawing() override { m_painter.end(); }
    void DrawText(double x, double y, const QString& text) override { DrawTurnedText(x, y, text, 0); }
    void DrawTurnedText(double x, double y, const QString& text, double angle) override {
        texts.push_back({x, y, text, FontUnderline, FontSize, FontItalic, FontName, FontBold, angle});
    }

private:
    bool m_printer;
    double m_width, m_height;
    QImage m_image{4, 4, QImage::Format_RGB32};
    QPainter m_painter;
};

// Answers the next question for the PDF file of a printout with that file.
void AnswerPdfFile(const QString& path);
// Acts on the print preview that opens next as a user does: Print, all pages and one copy, into
// that PDF file (removed first), then Close.
void PrintNextPreviewToPdf(const QString& path);

// The fixture of print tests: a program folder, the print state as the preview leaves it when it
// loads, the printer portrait and writing to a PDF file of the folder, and no print target.
class PrintTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString pdfPath() const { return folder->file("out.pdf"); }
};
