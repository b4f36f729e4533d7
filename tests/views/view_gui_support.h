// Start lists for the window tests of the per-leg views and graphs.
#pragma once

#include <string>

#include "core/SystemData.h"
#include "gui_support.h"

namespace trabol::test {

// Horses 1..count of a leg as an import leaves them: label, presence,
// percentage (as number and as text) and odds.
inline void FillLeg(SystemData& d, int leg, int count) {
    for (int h = 1; h <= count; ++h) {
        std::string label(h < 10 ? 1 : 0, ' ');
        label += std::to_string(h);
        label += " Horse ";
        label += std::to_string(leg);
        label += '-';
        label += std::to_string(h);
        d.HorseLabels[leg][h] = label;
        d.HorsePresent[leg][h] = 1;
        d.LegPercentages[leg][h] = 3 * h;
        std::string percent(3 * h < 10 ? 2 : 1, ' ');
        percent += std::to_string(3 * h);
        d.PercentTexts[leg][h] = percent;
        d.HorseOdds[leg][h] = 10 * h;
    }
}

// Every leg filled, the flags an import sets.
inline void FillStartLists(SystemData& d, int count = 12) {
    for (int leg = 1; leg <= kLegs; ++leg) FillLeg(d, leg, count);
    d.StartListsExist = 1;
    d.PercentagesExist = 1;
    d.StartListEverImported = 1;
}

}  // namespace trabol::test
