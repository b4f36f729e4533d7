// The Finnish tote's Toto 75 teletext texts as the user copies them from the
// broadcaster's teletext pages in a web browser: the game distribution (the
// public percentages of every leg) and the start-list pages of two legs
// side by side.
#pragma once

#include <string>
#include <string_view>

#include "core/SystemData.h"
#include "startlists/OperatorPage.h"

namespace trabol {

// The percentage of start numbers 1..15 in all seven legs.  Refused (with
// nothing changed) when the page's marker is not within its first 11 lines.
ImportReport PasteTotoDistributionText(SystemData& d, std::string_view copiedText);

// A start-list page; `pageCode` 12, 34, 56 or 7 names its legs (left leg
// 1, 3, 5, 7 and the one after it on the right).  Fills the labels; the
// first page also gives the track and the race date.
ImportReport PasteTotoStartListText(SystemData& d, std::string_view copiedText, int pageCode);

// Captions after a start-list page.
ImportCaptions TotoCaptions(const SystemData& d, const std::string& makerAddress);

// Where the Toto 75 teletext pages start, after the teletext site.
inline constexpr const char* kTotoTeletextPath = "/tekstitv/txt/460_0001.htm";

}  // namespace trabol
