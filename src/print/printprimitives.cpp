/*
 * Converts report coordinates and font sizes to the units of gPrintTarget and draws there.
 * SetPrintGlobal comes first for a page, because the text routines multiply by the gScaleX and
 * gScaleY it leaves behind, while lines go through ToTargetX and ToTargetY. The last two functions
 * measure on the printer even when the page picture is the target, so that layout doesn't depend
 * on the surface shown.
 */
#include "print/printprimitives.h"
#include "core/data/errorreport.h"
#include "print/PrintTarget.h"
#include "print/PrinterTarget.h"
#include "print/printstate.h"
#include "print/textwrap.h"

#include <QScopedValueRollback>

namespace {

bool OnPicture() {
    return gPrintTarget && !gPrintTarget->IsPrinter();
}

// A ratio of 0 counts as the mode being off, which keeps the divisions by gICRRatio below from
// dividing by zero.
bool InICRScale() {
    return gICRScaleMode && gICRRatio != 0;
}

// The font fields of a target, kept to be given back or handed to another target.
struct FontFields {
    explicit FontFields(const PrintTarget& t)
        : name(t.FontName), size(t.FontSize), bold(t.FontBold), italic(t.FontItalic), underline(t.FontUnderline) {}
    void ApplyTo(PrintTarget& t) const {
        t.FontName = name;
        t.FontSize = size;
        t.FontBold = bold;
        t.FontItalic = italic;
        t.FontUnderline = underline;
    }
    QString name;
    double size;
    bool bold, italic, underline;
};

bool StartsWithHeading(const QString& text) {
    return text.startsWith("Additional Police Officers:") || text.startsWith("Additional Enclosures:");
}

} // namespace

// On the picture gScaleX already contains gICRRatio once SetRatioICR has run, so the ratio is
// applied separately only on the printer.
float ToTargetX(float x) {
    if (OnPicture())
        return x * gScaleX;
    return InICRScale() ? x * gICRRatio : x;
}

float ToTargetY(float y) {
    if (OnPicture())
        return y * gScaleY;
    return InICRScale() ? y * gICRRatio : y;
}

// With no target this takes the printer branch: both scales start at 1 and gPrinting stays true.
void SetPrintGlobal(float frameWidth, float frameHeight) {
    Guarded("Print - SetPrintGlobal", [&] {
        const float perPixel = float(4.8f / float(Printer().TwipsPerPixelX()));
        gPixelsPerMm = float(perPixel * 1000.0f / 84.5f);
        gPrinting = true;
        if (OnPicture()) {
            const float width = float(gPrintTarget->ScaleWidth());
            const float height = float(gPrintTarget->ScaleHeight());
            // In landscape the picture's width spans gPageHeight, so the two divisors change
            // places.
            if (gOrientation == 2) {
                gScaleX = width / gPageHeight;
                gScaleY = height / gPageWidth;
            } else {
                gScaleX = width / gPageWidth;
                gScaleY = height / gPageHeight;
            }
            gPrinting = false;
        } else {
            gScaleX = gScaleY = 1;
        }
        gOffsetX = (gPageWidth - frameWidth) / 2;
        // The frame sits 2 units above the exact middle: a page height of 290 and a frame of 270
        // give 8, not 10.
        gOffsetY = (gPageHeight - frameHeight) / 2 - 2;
        // One common scale keeps proportions: 0.50 across and 0.52 down become 0.51 for both.
        gScaleX = gScaleY = (gScaleX + gScaleY) / 2;
        SetRatioICR();
    });
}

// Multiplies in place, so each call applies the ratio again. SetPrintGlobal starts from fresh
// scales and already makes this call once.
void SetRatioICR() {
    Guarded("Print - SetRatioICR", [] {
        if (InICRScale()) {
            gScaleX *= gICRRatio;
            gScaleY *= gICRRatio;
        }
    });
}

void PrintLine(float x1, float y1, float x2, float y2, QColor color, const QString& style) {
    Guarded("Print - PrintLine", [&] {
        if (!gPrintTarget)
            return;
        const float ax = ToTargetX(x1), ay = ToTargetY(y1), bx = ToTargetX(x2), by = ToTargetY(y2);
        if (style == "B")
            gPrintTarget->Line(ax, ay, bx, by, color, PrintTarget::Box::Outline);
        else if (style == "BF")
            gPrintTarget->Line(ax, ay, bx, by, color, PrintTarget::Box::Filled);
        else
            gPrintTarget->Line(ax, ay, bx, by);
    });
}

// Only the width is scaled for centring, as TextWidth is already in target units: width 40 at
// scale 0.5 with a text of 12 shifts by (20 - 12) / 2 = 4. A text wider than the width starts left
// of x. While gUnderlineAdditional is on, underline is off after every text, whatever it was
// before.
void PrintString(const QString& text, float x, float y, int width, bool centre) {
    Guarded("Print - PrintString", [&] {
        if (!gPrintTarget)
            return;
        PrintTarget& target = *gPrintTarget;
        if (gUnderlineAdditional && StartsWithHeading(text))
            target.FontUnderline = true;
        target.CurrentX = x * gScaleX;
        if (centre)
            target.CurrentX += (width * gScaleX - target.TextWidth(text)) / 2;
        target.CurrentY = y * gScaleY;
        target.Print(text);
        if (gUnderlineAdditional)
            target.FontUnderline = false;
    });
}

