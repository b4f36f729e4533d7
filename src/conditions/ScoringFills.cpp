/*
 * Fills the points of one scoring condition from other SystemTables data: public percentages,
 * board display slots or plain start numbers. It can also rescale a condition per leg to about
 * 100, keeping an undo copy. Every written point passes through ClampPoint, so stored points stay
 * within 0..100 before narrowing to byte, and each fill writes a comment describing itself.
 */
#include "conditions/ScoringFills.h"

#include <cmath>

#include "conditions/ScoringConditions.h"
#include "core/NumberText.h"

namespace trabol {
namespace {

template <typename PointOf>
void FillPoints(SystemTables& d, int c, PointOf pointOf, const char* comment) {
    for (int l = 1; l <= kLegs; ++l)
        for (int h = 1; h <= kHorses; ++h)
            d.ScoringPoints[std::size_t(l)][std::size_t(h)][std::size_t(c)] = byte(ClampPoint(pointOf(l, h)));
    d.ScoringComment[std::size_t(c)] = CutText(comment, kCommentLength);
}

}  // namespace

void FillPointsFromPercentages(SystemTables& d, int c) {
    // Percentages become points directly; a value above 100 is stored as 100, and the comment is
    // emptied.
    FillPoints(d, c, [&](int l, int h) { return d.LegPercentages[std::size_t(l)][std::size_t(h)]; }, "");
}

void FillPointsFromBoardOrder(SystemTables& d, int c) {
    FillPoints(
        d, c,
        [&](int l, int h) {
            // Horses that are not present get 0, whatever their display slot holds.
            return d.HorsePresent[std::size_t(l)][std::size_t(h)] == 1 ? d.HorseDisplaySlot[std::size_t(l)][std::size_t(h)]
                                                                       : 0;
        },
        "Rankkaus");
}

void FillPointsWithStartNumbers(SystemTables& d, int c) {
    FillPoints(d, c, [](int, int h) { return h; }, "Lähtönumero");
}

void ScalePointsTo100(SystemTables& d, int c, ScoringUndo& undo) {
    const auto ci = std::size_t(c);
    // Saved before scaling so that RestoreScaledPoints can bring back the points and comment; only
    // one level of undo is held.
    undo.comment = d.ScoringComment[ci];
    for (std::size_t l = 1; l <= kLegs; ++l)
        for (std::size_t h = 1; h <= kHorses; ++h) undo.points[l][h] = d.ScoringPoints[l][h][ci];

    for (std::size_t l = 1; l <= kLegs; ++l) {
        std::array<int, 17> w{};
        int sum = 0;
        for (std::size_t h = 1; h <= kHorses; ++h) {
            int g = d.Marks[l][0][h];
            // Only marked horses carry weight, so an unmarked horse ends at 0 after scaling.
            w[h] = g >= 1 && g <= kGroups ? d.ScoringPoints[l][h][ci] : 0;
            sum += w[h];
        }
        for (std::size_t h = 1; h <= kHorses; ++h) {
            // nearbyint rounds halves to even under the default rounding mode.
            double scaled = sum == 0 ? 0 : std::nearbyint(double(w[h]) * 100.0 / double(sum));
            d.ScoringPoints[l][h][ci] = byte(ClampPoint(std::int64_t(scaled)));
        }
    }
    d.ScoringComment[ci] = "Summa 100";
}

void RestoreScaledPoints(SystemTables& d, int c, const ScoringUndo& undo) {
    const auto ci = std::size_t(c);
    for (std::size_t l = 1; l <= kLegs; ++l)
        for (std::size_t h = 1; h <= kHorses; ++h) d.ScoringPoints[l][h][ci] = byte(ClampPoint(undo.points[l][h]));
    d.ScoringComment[ci] = undo.comment;
}

}  // namespace trabol
