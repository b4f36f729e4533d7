// The Finnish tote's Toto 75 teletext texts as the user copies them from the
// broadcaster's teletext pages in a web browser: the game distribution (the
// public percentages of every leg) and the start-list pages of two legs
// side by side.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/SystemData.h"
#include "startlists/OperatorPage.h"

namespace trabol {

// Asked before a page whose heading names another day than the Toto 75 set
// held replaces that set, with the two days (day "." month): true begins the
// set of the page's day, false leaves the set held and the page unpasted.
// Where none is given, the page begins its set unasked.
using AskAnotherDaysSet = std::function<bool(const std::string& heldDay, const std::string& pageDay)>;

// The question, in the user's words, naming both days.
std::string AnotherDaysSetQuestion(const std::string& heldDay, const std::string& pageDay);

// Every page names the day of its set where the set has none yet, whichever
// page comes first; a heading whose day cannot be read joins the set held
// and leaves its day as it was.  A page left unpasted by the question is
// refused with no refusal text: there is nothing to tell.

// The percentage of start numbers 1..15 in all seven legs.  Refused (with
// nothing changed) when the page's marker is not within its first 11 lines.
ImportReport PasteTotoDistributionText(SystemData& d, std::string_view copiedText,
                                       const AskAnotherDaysSet& askAnotherDay = {});

// A start-list page; `pageCode` 12, 34, 56 or 7 names its legs (left leg
// 1, 3, 5, 7 and the one after it on the right).  Fills the labels; "L 1-2"
// also gives the track and the race date.
ImportReport PasteTotoStartListText(SystemData& d, std::string_view copiedText, int pageCode,
                                    const AskAnotherDaysSet& askAnotherDay = {});

// Captions after a start-list page.
ImportCaptions TotoCaptions(const SystemData& d, const std::string& makerAddress);

// Where the Toto 75 teletext pages start, after the teletext site.
inline constexpr const char* kTotoTeletextPath = "/tekstitv/txt/460_0001.htm";

}  // namespace trabol
