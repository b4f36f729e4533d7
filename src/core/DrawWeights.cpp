/*
 * Turns each leg's win probabilities of the marked horses into whole draw percents, then moves
 * single points on the largest or smallest marked shares until the leg sums to exactly 100.
 */
#include "core/DrawWeights.h"

#include "core/RowEngine.h"

namespace trabol {

void NormaliseWinProbabilities(SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        auto marked = [&](int h) { return d.Marks[leg][0][h] != 0; };
        long sum = 0;
        for (int h = 1; h <= kHorses; ++h)
            if (marked(h)) sum += d.WinProbability[leg][h];
        int total = 0;
        for (int h = 1; h <= kHorses; ++h) {
            int v = (marked(h) && d.WinProbability[leg][h] > 0) ? RoundedPercent(d.WinProbability[leg][h], sum) : 0;
            d.DrawPercent[leg][h] = byte(v);
            total += v;
        }
        // A leg whose percents all came out 0 is left that way.
        if (total == 0 || total == 100) continue;
        while (total > 100) {
            int best = 0;
            for (int h = 1; h <= kHorses; ++h)
                if (marked(h) && (best == 0 || d.DrawPercent[leg][h] > d.DrawPercent[leg][best])) best = h;
            --d.DrawPercent[leg][best];
            --total;
        }
        while (total < 100) {
            int least = 0;
            for (int h = 1; h <= kHorses; ++h)
                if (marked(h) && (least == 0 || d.DrawPercent[leg][h] < d.DrawPercent[leg][least])) least = h;
            ++d.DrawPercent[leg][least];
            ++total;
        }
    }
}

}  // namespace trabol
