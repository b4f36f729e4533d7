// The restriction chain of reduced systems: the compiled condition chain
// with FilterPurpose::Restrictions, where it differs from the row engine.
#include <gtest/gtest.h>

#include <memory>

#include "../core/system_fixture.h"
#include "conditions/AbcdDistributions.h"
#include "core/RowFilter.h"

using namespace trabol;
using trabol::test::MarkRange;

namespace {

// Horses 1..4 of every leg marked: 1-2 in A, 3-4 in B.
std::unique_ptr<SystemData> FourHorsesPerLeg() {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    for (int leg = 1; leg <= 7; ++leg) {
        MarkRange(*d, leg, 1, 2, 1);
        MarkRange(*d, leg, 3, 4, 2);
    }
    return d;
}

bool Passes(const SystemData& d, const RowFilterSettings& s, FilterPurpose purpose, std::array<int, 8> row) {
    auto f = std::make_unique<RowFilter>();
    f->Compile(d, s, purpose);
    return f->Passes(row.data());
}

RowFilterSettings AllSwitchesOff() {
    RowFilterSettings s;
    s.winnerCounts = false;
    s.abcdConditions = false;
    return s;
}

// Horse-number condition c: horse `h` ticked in every leg, count k forbidden.
void TickEveryLeg(SystemData& d, int c, int h, std::initializer_list<int> forbidden, int legs = 7) {
    for (int leg = 1; leg <= legs; ++leg) d.HorseConditionCells[leg][h][c] = 1;
    d.HorseCondInUse[c] = 1;
    d.HorseCondActive[c] = 1;
    for (int k = 0; k <= 7; ++k) d.HorseCountUnreachable[k][c] = k <= legs ? 0 : 1;
    for (int k : forbidden) d.HorseCountForbidden[k][c] = 1;
}

constexpr std::array<int, 8> kAllOnes = {0, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int, 8> kAllThrees = {0, 3, 3, 3, 3, 3, 3, 3};
constexpr std::array<int, 8> kMixed = {0, 1, 2, 3, 4, 1, 2, 3};

}  // namespace

TEST(Restrictions, EverySwitchOffPassesEveryRow) {
    auto d = FourHorsesPerLeg();
    for (int g = 1; g <= 4; ++g) d->WinnerCountAllowed[7][g] = 0;
    d->AbcdNejFlags[1] = 1;   // " 7  0  0  0"
    TickEveryLeg(*d, 1, 1, {7});
    d->ScoringSumActive[1] = d->ScoringCondActive[1] = 1;
    d->ScoringSumMin[1] = 1;
    d->NumberCountForbidden[1][7] = 1;
    d->PercentagesExist = 1;
    d->PayoutLowerLimit = 1;
    RowFilterSettings s = AllSwitchesOff();
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));

    // Each switch alone opens its own test.
    const struct {
        bool RowFilterSettings::*flag;
    } switches[] = {{&RowFilterSettings::winnerCounts}, {&RowFilterSettings::distributionList},
                    {&RowFilterSettings::horseNumbers}, {&RowFilterSettings::scoring},
                    {&RowFilterSettings::otherConditions}};
    for (const auto& sw : switches) {
        RowFilterSettings one = AllSwitchesOff();
        one.*sw.flag = true;
        EXPECT_FALSE(Passes(*d, one, FilterPurpose::Restrictions, kAllOnes));
    }
}

TEST(Restrictions, HorseNumbersGoByActiveFlagsAndReachableCounts) {
    auto d = FourHorsesPerLeg();
    RowFilterSettings s = AllSwitchesOff();
    s.horseNumbers = true;

    // Active with cells but not marked in use: the restrictions test it, the
    // row engine does not.
    TickEveryLeg(*d, 4, 1, {7});
    d->HorseCondInUse[4] = 0;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::RowEngine, kAllOnes));

    // A forbidden count flagged unreachable rejects nothing here.
    d->HorseCountUnreachable[7][4] = 1;
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));

    // An active condition without cells: every count unreachable, inert.
    auto e = FourHorsesPerLeg();
    e->HorseCondActive[9] = 1;
    e->HorseCountForbidden[0][9] = 1;
    EXPECT_TRUE(Passes(*e, s, FilterPurpose::Restrictions, kAllThrees));
}

