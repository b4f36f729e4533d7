/*
 * Checks how the A/B/C/D distributions of seven are numbered: 1 is 7-0-0-0 and 120 is 0-0-0-7, in
 * descending order. Filling the texts also resets an exclusion flag that was set beforehand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "conditions/AbcdDistributions.h"

using namespace trabol;

TEST(AbcdDistributions, TextsStandInDescendingOrder) {
    auto d = std::make_unique<SystemData>();
    d->AbcdNejFlags[5] = 1;
    FillAbcdDistributionTexts(*d);
    const std::pair<int, const char*> cases[] = {
        {1, " 7  0  0  0"}, {2, " 6  1  0  0"}, {3, " 6  0  1  0"}, {4, " 6  0  0  1"}, {5, " 5  2  0  0"},
        {11, " 4  3  0  0"}, {24, " 3  2  2  0"}, {85, " 0  7  0  0"}, {120, " 0  0  0  7"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(d->AbcdDistributionTexts[std::size_t(n)], text) << n;
    EXPECT_EQ(d->AbcdNejFlags[5], 0);
    EXPECT_EQ(AbcdDistributionNumber(3, 2, 2, 0), 24);
    // These counts sum to eight, not seven, so they match no distribution and the number is 0.
    EXPECT_EQ(AbcdDistributionNumber(3, 2, 2, 1), 0);
}
