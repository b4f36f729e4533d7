/*
 * Tests the rule functions behind the condition windows without any widgets, each on a SystemData
 * of its own made on the heap. Payout limits and group bounds are parsed from edit texts and
 * clamped. Group settings are read from the texts and flags the windows mirror into SystemData.
 * The A/B/C/D exclusion list keeps its flags, its count and the cleared row and coupon counts in
 * step. The reset latch clears a computed result only once per activation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "conditions/AbcdDistributions.h"
#include "conditions/ConditionReset.h"
#include "conditions/GroupConditions.h"
#include "conditions/PayoutLimits.h"

using namespace trabol;

// Limits are clamped to 0..10000000, and leading zeros or a space are dropped. Text that is no
// whole number, such as "", "-" or "1e3", keeps the stored value. A stored value above the top,
// such as 100000000 with an empty text, comes back clamped as 10000000.
TEST(PayoutLimits, TextsAreReadAndClamped) {
    const struct {
        const char* text;
        int32 stored;
        int32 value;
        const char* shown;
    } cases[] = {
        {"12345678", 0, 10000000, "10000000"},
        {"10000000", 0, 10000000, "10000000"},
        {"007", 0, 7, "7"},
        {" 250", 0, 250, "250"},
        {"-5", 3, 0, "0"},
        {"", 500, 500, "500"},
        {"-", 500, 500, "500"},
        {"1e3", 500, 500, "500"},
        {"", 100000000, 10000000, "10000000"},  // the start-up value as the dialog keeps it
        {"99999999999", 0, 10000000, "10000000"},
    };
    for (const auto& c : cases) {
        PayoutLimitChange change = AcceptPayoutLimit(c.text, c.stored);
        EXPECT_EQ(change.value, c.value) << c.text;
        EXPECT_EQ(change.text, c.shown) << c.text;
    }
    // Numbers 1 and 3 give the same constant, 1.625e12, and 2 gives the smaller 1.3e12.
    EXPECT_EQ(PayoutConstant(1), 1.625e12);
    EXPECT_EQ(PayoutConstant(2), 1.3e12);
    EXPECT_EQ(PayoutConstant(3), 1.625e12);
}

// Bounds are clamped to 0..100 ("150" gives 100, "-5" gives 0), and "+5" reads as 5. Text with no
// number keeps the stored bound and asks for the text to be restored. Empty text keeps the stored
// bound but asks for no restore.
TEST(GroupConditions, BoundEditsKeepTheStoredBoundInRange) {
    const struct {
        const char* text;
        int stored;
        int value;
        bool restore;
    } cases[] = {
        {"7", 0, 7, false},   {"150", 0, 100, false}, {"-5", 9, 0, false}, {"+5", 0, 5, false},
        {"abc", 9, 9, true},  {"-", 9, 9, true},      {"", 9, 9, false},
    };
    for (const auto& c : cases) {
        GroupBoundChange change = AcceptGroupBound(c.text, c.stored);
        EXPECT_EQ(change.value, c.value) << c.text;
        EXPECT_EQ(change.restoreText, c.restore) << c.text;
    }
    EXPECT_TRUE(GroupBoundTextIsStored("7", 7));
    // A text counts as stored only when it is exactly the plain decimal of the bound, so a leading
    // zero, a sign or a space makes it differ.
    for (const char* text : {"007", "+7", " 7", "", "70"}) EXPECT_FALSE(GroupBoundTextIsStored(text, 7)) << text;
}

TEST(GroupConditions, SettingsComeFromTheWindowsMirror) {
    auto d = std::make_unique<SystemData>();
    GroupConditionSettings groups;
    ASSERT_TRUE(ReadGroupConditionSettings(*d, groups));
    // A fresh SystemData has no group active, and its bounds run from 0 to 100.
    EXPECT_FALSE(groups.active[1] || groups.active[2] || groups.active[3]);
    EXPECT_EQ(groups.low[2], 0);
    EXPECT_EQ(groups.high[2], 100);

    d->GroupCondOn[1] = 1;
    d->GroupCondMember[1][4] = 1;
    d->GroupCondMember[2][6] = 1;
    d->GroupCondLowText[1] = "150";  // taken as it stands while its edit has the focus
    d->GroupCondHighText[1] = "200";
    // The mirrored texts are taken unclamped, so "150" and "200" stand as read.
    ASSERT_TRUE(ReadGroupConditionSettings(*d, groups));
    EXPECT_TRUE(groups.active[1]);
    EXPECT_TRUE(groups.member[1][4]);
    EXPECT_TRUE(groups.member[2][6]);
    EXPECT_EQ(groups.low[1], 150);
    EXPECT_EQ(groups.high[1], 200);

    std::string bad;
    d->GroupCondHighText[3] = "";
    // An empty bound text fails the read, and `bad` gets the failing edit's name, "E3H" for the
    // high bound of group 3.
    EXPECT_FALSE(ReadGroupConditionSettings(*d, groups, &bad));
    EXPECT_EQ(bad, "E3H");
}

TEST(AbcdList, ToggleKeepsFlagsAndCountInStep) {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    d->RowCount = 40;
    d->CouponCount = 3;
    // A toggle returns the row's new flag, updates AbcdNejCount, and zeroes the row and coupon
    // counts of any earlier result.
    EXPECT_EQ(ToggleAbcdListRow(*d, 2), 1);
    EXPECT_EQ(d->AbcdNejCount, 1);
    EXPECT_EQ(d->RowCount, 0);
    EXPECT_EQ(d->CouponCount, 0);
    EXPECT_EQ(ToggleAbcdListRow(*d, 2), 0);
    EXPECT_EQ(d->AbcdNejCount, 0);
    // Rows outside 1..120 are ignored: they return 0 and leave the count alone.
    for (int k : {0, 121, -1}) EXPECT_EQ(ToggleAbcdListRow(*d, k), 0);
    EXPECT_EQ(d->AbcdNejCount, 0);

    SetAllAbcdListRows(*d, true);
    EXPECT_EQ(d->AbcdNejCount, 120);
    EXPECT_EQ(CountExcludedDistributions(*d), 120);
    SetAllAbcdListRows(*d, false);
    EXPECT_EQ(CountExcludedDistributions(*d), 0);

    // Flags cleared elsewhere without the count: the count follows the flags.
    d->AbcdNejFlags[9] = 1;
    // The count is recounted from the flags: flag 9, set directly, plus row 10 toggled gives 2.
    ToggleAbcdListRow(*d, 10);
    EXPECT_EQ(d->AbcdNejCount, 2);
}

TEST(AbcdList, RowTestFindsTheRowsDistribution) {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    // Entries 1..7 give the group of each leg's horse, and entry 0 is unused. The first array has
    // six 1s and one 2, which is 6-1-0-0, number 2. The second has three 1s, two 2s and two 3s,
    // which is 3-2-2-0, number 24.
    const int sixAOneB[8] = {0, 1, 1, 2, 1, 1, 1, 1};
    const int threeTwoTwo[8] = {0, 3, 1, 2, 3, 1, 2, 1};
    EXPECT_FALSE(AbcdListRejects(*d, sixAOneB));
    ToggleAbcdListRow(*d, 2);
    EXPECT_TRUE(AbcdListRejects(*d, sixAOneB));
    EXPECT_FALSE(AbcdListRejects(*d, threeTwoTwo));
    ToggleAbcdListRow(*d, AbcdDistributionNumber(3, 2, 2, 0));
    EXPECT_TRUE(AbcdListRejects(*d, threeTwoTwo));
}

TEST(ConditionReset, LatchClearsOncePerActivation) {
    auto d = std::make_unique<SystemData>();
    // The first take succeeds and sets ComputedResultCleared. Every later take fails until the
    // latch is rearmed.
    EXPECT_TRUE(TakeConditionChangeLatch(*d));
    EXPECT_EQ(d->ComputedResultCleared, 1);
    EXPECT_FALSE(TakeConditionChangeLatch(*d));
    RearmConditionChangeLatch(*d);
    EXPECT_TRUE(TakeConditionChangeLatch(*d));

    d->RowCount = 12;
    d->SystemExists = 1;
    d->SystemPercentValid = 1;
    d->SystemSaved = 1;
    d->KeepSystemOnce = 1;
    // With false, only KeepSystemOnce survives among these flags; true clears it too. Neither call
    // touches RowCount or SystemExists, and both set ComputedResultCleared.
    ClearConditionResultFlags(*d, false);
    EXPECT_EQ(d->KeepSystemOnce, 1);
    EXPECT_EQ(d->SystemPercentValid, 0);
    EXPECT_EQ(d->SystemSaved, 0);
    ClearConditionResultFlags(*d, true);
    EXPECT_EQ(d->KeepSystemOnce, 0);
    EXPECT_EQ(d->RowCount, 12);  // the rows stay
    EXPECT_EQ(d->SystemExists, 1);
    EXPECT_EQ(d->ComputedResultCleared, 1);
}
