#pragma once
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <optional>

class QImage;
class QPainter;

// Text is laid out at the resolution of the printer, 600 dots an inch, on every surface.
inline constexpr int kTextDpi = 600;

// A surface that printed pages are drawn on: the preview's page picture or the printer. Both offer
// the same operations in the surface's own units (ScaleWidth by ScaleHeight; millimetres on the
// printer). Text is placed by the top of its cell, and measured and laid out at the printer's
// resolution on every surface, so that the preview shows the lines and pages of the paper; a font
// of n points is n/72 inch of the surface's units wherever it is drawn, so a surface scaled like
// the paper shows the paper. A surface's paint device has the resolution kTextDpi.
class PrintTarget {
public:
    enum class Box { None, Outline, Filled };
    enum FillStyles { Solid = 0, Transparent = 1 };
    enum DrawStyles { SolidLine = 0, DottedLine = 2 };
    // How text treats what lies under it: left showing, or painted over in white first.
    enum BackgroundModes { TransparentText = 1, OpaqueText = 2 };

    virtual ~PrintTarget() = default;
    virtual bool IsPrinter() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // The current position, the font, the colours and the pen width (device pixels) of the surface.
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QColor ForeColor = Qt::black;
    int DrawWidth = 1;
    int DrawStyle = SolidLine;
    int FillStyle = Transparent;
    QColor FillColor = Qt::black;

    // Width of the widest line and height of all lines of a text in the current font.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Prints a text with its top left corner at the current position, which then moves to the
    // start of the next text line.
    void Print(const QString& text);
    // Prints a text turned about the current position by the escapement in tenths of a degree: -900
    // reads downward, 900 upward. The top left corner of the text's cell stays at the position,
    // which does not move.
    void PrintTurned(const QString& text, int escapement);
    // Sets the background mode of the text drawn from now on; the mode it replaces.
    int SetBkMode(int mode);
    // A line in the given colour (the fore colour without one), or the rectangle's outline or the
    // filled rectangle with those corners.
    void Line(double x1, double y1, double x2, double y2, std::optional<QColor> color = {}, Box box = Box::None);
    // A circle or, with an aspect other than 1, an ellipse (the radius is the longer half-axis),
    // filled with FillColor while FillStyle is Solid.
    virtual void Circle(double x, double y, double radius, QColor color, double aspect = 1);
    // Paints a picture into the rectangle of the surface with its top left corner at (x, y).
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);

    // The surface's font: FontName, FontSize in points, FontBold, FontItalic and FontUnderline.
    QFont CurrentFont() const;

protected:
    // Device pixels per surface unit and the device position of the surface's origin.
    virtual double PixelsPerUnit() const = 0;
    virtual QPointF Origin() const = 0;
    // The painter to draw with, until FinishDrawing.
    virtual QPainter& BeginDrawing() = 0;
    virtual void FinishDrawing() {}
    // Draws a text in the current font with its top left corner at (x, y).
    virtual void DrawText(double x, double y, const QString& text);
    // The same, turned clockwise by the angle in degrees about that corner.
    virtual void DrawTurnedText(double x, double y, const QString& text, double angle);

    QPointF ToDevice(double x, double y) const;

private:
    int m_bkMode = TransparentText;
};

// The fonts of the printed forms by metric: Arial, Times New Roman and Courier New are drawn with
// the Liberation faces of the same widths.
void InstallFontSubstitutes();
