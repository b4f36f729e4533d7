/*
 * Numbers each split (a, b, c, d) of the seven leg winners over groups A..D, gives each split a
 * fixed text, and keeps the exclusion flags of the distribution list. The number table is built
 * once, on first use. FillAbcdDistributionTexts must run before AbcdListRejects, because the row
 * test finds a row's split by comparing texts. Every flag edit zeroes RowCount and CouponCount.
 */
#include "conditions/AbcdDistributions.h"

#include <cstdio>

namespace trabol {
namespace {

// Number of each (a, b, c) with d = 7 - a - b - c, built once.
struct NumberTable {
    // Indexed [a][b][c], with d implied; a combination whose sum exceeds 7 keeps number 0.
    std::array<std::array<std::array<int, 8>, 8>, 8> number{};
    NumberTable() {
        int n = 0;
        // This is the same descending order as FillAbcdDistributionTexts. (7,0,0,0) gets 1, then a
        // = 6 gives (6,1,0,0) 2, (6,0,1,0) 3 and (6,0,0,1) 4.
        for (int a = 7; a >= 0; --a)
            for (int b = 7 - a; b >= 0; --b)
                for (int c = 7 - a - b; c >= 0; --c) number[a][b][c] = ++n;
    }
};

const NumberTable& Numbers() {
    static const NumberTable table;
    return table;
}

}  // namespace

int AbcdDistributionNumber(int a, int b, int c, int d) {
    // A negative count or a sum other than 7 gives 0, which lies outside 1..120.
    if (a < 0 || b < 0 || c < 0 || d < 0 || a + b + c + d != 7) return 0;
    return Numbers().number[a][b][c];
}

std::string AbcdDistributionText(int a, int b, int c, int d) {
    char text[48];
    std::snprintf(text, sizeof text, " %d  %d  %d  %d", a, b, c, d);
    return text;
}

void FillAbcdDistributionTexts(SystemData& d) {
    for (int a = 7; a >= 0; --a)
        for (int b = 7 - a; b >= 0; --b)
            for (int c = 7 - a - b; c >= 0; --c)
                d.AbcdDistributionTexts[std::size_t(AbcdDistributionNumber(a, b, c, 7 - a - b - c))] =
                    AbcdDistributionText(a, b, c, 7 - a - b - c);
    d.AbcdNejFlags.fill(0);
    d.AbcdNejCount = 0;
}

flag ToggleAbcdListRow(SystemData& d, int k) {
    if (k < 1 || k > kDistributions) return 0;
    d.RowCount = 0;
    d.CouponCount = 0;
    flag& f = d.AbcdNejFlags[std::size_t(k)];
    // Any nonzero flag becomes 0, and 0 becomes 1.
    f = f ? 0 : 1;
    // Counted from the flags, so the count can never wrap below 0.
    d.AbcdNejCount = byte(CountExcludedDistributions(d));
    return f;
}

void SetAllAbcdListRows(SystemData& d, bool excluded) {
    d.RowCount = 0;
    d.CouponCount = 0;
    for (int k = 1; k <= kDistributions; ++k) d.AbcdNejFlags[std::size_t(k)] = excluded ? 1 : 0;
    d.AbcdNejCount = excluded ? kDistributions : 0;
}

int CountExcludedDistributions(const SystemData& d) {
    int n = 0;
    for (int k = 1; k <= kDistributions; ++k) n += d.AbcdNejFlags[std::size_t(k)] == 1;
    return n;
}

bool AbcdListRejects(const SystemData& d, const int groups[8]) {
    int n[5] = {};
    // A leg whose group lies outside 1..4 is not counted. The counts then sum below 7, and since
    // every filled text sums to 7, no excluded text can match.
    for (int leg = 1; leg <= kLegs; ++leg)
        if (groups[leg] >= 1 && groups[leg] <= 4) ++n[groups[leg]];
    std::string text = AbcdDistributionText(n[1], n[2], n[3], n[4]);
    for (int k = 1; k <= kDistributions; ++k)
        if (d.AbcdNejFlags[std::size_t(k)] == 1 && d.AbcdDistributionTexts[std::size_t(k)] == text) return true;
    return false;
}

}  // namespace trabol
