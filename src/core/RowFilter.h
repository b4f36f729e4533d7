// The chain of row conditions that decides which rows belong to a system,
// compiled once per run into small tables, so that a single row, or a whole
// block of rows that share legs 1..6, is judged by look-ups.
//
// The chain: winner counts, the distribution list, the A/B/C/D conditions,
// the horse-number conditions with their group conditions, the scoring sums
// and products, the payout interval and the other conditions.  Every step
// only rejects, so the order of the steps decides nothing but speed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/SystemData.h"

namespace trabol {

// The three group conditions over the horse-number conditions, as the
// group-condition window holds them: its three "active" boxes, its 300
// membership boxes and its six bound edits (already read as numbers).
struct GroupConditionSettings {
    std::array<bool, 4> active{};                    // [1..3]
    std::array<std::array<bool, 101>, 4> member{};   // [group 1..3][condition 1..100]
    std::array<int32, 4> low{0, 0, 0, 0};            // [1..3], as typed (not clamped)
    std::array<int32, 4> high{0, 100, 100, 100};     // [1..3]
};

// Which condition families take part: the "Aktiiv." boxes of the main
// window and the group conditions.  A computation always applies the winner
// counts and the A/B/C/D conditions; a caller judging its own candidate rows
// (the reduced-system builder) may switch them off.
struct RowFilterSettings {
    bool winnerCounts = true;
    bool abcdConditions = true;
    bool distributionList = false;   // TV75x.ADlistaJa (not read by the counting pass)
    bool horseNumbers = false;       // TV75x.VlkstartnrJA
    bool scoring = false;            // TV75x.VlkvinstchJA
    bool payoutInterval = false;     // TV75x.CBUtdelning
    bool otherConditions = false;    // TV75x.Vlkovrigt
    GroupConditionSettings groups;
};

// The two users of the whole chain differ in two gates and in the payout
// percentages:
//  - RowEngine: the distribution list follows `distributionList`; the payout
//    step needs PercentagesExist and takes LegPercentages, below 1 as 1.
//  - CountingPass: the distribution list is on whenever some distribution
//    is excluded; the payout step needs AllLegsHavePercentages and takes
//    each leg's percentages rescaled to a sum of 100 (0 stays 0).
//  - Restrictions: the reduced-system builder's and the estimates' chain of
//    restrictions on single candidate rows.  Its payout step and its number
//    groups are the row engine's; it differs in these points:
//      * every condition with HorseCondActive takes part (in use or not,
//        relevant or not); a hit count rejects only while it is reachable
//        (HorseCountUnreachable 0), and a member of a ticked group counts in
//        its tallies only for a reachable, allowed hit count;
//      * the group bounds are taken as bytes (0..255);
//      * a scoring condition takes part only while ScoringCondActive is 1,
//        and its product limits come straight from the mantissas and zero
//        counts: a zero count other than 0, 3, 6, 9, 12 gives the limit 0
//        (the stored ScoringProductMax / ScoringProductMin are not read);
//      * the repeated-number modes are the low bytes of PairModes.
enum class FilterPurpose { RowEngine, CountingPass, Restrictions };


// Group counts (a, b, c, d) packed three bits each.
constexpr int PackCounts(int a, int b, int c, int d) { return (a << 9) | (b << 6) | (c << 3) | d; }

// How a walk over the whole system ended.
enum class WalkEnd { Complete, Stopped, Cancelled };

// The compiled chain.  Compile() reads the tables of a SystemData once and
// keeps nothing that points into them; Passes() then judges single rows and
// Walk() (core/RowWalk.h) visits every passing row of the marked system.
//
//     RowFilter f;
//     f.Compile(d, settings, FilterPurpose::RowEngine);
//     int row[8] = {0, 1, 4, 2, 2, 7, 1, 3};
//     if (f.Passes(row)) ...
class RowFilter {
public:
    void Compile(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose);

    // True when the row horse[1..7] (start numbers 1..16; horse[0] unused)
    // passes every active step, the marks taken as they were at Compile().
    bool Passes(const int horse[8]) const;

    // Visits the passing rows of the marked system in system order (leg 1
    // slowest, leg 7 fastest), one block per combination of legs 1..6:
    // sink(horse, mask) gets horse[1..6] and the passing start numbers of
    // leg 7 as a mask (bit h-1 for start number h, never 0) and returns false
    // to stop the walk.  `cancel` is polled every few blocks.  Defined in
    // core/RowWalk.h.  A leg without a marked horse has no row.
    template <class Sink>
    WalkEnd Walk(Sink& sink, const std::function<bool()>& cancel) const;

private:
    template <class Sink>
    friend class RowWalker;

    // A/B/C/D and horse-number conditions, 16 start-number counts, 20
    // number groups and the odd count, padded.
    static constexpr int kHitStride = 240;
    static constexpr int kMaxPointSum = 6 * 255;

