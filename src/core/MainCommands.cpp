/*
 * Formats stake and price texts and keeps two flags of the computed system in SystemData.
 * ResetComputedSystem uses KeepSystemOnce to spare the computed counts for exactly one call.
 * CheckAllLegsHavePercentages sets AllLegsHavePercentages, which the counting pass reads.
 */
#include "core/MainCommands.h"

#include <cstdio>


namespace trabol {

const std::array<StakeBox, 12> kStakeBoxes = {{
    {"cb005euro", "0,05", 5},
    {"cb01euro", "0,1", 10},
    {"cb02euro", "0,2", 20},
    {"cb04euro", "0,4", 40},
    {"cb06euro", "0,6", 60},
    {"cb08euro", "0,8", 80},
    {"cb1euro", "1", 100},
    {"cb2euro", "2", 200},
    {"cb3euro", "3", 300},
    {"cb4euro", "4", 400},
    {"cb5euro", "5", 500},
    {"cb10euro", "10", 1000},
}};

// Splits the cents into whole euros and a two-digit remainder: 105 gives euros 1 and rest 5, so
// "1,05 €"; 1000 gives "10 €" with no decimals.
std::string FormatPrice(std::int64_t cents) {
    std::int64_t euros = cents / 100;
    std::int64_t rest = cents - 100 * euros;
    char text[48];
    if (rest == 0)
        std::snprintf(text, sizeof text, "%lld \xE2\x82\xAC", static_cast<long long>(euros));
    else
        std::snprintf(text, sizeof text, "%lld,%02lld \xE2\x82\xAC", static_cast<long long>(euros),
                      static_cast<long long>(rest));
    return text;
}

std::string PriceText(int stakeCents, std::int32_t rows) {
    if (stakeCents == 0) return {};
    // Stake and row count are multiplied in 64 bits: 1000 cents times 100000 rows gives "1000000
    // €".
    return FormatPrice(std::int64_t(stakeCents) * rows);
}

bool ResetComputedSystem(SystemData& d) {
    // A nonzero KeepSystemOnce lets this one call keep the system. Clearing it afterwards means
    // the next call resets again.
    bool reset = d.KeepSystemOnce == 0;
    if (reset) {
        d.ReducedSystemExists = 0;
        d.SystemExists = 0;
        d.RowCount = 0;
        d.CouponCount = 0;
    }
    d.KeepSystemOnce = 0;
    return reset;
}

bool CheckAllLegsHavePercentages(SystemData& d) {
    // Starts true, and any leg whose horses 1..15 sum to 0 turns it false. Horses above 15 are not
    // counted.
    d.AllLegsHavePercentages = 1;
    for (int leg = 1; leg <= kLegs; ++leg) {
        long sum = 0;
        for (int h = 1; h <= 15; ++h) sum += d.LegPercentages[leg][h];
        if (sum == 0) d.AllLegsHavePercentages = 0;
    }
    return d.AllLegsHavePercentages == 1;
}

}  // namespace trabol
