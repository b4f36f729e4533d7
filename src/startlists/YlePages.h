// The broadcaster's teletext pages of the Toto 75 game as the fetch chain
// loads them: four start-list pages (two legs side by side, the last one
// leg) and the pool-status page with the public percentages.  Each reader
// takes the page's HTML source.
#pragma once

#include <string>
#include <string_view>

#include "core/ListGame.h"
#include "core/SystemData.h"
#include "startlists/OperatorPage.h"
#include "startlists/PageText.h"

namespace trabol {

inline constexpr int kTeletextPages = 5;
// The path of page 1..5 after the teletext site.
const char* TeletextPagePath(int page);

// ---- Helpers of the readers ------------------------------------------------------
// The named letters of the pages' HTML, and "&#39;" removed.
PageString DecodeHtmlEntities(PageString text);
// Page lines 20..40 of a source, decoded: buffer line n is page line n + 20.
PageLines TeletextBuffer(const PageLines& pageLines);

void ParseTeletextTitle(SystemData& d, const PageLines& buffer);

struct LegHeadingPair {
    PageString left, right;
};
LegHeadingPair ParseTeletextLegHeadings(const PageString& line);

struct TeletextHorse {
    PageString name;
    int present = 0;
    int red = 0;  // scratched
    PageString extra;
};
struct TeletextHorseRow {
    TeletextHorse left, right;
};
TeletextHorseRow ParseTeletextHorseRow(PageString row);

void ParseTeletextStatusPage(SystemData& d, const PageLines& buffer);

// ---- The pages ------------------------------------------------------------------
// What the user is told when the pages hold no start list.
inline constexpr const char* kTeletextNotAvailable =
    "Lähtölistat voi noutaa normaalisti torstai-lauantai välisenä aikana. Noutaminen ei onnistu juuri nyt.";

// Page 1..4.  Page 1 counts its loads (FirstPageLoadCount) and checks that the
// page holds a start list; false means the chain stops here, with `message`
// to show (empty when it was shown by an earlier load of the page).  A
// page longer than kPageTextLimit is no teletext page: it stops the chain
// unread.
bool ReadTeletextStartListPage(SystemData& d, int page, std::string_view source, std::string& message);
// Page 5: percentages of every present horse, the flags for the refresh,
// and the game: the Finnish one.  False, with nothing read, for a page
// longer than kPageTextLimit.
bool ReadTeletextStatusPage(SystemData& d, std::string_view source);

ImportCaptions TeletextCaptions(const SystemData& d);

}  // namespace trabol
