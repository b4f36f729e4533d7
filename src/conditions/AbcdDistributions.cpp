#include "conditions/AbcdDistributions.h"

#include <cstdio>

namespace trabol {
namespace {

// Number of each (a, b, c) with d = 7 - a - b - c, built once.
struct NumberTable {
    std::array<std::array<std::array<int, 8>, 8>, 8> number{};
    NumberTable() {
        int n = 0;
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
    if (a < 0 || b < 0 || c < 0 || d < 0 || a + b + c + d != 7) return 0;
    return Numbers().number[a][b][c];
}

void FillAbcdDistributionTexts(SystemData& d) {
    for (int a = 7; a >= 0; --a)
        for (int b = 7 - a; b >= 0; --b)
            for (int c = 7 - a - b; c >= 0; --c) {
                char text[24];
                std::snprintf(text, sizeof text, " %d  %d  %d  %d", a, b, c, 7 - a - b - c);
                d.AbcdDistributionTexts[std::size_t(AbcdDistributionNumber(a, b, c, 7 - a - b - c))] = text;
            }
    d.AbcdNejFlags.fill(0);
    d.AbcdNejCount = 0;
}

}  // namespace trabol