    // A condition decided by how many legs hit it, a leg hitting it or not:
    // the A/B/C/D and horse-number conditions, and of the other conditions
    // the count of one start number, a number group and the odd numbers.
    struct HitCondition {
        std::uint8_t okCounts = 0xFF;   // bit k: hit count k does not reject the row
        std::uint8_t tallyCounts = 0;   // bit k: hit count k adds 1 to each of `groups`
        std::uint8_t groups = 0;        // bit g: member of ticked group condition g (1..3)
        bool rejects = false;           // tested on its own: some count rejects
    };
    struct SumCondition {
        int32 min = 0, max = 0;
        bool keepInside = true;          // mode 1 keeps the inside, mode 0 removes it
        bool Passes(int32 sum) const { return (min <= sum && sum <= max) == keepInside; }
    };
    struct ProductCondition {
        double min = 0, max = 0;
        bool keepInside = true;
        bool Passes(double p) const { return (min <= p && p <= max) == keepInside; }
    };

    void CompileMarks(const SystemData& d);
    void CompileCounts(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose);
    void CompileHitConditions(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose);
    void CompileHorseNumbers(const SystemData& d, const RowFilterSettings& s);
    void CompileRestrictionHorseNumbers(const SystemData& d, const RowFilterSettings& s);
    void CompileScoring(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose);
    void CompilePayout(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose);
    void CompileOther(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose);
    void FinishHitConditions();
    // Adds a hit condition; `hits(leg, horse)` tells whether a leg hits it.
    template <class Hits>
    void AddHitCondition(const HitCondition& c, Hits hits);
    void CompileWalkTables();

    bool PayoutPasses(double q) const {
        if (payoutUpperOn_ && q < payoutUpperThreshold_) return false;
        if (payoutLowerOn_ && q > payoutLowerThreshold_) return false;
        return true;
    }
    bool TalliesPass(const std::array<int, 4>& tally) const {
        for (int g = 1; g <= 3; ++g)
            if (groupOn_[std::size_t(g)] && (tally[std::size_t(g)] < groupLow_[std::size_t(g)] ||
                                              tally[std::size_t(g)] > groupHigh_[std::size_t(g)]))
                return false;
        return true;
    }
    bool RepeatsPass(const std::array<int, 17>& occ) const;
    std::size_t CellAt(int leg, int horse) const { return std::size_t(leg * 17 + horse); }

    // Marks.
    std::array<std::array<std::uint8_t, 17>, 8> group_{};   // [leg][horse] 0..4
    std::array<std::array<int, 16>, 8> legHorses_{};        // marked horses, ascending
    std::array<int, 8> legCount_{};

    // Winner counts and distribution list, by packed group counts.
    std::array<std::uint8_t, 4096> countsPass_{};

    // Conditions counted over the legs (see HitCondition).
    std::vector<HitCondition> hit_;
    std::vector<std::uint8_t> hitCells_;    // [leg * 17 + horse][condition], stride kHitStride
    int hitPadded_ = 0;                     // hit_.size() rounded up to 16
    std::vector<int> rejectingHit_;            // conditions that can reject a row
    std::vector<int> tallyHit_;             // conditions that count in a group
    bool groupStep_ = false;
    std::array<bool, 4> groupOn_{};
    std::array<int32, 4> groupLow_{}, groupHigh_{};

    // Scoring.
    std::vector<SumCondition> sums_;
    std::vector<int32> sumPoints_;          // [leg * 17 + horse][i], stride sums_.size()
    std::vector<ProductCondition> products_;
    std::vector<double> productPoints_;     // [leg * 17 + horse][i], a point of 0 as 1

    // Payout.
    bool payoutOn_ = false;
    bool payoutLowerOn_ = false, payoutUpperOn_ = false;
    double payoutLowerThreshold_ = 0, payoutUpperThreshold_ = 0;
    std::array<std::array<double, 17>, 8> payoutPercent_{};

    // Other conditions on repeated start numbers (the rest are hit conditions).
    bool repeatsOn_ = false;
    std::uint8_t sameForbidden_ = 0;        // bit k (2..7): some number in exactly k legs
    bool allDifferentForbidden_ = false;
    bool pairsOn_ = false;
    std::uint8_t pairOk_ = 0xFF;            // bit p: p repeated start numbers do not reject

    // Tables of the walk (CompileWalkTables).  "Rest of d" = legs d+1..7.
    std::array<std::uint8_t, 4096> countsReachable_{};   // some completion passes the counts
    std::array<std::uint16_t, 4096> countsLeaf_{};       // after 6 legs: passing leg-7 horses
    std::vector<std::uint8_t> hitRestMin_, hitRestMax_;  // [d][k], stride kHitStride
    std::vector<std::uint16_t> hitLeaf_;                 // [k]: leg-7 horses that hit
    std::vector<int32> sumRestMin_, sumRestMax_;         // [d][i]
    std::vector<std::uint16_t> sumLeaf_;                 // [i][sum of legs 1..6]
    std::vector<double> productLegMin_, productLegMax_;  // [leg][i]
    std::array<double, 8> payoutLegMin_{}, payoutLegMax_{};
    // Repeated start numbers: per depth d and start number, in how many of
    // the rest of d it is marked and in how many it is the only marked one.
    std::array<std::array<std::uint8_t, 17>, 8> numberRestMax_{}, numberRestMin_{};
    std::uint8_t finalCountOk_ = 0xFF;      // bit v: a number in exactly v legs does not reject
    std::uint8_t repeatedOk_ = 0xFF;        // bit p: p repeated start numbers do not reject
};

}  // namespace trabol
