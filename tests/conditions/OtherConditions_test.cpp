/*
 * Unit tests for the number-based conditions on a NumberRow, which here holds 0 in entry 0 and one
 * number per leg in entries 1 to 7. OtherConditionsPass applies every kind at once: per-number leg
 * counts, number groups with min and max, same-number counts, odd counts and pair modes. The
 * caption and flag helpers are checked on their own tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "conditions/OtherConditions.h"

using namespace trabol;

// The caption names the first count, going up from 1, that is not forbidden. With 1 forbidden and
// 2 allowed it is 2, even when 3 and 4 are forbidden. Forbidding 1 to 6 leaves only all-same rows,
// and 1 to 7 leaves none.
TEST(OtherConditions, SameNumberCaptionNamesTheLeastAllowedCount) {
    const struct {
        std::vector<int> forbidden;
        const char* caption;
    } cases[] = {
        {{1}, "Väh. 2 samaa nroa"},
        {{1, 2, 3}, "Väh. 4 samaa nroa"},
        {{1, 2, 3, 4, 5, 6}, "Kaikki nrot samoja"},
        {{1, 2, 3, 4, 5, 6, 7}, "Ei rivejä "},
        {{1, 3, 4}, "Väh. 2 samaa nroa"},
    };
    for (const auto& k : cases) {
        auto d = std::make_unique<SystemData>();
        for (int f : k.forbidden) d->SameNumberForbidden[std::size_t(f)] = 1;
        EXPECT_EQ(SameNumberCaption(*d), k.caption);
    }
}

// NumberCountForbidden[n][k] rejects rows with number n in exactly k legs. A required group passes
// when its leg count lies in min..max, and a removed group passes only outside it. So with min 5
// above max 2, number 1 in three legs fails when required and passes when removed.
TEST(OtherConditions, EachKindRejectsExactlyItsRows) {
    using Setup = std::function<void(SystemTables&)>;
    // Members 8 to 12 in group 4 with bounds 1..2: rows with one or two member legs pass when
    // required and rows with none or three fail; removal inverts both.
    auto group8to12 = [](SystemTables& d, bool required) {
        for (int n = 8; n <= 12; ++n) d.NumberGroupMember[std::size_t(n)][4] = 1;
        d.NumberGroupMax[4] = 2;
        d.NumberGroupMin[4] = 1;
        SetNumberGroupFlags(d, 4, required, !required);
    };
    const struct {
        const char* what;
        Setup setup;
        NumberRow row;
        bool passes;
    } cases[] = {
        {"number 1 in three legs", [](SystemTables& d) { d.NumberCountForbidden[1][3] = 1; }, {0, 1, 1, 1, 2, 3, 4, 5}, false},
        {"number 1 in two legs", [](SystemTables& d) { d.NumberCountForbidden[1][3] = 1; }, {0, 1, 1, 2, 2, 3, 4, 5}, true},
        {"number 9 in no leg", [](SystemTables& d) { d.NumberCountForbidden[9][0] = 1; }, {0, 1, 2, 3, 4, 5, 6, 7}, false},
        {"group required, one leg", [&](SystemTables& d) { group8to12(d, true); }, {0, 8, 1, 1, 1, 1, 1, 1}, true},
        {"group required, two legs", [&](SystemTables& d) { group8to12(d, true); }, {0, 8, 12, 1, 1, 1, 1, 1}, true},
        {"group required, none", [&](SystemTables& d) { group8to12(d, true); }, {0, 1, 1, 1, 1, 1, 1, 1}, false},
        {"group required, three", [&](SystemTables& d) { group8to12(d, true); }, {0, 8, 9, 10, 1, 1, 1, 1}, false},
        {"group removed, one leg", [&](SystemTables& d) { group8to12(d, false); }, {0, 8, 1, 1, 1, 1, 1, 1}, false},
        {"group removed, three", [&](SystemTables& d) { group8to12(d, false); }, {0, 8, 9, 10, 1, 1, 1, 1}, true},
        {"min above max, required",
         [](SystemTables& d) {
             d.NumberGroupMember[1][1] = 1;
             d.NumberGroupMin[1] = 5;
             d.NumberGroupMax[1] = 2;
             d.NumberGroupRequired[1] = 1;
         },
         {0, 1, 1, 1, 2, 2, 2, 2}, false},
        {"min above max, removed",
         [](SystemTables& d) {
             d.NumberGroupMember[1][1] = 1;
             d.NumberGroupMin[1] = 5;
             d.NumberGroupMax[1] = 2;
             d.NumberGroupRemoved[1] = 1;
         },
         {0, 1, 1, 1, 2, 2, 2, 2}, true},
        {"exactly two alike", [](SystemTables& d) { d.SameNumberForbidden[2] = 1; }, {0, 1, 1, 2, 3, 4, 5, 6}, false},
        {"three alike only", [](SystemTables& d) { d.SameNumberForbidden[2] = 1; }, {0, 1, 1, 1, 3, 4, 5, 6}, true},
        {"all different", [](SystemTables& d) { d.SameNumberForbidden[1] = 1; }, {0, 1, 2, 3, 4, 5, 6, 7}, false},
        {"four odd legs", [](SystemTables& d) { d.OddCountForbidden[4] = 1; }, {0, 1, 3, 5, 7, 2, 4, 6}, false},
        {"three odd legs", [](SystemTables& d) { d.OddCountForbidden[4] = 1; }, {0, 1, 3, 5, 2, 2, 4, 6}, true},
        {"require two repeats, one", [](SystemTables& d) { d.PairModes[2] = 1; }, {0, 1, 1, 2, 3, 4, 5, 6}, false},
        {"require two repeats, two", [](SystemTables& d) { d.PairModes[2] = 1; }, {0, 1, 1, 2, 2, 4, 5, 6}, true},
        {"remove one repeat", [](SystemTables& d) { d.PairModes[1] = 2; }, {0, 1, 1, 2, 3, 4, 5, 6}, false},
        {"remove one repeat, none", [](SystemTables& d) { d.PairModes[1] = 2; }, {0, 1, 2, 3, 4, 5, 6, 7}, true},
    };
    // Each case gets fresh tables. The third argument asks OtherConditionsPass to skip idle
    // groups, which leaves the groups with members here in play.
    for (const auto& k : cases) {
        auto d = std::make_unique<SystemData>();
        k.setup(*d);
        EXPECT_EQ(OtherConditionsPass(*d, k.row, true), k.passes) << k.what;
    }
}

// Group 2 is required with min 1 but has no members, so each row counts 0, below min. It passes
// only when idle groups are skipped.
TEST(OtherConditions, IdleGroupsAreSkippedOnlyWhenAsked) {
    auto d = std::make_unique<SystemData>();
    d->NumberGroupRequired[2] = 1;  // no members: count 0, bounds 0..7
    d->NumberGroupMin[2] = 1;
    NumberRow row{0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_TRUE(OtherConditionsPass(*d, row, true));
    EXPECT_FALSE(OtherConditionsPass(*d, row, false));
}

// A group with either flag set counts once, and clearing both flags on group 7 drops the count
// back to 1. With both pair boxes set, removal wins and the mode is 2.
TEST(OtherConditions, GroupFlagsCountUsedGroups) {
    auto d = std::make_unique<SystemData>();
    SetNumberGroupFlags(*d, 1, true, false);
    SetNumberGroupFlags(*d, 7, false, true);
    EXPECT_EQ(d->NumberGroupUsedCount, 2);
    SetNumberGroupFlags(*d, 7, false, false);
    EXPECT_EQ(d->NumberGroupUsedCount, 1);
    EXPECT_EQ(NumberGroupHeading(1), "Ehdot nro:lle, 1 kpl");
    SetPairMode(*d, 3, true, true);
    EXPECT_EQ(d->PairModes[3], 2);
}