TEST(Restrictions, GroupTalliesCountEveryReachableAllowedMember) {
    // Condition 2 forbids nothing, so the row engine leaves it out and a
    // group of it with lower bound 1 rejects every row there; the
    // restrictions count it for every reachable count.
    auto d = FourHorsesPerLeg();
    TickEveryLeg(*d, 2, 1, {});
    RowFilterSettings s = AllSwitchesOff();
    s.horseNumbers = true;
    s.groups.active[1] = true;
    s.groups.member[1][2] = true;
    s.groups.low[1] = 1;
    s.groups.high[1] = 100;
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kMixed));
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::RowEngine, kMixed));

    // A ticked group with bounds 0 and 100 never rejects, even when its
    // member's count is forbidden.
    d->HorseCountForbidden[7][2] = 1;
    s.groups.low[1] = 0;
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));

    // A group that is not ticked leaves its members to be tested alone.
    s.groups.active[1] = false;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kMixed));

    // Bounds outside a byte are brought into 0..255, not wrapped.
    s.groups.active[1] = true;
    d->HorseCountForbidden[7][2] = 0;
    s.groups.low[1] = -1;
    s.groups.high[1] = 300;
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kMixed));
    s.groups.low[1] = 2;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kMixed));
}

TEST(Restrictions, ScoringFollowsTheConditionFlagAndItsOwnProductLimits) {
    auto d = FourHorsesPerLeg();
    for (int leg = 1; leg <= 7; ++leg) d->ScoringPoints[leg][1][3] = 10;   // all ones: sum 70, product 1e7
    RowFilterSettings s = AllSwitchesOff();
    s.scoring = true;

    d->ScoringSumActive[3] = 1;
    d->ScoringSumMax[3] = 60;   // mode 1 keeps 0..60
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::RowEngine, kAllOnes));
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));   // ScoringCondActive is 0
    d->ScoringCondActive[3] = 1;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    d->ScoringSumActive[3] = 0;

    // Product limits from mantissa and zero count: 5 x 10^6 keeps products
    // up to 5e6; the stored limit (1e14) is not read.
    d->ScoringProductActive[3] = 1;
    d->ScoringProductMaxMantissa[3] = 5;
    d->ScoringProductMaxZeros[3] = 6;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::RowEngine, kAllOnes));
    d->ScoringProductMaxMantissa[3] = 10000;
    d->ScoringProductMaxZeros[3] = 3;   // 1e7: exactly on the limit
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    // Any other zero count gives the limit 0.
    d->ScoringProductMaxZeros[3] = 4;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kAllThrees));
}

TEST(Restrictions, OtherConditions) {
    auto d = FourHorsesPerLeg();
    RowFilterSettings s = AllSwitchesOff();
    s.otherConditions = true;
    const std::array<int, 8> pairOfTwos = {0, 2, 2, 1, 3, 4, 1, 1};   // 1 x3, 2 x2

    // The repeated-number modes are read by their low byte: 257 is "required".
    d->PairModes[3] = 257;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, pairOfTwos));   // two repeated numbers, three required
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::RowEngine, pairOfTwos));
    d->PairModes[3] = 0;

    // Exactly two legs, not three.
    d->SameNumberForbidden[2] = 1;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, pairOfTwos));
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, {0, 1, 1, 1, 2, 2, 2, 3}));   // 1 x3, 2 x3
    d->SameNumberForbidden[2] = 0;

    // A required group at position 5 applies although groups 1..4 are empty.
    d->NumberGroupMember[4][5] = 1;
    d->NumberGroupRequired[5] = 1;
    d->NumberGroupMin[5] = 1;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kMixed));
    d->NumberGroupRequired[5] = 0;

    // A removed group over the whole range 0..7, or a required one without
    // members, would reject every row: it takes no part.
    d->NumberGroupRemoved[6] = 1;
    d->NumberGroupMember[1][6] = 1;
    d->NumberGroupRequired[7] = 1;
    d->NumberGroupMin[7] = 2;
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kMixed));
}

TEST(Restrictions, PayoutFollowsTheMainWindowBoxAndTheLimits) {
    auto d = FourHorsesPerLeg();
    RowFilterSettings s = AllSwitchesOff();
    s.payoutInterval = true;
    d->PercentagesExist = 1;
    for (int leg = 1; leg <= 7; ++leg) {
        d->LegPercentages[leg][1] = 10;   // all ones: product 1e7, payout 162 500
        d->LegPercentages[leg][3] = 0;    // counted as 1: product 1, payout 1.625e12
    }
    // The start-up limits (0 and 100 000 000) leave the test off.
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllThrees));
    // A row exactly on the limit is kept.
    d->PayoutLowerLimit = 162500;
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    d->PayoutUpperLimit = 162500;
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kAllThrees));
    d->PayoutLowerLimit = 162501;
    EXPECT_FALSE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
    // Without percentages the test is off.
    d->PercentagesExist = 0;
    EXPECT_TRUE(Passes(*d, s, FilterPurpose::Restrictions, kAllOnes));
}
