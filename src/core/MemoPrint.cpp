/*
 * Lays out and prints a memo on a PrintSurface. LayoutMemo sets the printer's font, then derives
 * the line pitch, the margins, the page capacity and whether the width sample fits. PrintMemo
 * checks that layout before it starts a document, then writes up to linesPerPage lines per page.
 * It opens a new page only while lines remain.
 */
#include "core/MemoPrint.h"

#include <algorithm>

namespace trabol {

const char* const kMemoWidthSample = "För att kunna använda programmet behöver du manualen. Här  ";

MemoLayout LayoutMemo(PrintSurface& printer, const PrintFont& font) {
    const PageMetrics m = ReadPageMetrics(printer);
    // The pitch follows the font the memo is printed in, whatever font the
    // printer held before.
    const double f = m.LineHeight(font.size);
    MemoLayout layout;
    // The pitch is the font's line height plus a sixth, rounded half to even: a height of 60 px
    // gives 70.
    layout.pitch = RoundHalfEven(f + f / 6);
    // The font is set before TextWidth so that the sample is measured in the memo's font.
    printer.SetFont(font);
    layout.top = m.MmToPxV(20);
    layout.left = m.MmToPxH(20);
    layout.wideEnough = m.width - 2 * layout.left >= printer.TextWidth(kMemoWidthSample);
    // The usable height is divided by the pitch and rounded to the nearest whole number. For 3300
    // px with 236 px margins and a 70 px pitch, 2828/70 = 40.4 gives 40. A pitch of 0 gives 0
    // lines instead of a division by zero.
    layout.linesPerPage =
        layout.pitch > 0 ? RoundHalfEven(double(m.height - 2 * layout.top) / layout.pitch) : 0;
    return layout;
}

MemoPrintResult PrintMemo(PrintSurface& printer, const PrintFont& font, const std::vector<std::string>& lines,
                          const std::string& title) {
    const MemoLayout layout = LayoutMemo(printer, font);
    // A page on which no line fits could never take the memo.
    if (!layout.wideEnough || layout.linesPerPage < 1) return MemoPrintResult::TooSmall;
    // If BeginDoc fails, neither EndDoc nor any output follows.
    if (!printer.BeginDoc(title)) return MemoPrintResult::NotStarted;
    std::size_t done = 0;
    const std::size_t perPage = static_cast<std::size_t>(layout.linesPerPage);
    for (;;) {
        // With 85 lines at 40 per page this prints 40, 40, then 5. An empty memo prints nothing
        // and ends the document after the first pass.
        const std::size_t n = std::min(lines.size() - done, perPage);
        for (std::size_t t = 0; t < n; ++t)
            printer.TextOut(layout.left, layout.top + int(t) * layout.pitch, lines[done + t]);
        done += n;
        if (done >= lines.size()) break;
        // NewPage is called only when lines remain, so no blank page trails the memo.
        printer.NewPage();
    }
    printer.EndDoc();
    return MemoPrintResult::Printed;
}

}  // namespace trabol
