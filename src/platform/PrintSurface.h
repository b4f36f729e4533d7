// The printer as the printouts see it: a canvas of device pixels on the
// printable area of a page, with a current font and pen, and the document
// calls.  Layout code draws only through this interface, so it can be tested
// on a RecordingSurface and printed on the real printer (QtPrintSurface).
// This header holds no Qt and may be included by engine code.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "core/Colours.h"

namespace trabol {

// Rounds to the nearest integer, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as every printout rounds.
inline int RoundHalfEven(double x) {
    double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return static_cast<int>(r);
}

// A printer font.  `size` is in points; the pixel height on a device follows
// from its resolution (size * resolution / 72).
// The largest point size the font dialogs take (their size entry accepts
// 1..512); a size read from a settings file is kept within it.
inline constexpr int kLargestFontSize = 512;

struct PrintFont {
    std::string name = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Colour color = clBlack;

    bool operator==(const PrintFont&) const = default;
};

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The printable area: size in device pixels and in whole millimetres.
    // Positions count from its top-left corner, y growing downward.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int PageWidthMm() const = 0;
    virtual int PageHeightMm() const = 0;
    // Device pixels per inch (vertical); turns point sizes into pixels.
    virtual int Resolution() const = 0;

    virtual bool Portrait() const = 0;
    // Ignored while a document is open.
    virtual void SetPortrait(bool portrait) = 0;

    // The canvas font and pen stay as the last printout left them.
    virtual const PrintFont& Font() const = 0;
    virtual void SetFont(const PrintFont& font) = 0;
    virtual int PenWidth() const = 0;
    virtual void SetPenWidth(int pixels) = 0;
    // Width in pixels of a UTF-8 text in the current font.
    virtual int TextWidth(std::string_view text) const = 0;

    // Drawing; only inside a document.  A text is placed by the top-left
    // corner of its line.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // A document: false when the job could not start (the surface has then
    // told the user why); nothing is to be drawn in that case.
    virtual bool BeginDoc(const std::string& title) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual bool Printing() const = 0;
};

// Page metrics shared by the printouts, read afresh at the start of each
// print: pixels per millimetre in each direction from the page's size in
// pixels and whole millimetres.
struct PageMetrics {
    int width = 0, height = 0;      // pixels
    int widthMm = 0, heightMm = 0;  // whole millimetres
    double pxPerMmV = 0, pxPerMmH = 0;

    // Millimetres (or any fraction, e.g. 0.1 mm as mm / 10) to pixels, rounded.
    int MmToPxV(double mm) const { return RoundHalfEven(mm * pxPerMmV); }
    int MmToPxH(double mm) const { return RoundHalfEven(mm * pxPerMmH); }
    // The program's line height in pixels of a font of `points`.
    double LineHeight(double points) const { return points * pxPerMmV / 2.54; }
};

inline PageMetrics ReadPageMetrics(const PrintSurface& s) {
    PageMetrics m;
    m.width = s.PageWidth();
    m.height = s.PageHeight();
    m.widthMm = s.PageWidthMm();
    m.heightMm = s.PageHeightMm();
    // A device that reports no size in mm yields 0 pixels per mm, which the
    // layouts treat as "nothing fits".
    m.pxPerMmV = m.heightMm > 0 ? double(m.height) / m.heightMm : 0.0;
    m.pxPerMmH = m.widthMm > 0 ? double(m.width) / m.widthMm : 0.0;
    return m;
}

// The font resized to a pixel height on the given surface.
inline PrintFont WithPixelHeight(PrintFont f, int pixels, const PrintSurface& s) {
    if (s.Resolution() > 0) f.size = pixels * 72.0 / s.Resolution();
    return f;
}

}  // namespace trabol