void PrintStringIn(const QString& text, float x, float y, float width, bool centre) {
    Guarded("Print - PrintStringIn", [&] {
        if (!gPrintTarget)
            return;
        PrintTarget& target = *gPrintTarget;
        const double room = width * gScaleX;
        const QString line = TextLines(text).join(u' ');
        QString shown = line;
        // A text that just fills the cell is printed whole; the extra blank is demanded only once
        // something has to be cut.
        if (target.TextWidth(shown) > room) {
            // The characters that fit with a blank after them, so that the next value stands apart.
            qsizetype fits = 0, over = line.size();
            // Binary search: fits is a length that fits, or 0, and over is one that doesn't. For 8
            // characters of which 5 fit, the tries are 4, 6 and 5, ending with fits at 5. If not
            // even one character fits, nothing is shown.
            while (over - fits > 1) {
                const qsizetype mid = (fits + over) / 2;
                (target.TextWidth(line.left(mid) + u' ') <= room ? fits : over) = mid;
            }
            shown = line.left(fits);
        }
        target.CurrentX = x * gScaleX;
        if (centre)
            target.CurrentX += (width * gScaleX - target.TextWidth(shown)) / 2;
        target.CurrentY = y * gScaleY;
        target.Print(shown);
    });
}

void PrintStringRight(const QString& text, float x, float y, float width, bool right) {
    Guarded("Print - PrintStringRight", [&] {
        if (!gPrintTarget)
            return;
        PrintTarget& target = *gPrintTarget;
        target.CurrentX = x * gScaleX;
        if (right)
            target.CurrentX += width * gScaleX - target.TextWidth(text);
        target.CurrentY = y * gScaleY;
        target.Print(text);
    });
}

void SetFont(const QString& name, float size, bool bold) {
    Guarded("Print - SetFont", [&] {
        if (!gPrintTarget)
            return;
        PrintTarget& target = *gPrintTarget;
        target.FontName = name;
        target.FontBold = bold;
        // The ratio inside gScaleX is divided out again so that it doesn't enlarge the type. With
        // a page scale of 0.5 and a ratio of 2, gScaleX is 1 and size 10 becomes 5, as it would
        // outside this mode.
        if (OnPicture())
            target.FontSize = InICRScale() ? gScaleX * size / gICRRatio : gScaleX * size;
        else
            target.FontSize = size;
    });
}

void PrintStringTurned(const QString& text, float x, float y, const QString& fontName, float size, bool bold,
                       int escapement) {
    Guarded("Print - PrintStringTurned", [&] {
        if (!gPrintTarget)
            return;
        PrintTarget& target = *gPrintTarget;
        // The font is saved before SetFont overwrites it. SetFont leaves italic and underline
        // alone, so they are cleared separately below. CurrentX and CurrentY are not put back.
        const FontFields kept(target);
        SetFont(fontName, size, bold);
        target.FontItalic = target.FontUnderline = false;
        target.CurrentX = x * gScaleX;
        target.CurrentY = y * gScaleY;
        target.PrintTurned(text, escapement);
        kept.ApplyTo(target);
    });
}

void SetPrinterCharWidth(const QString& name, float size, bool bold) {
    // Swapping the target makes SetFont use the unscaled size. The rollback restores gPrintTarget
    // on leaving, also after an exception, but the printer keeps the new font.
    const QScopedValueRollback<PrintTarget*> shown(gPrintTarget, &Printer());
    SetFont(name, size, bold);
    gCharWidth = float(Printer().TextWidth("W"));
}

float PrinterTextWidth(const QString& text) {
    if (!gPrintTarget)
        return 0;
    const PrintTarget& target = *gPrintTarget;
    // The inverse of SetFont's sizing on the page picture.
    const float ratio = InICRScale() ? gICRRatio : 1;
    // With gScaleX at 1 and a ratio of 2, a picture size of 5 gives back 10 points. gScaleX must
    // therefore still be the value the font was set with.
    const double points = OnPicture() ? target.FontSize / gScaleX * ratio : target.FontSize;
    PrinterTarget& printer = Printer();
    // The printer's font is only borrowed for the measurement and is put back afterwards, so
    // measuring between two printed texts doesn't change how the next one looks.
    const FontFields kept(printer);
    FontFields(target).ApplyTo(printer);
    printer.FontSize = points;
    const double millimetres = printer.TextWidth(text);
    kept.ApplyTo(printer);
    // Dividing by the ratio turns millimetres into report units: 30 mm at a ratio of 2 is 15
    // units.
    return float(millimetres / ratio);
}
