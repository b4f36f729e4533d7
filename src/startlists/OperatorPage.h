// The operator's V75 / GS75 start-list page as the user copies it from a web
// browser, in either of its two copy layouts:
//  - lines: every horse on two lines, a name line and a line with driver,
//    percentage and odds;
//  - tabs: every leg marker on a line of its own and every horse as one row of
//    tab-separated fields (horse, driver, percentage, odds).
// Both fill the start-list tables; the window shows the messages and runs the
// refreshes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ListGame.h"
#include "core/SystemData.h"
#include "startlists/PageText.h"

namespace trabol {

enum class PageGame { V75, GS75 };

// What an import tells the user.  A refused import has changed nothing; one
// refused with no text was declined by the user, and nothing is told.
struct ImportReport {
    bool refused = false;
    std::string refusal;
    std::vector<std::string> messages;  // shown in order; the import went on
};

inline ImportReport Refused(std::string message) {
    ImportReport r;
    r.refused = true;
    r.refusal = std::move(message);
    return r;
}

// The bound of a paste and of a teletext page, checked before the text is
// split: a copied start-list page of seven legs of sixteen horses holds
// some 200 bytes a horse, 25-50 KB in all, and a teletext page's source a
// few tens of KB; the bound leaves room forty times over.
inline constexpr std::size_t kPageTextLimit = std::size_t(2) << 20;

// Whether some leg holds a horse (present, or at least labelled): an import
// that clears the lists and would leave none is refused, since it would only
// wipe the lists the user has.
bool HoldsAnyHorse(const SystemTables& d);

// The whole-number percentage that the tables compute with, of a
// percentage text as an import stored it; 0 when the text is no number.
std::int32_t PercentValue(const std::string& text);

// Empties one horse of the start-list tables, every field an import writes,
// so that nothing of an earlier list stays beside the new one; but for the
// fields in `keep` (a road that leaves them to others says so at its call).
enum HorseFields : unsigned { kNoField = 0, kOddsFields = 1, kOddsCopyField = 2, kExtraTextField = 4 };
void ClearHorse(SystemTables& d, int leg, int h, unsigned keep = kNoField);

// "V75" / "GS75", "v75" / "gs75", and the leg marker "V75-3" / "GS75-3",
// which is also the graph window's heading of the leg.
std::string PageGameName(PageGame game);
std::string PageGameCode(PageGame game);
std::string LegMarker(PageGame game, int leg);

// The line layout.
ImportReport ImportLinePage(SystemData& d, std::string_view copiedText, PageGame game);
// Reads one leg's section of the line layout into the tables (`section`
// line 0 is the rest of the marker's line).  False at the first horse row
// without a readable percentage; the tables are then half written.
bool ParseCopiedLegSection(SystemData& d, int leg, const PageLines& section);

// The tab layout.
ImportReport ImportTabPage(SystemData& d, std::string_view copiedText, PageGame game);

// The odds of a stored odds text as the board shows them.  The line layout
// stores six characters around the odds' comma, which may take in the tab
// and the "%" of the percentage before them ("%\t4,72", "\t85,00",
// "2%\tEJ"), and the tab layout may keep the tab that ends the field
// ("4,5\t"): what stands after the last control character or "%" is shown,
// the stored text stays as the page gave it.
std::string ShownOddsText(std::string_view stored);

// Window captions after an import.
struct ImportCaptions {
    std::string main, board, graph;
};
ImportCaptions LinePageCaptions(const SystemData& d, const std::string& makerAddress);
ImportCaptions TabPageCaptions(const SystemData& d, const std::string& makerAddress);

}  // namespace trabol
