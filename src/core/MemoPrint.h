// Printing the lines of an instruction memo: one memo line per printed line,
// 20 mm margins, as many pages as the lines need.
#pragma once

#include <string>
#include <vector>

#include "platform/PrintSurface.h"

namespace trabol {

// The layout of a memo printout on one page.
struct MemoLayout {
    int pitch = 0;         // pixels from one line to the next
    int top = 0;           // top margin (= bottom margin), pixels
    int left = 0;          // left margin (= right margin), pixels
    int linesPerPage = 0;  // lines per page; below 1 nothing can be printed
    bool wideEnough = false;  // the width sample fits between the side margins
};

// The widest line the printout promises to hold between the margins.
extern const char* const kMemoWidthSample;

// The layout on `printer` for `font`; the printer's canvas font becomes
// `font` (the width sample is measured in it).
MemoLayout LayoutMemo(PrintSurface& printer, const PrintFont& font);

enum class MemoPrintResult { Printed, TooSmall, NotStarted };

// Prints `lines` in `font` as one document titled `title`.  TooSmall: the
// sample line does not fit across the page or no line fits down it; nothing
// was printed and the caller shows its message.  NotStarted: the printer
// refused the job.
MemoPrintResult PrintMemo(PrintSurface& printer, const PrintFont& font, const std::vector<std::string>& lines,
                          const std::string& title);

}  // namespace trabol
