#include "startlists/BoardOrder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace trabol;

namespace {

std::array<int32, 17> Keys(std::initializer_list<int32> first) {
    std::array<int32, 17> k{};
    int h = 1;
    for (int32 v : first) k[std::size_t(h++)] = v;
    return k;
}

std::vector<int> Order(const LegOrder& o) { return std::vector<int>(o.begin() + 1, o.end()); }

// The start numbers of one leg in slot order, read from the panel tops.
std::vector<int> Shown(const PanelTops& tops, int leg) {
    std::vector<int> v(16, 0);
    for (int h = 1; h <= kHorses; ++h) {
        const int s = SlotAt(tops[leg][h]);
        if (s) v[std::size_t(s - 1)] = h;
    }
    return v;
}

struct Board {
    std::unique_ptr<SystemTables> d = std::make_unique<SystemTables>();
    PanelTops tops = StartNumberTops();
    Board() {
        for (int leg = 1; leg <= kLegs; ++leg)
            for (int j = 0; j <= kHorses; ++j) d->OwnOrder[leg][j] = j;
    }
    // A press on the horse standing in `slot` of `leg`, then a drop at `y`.
    DropOutcome Drag(int leg, int slot, int32 y) {
        const int h = Shown(tops, leg)[std::size_t(slot - 1)];
        PressHorsePanel(*d, leg, h, tops[leg][h]);
        d->DropY = y;
        return DropHorsePanel(*d, tops);
    }
};

}  // namespace

TEST(BoardSort, ExchangePassGivesTheDocumentedOrders) {
    const struct {
        std::initializer_list<int32> keys;
        SortKey key;
        std::vector<int> expected;
    } cases[] = {
        {{5, 5, 7}, SortKey::Percent, {3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {{10, 20, 10, 20}, SortKey::Percent, {2, 4, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {{10, 20, 10, 20}, SortKey::Points, {2, 4, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {{-3, 2}, SortKey::Percent, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}},
        {{0, 0, 5}, SortKey::Odds, {3, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 2, 1}},
        {{}, SortKey::Odds, {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{0, 30, 0, 12, 30}, SortKey::Odds, {4, 2, 5, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 3, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(Order(ExchangeOrder(Keys(c.keys), c.key)), c.expected);
}

TEST(BoardSort, PercentOrderSeedsTheOwnOrderOnlyOnce) {
    Board b;
    b.d->LegPercentages[2][4] = 30;
    b.d->LegPercentages[2][9] = 20;
    SortByStreck(*b.d, b.tops);
    EXPECT_EQ(b.d->OwnOrderSeeded, 1);
    EXPECT_EQ(Shown(b.tops, 2)[0], 4);
    EXPECT_EQ(Shown(b.tops, 2)[1], 9);
    EXPECT_EQ(b.d->OwnOrder[2][1], 4);
    EXPECT_EQ(b.d->OwnOrder[2][2], 9);

    // New percentages move the panels but no longer the own order.
    b.d->LegPercentages[2][1] = 50;
    SortByStreck(*b.d, b.tops);
    EXPECT_EQ(Shown(b.tops, 2)[0], 1);
    EXPECT_EQ(b.d->OwnOrder[2][1], 4);

    // Odds and points orders never touch it; "Oma" brings it back.
    b.d->HorseOdds[2][7] = 3;
    SortEveryLeg(*b.d, b.tops, SortKey::Odds);
    EXPECT_EQ(Shown(b.tops, 2)[0], 7);
    EXPECT_EQ(b.d->OwnOrder[2][1], 4);
    ShowOwnOrder(*b.d, b.tops);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int s = 1; s <= kHorses; ++s) EXPECT_EQ(Shown(b.tops, leg)[std::size_t(s - 1)], b.d->OwnOrder[leg][s]);
}

TEST(BoardDrag, PanelCodesAndStartSlot) {
    EXPECT_EQ(PanelCode(1, 5), 15);
    EXPECT_EQ(PanelCode(3, 12), 312);
    EXPECT_EQ(PanelCodeLeg(15), 1);
    EXPECT_EQ(PanelCodeLeg(312), 3);
    EXPECT_EQ(PanelCodeLeg(716), 7);
    auto d = std::make_unique<SystemTables>();
    PressHorsePanel(*d, 4, 9, SlotTop(6));
    EXPECT_EQ(d->DraggedPanelCode, 49);
    EXPECT_EQ(d->DragSlot, 6);
    d->DragStartTop = 0;   // above every slot: the slot stays
    BeginHorseDrag(*d);
    EXPECT_EQ(d->DragSlot, 6);
}

TEST(BoardDrag, DropsMoveTheHorseWithinItsLeg) {
    // Panel height 29 and no gap, as after a system-file load; top and
    // bottom edge of a panel are the drops on its upper and lower labels.
    const struct {
        int leg, from;
        int32 y;
        std::vector<int> firstSix;
    } cases[] = {
        {3, 5, SlotTop(2), {1, 5, 2, 3, 4, 6}},             // on the name label of slot 2: above it
        {3, 2, SlotTop(5) + 29, {1, 3, 4, 5, 2, 6}},        // on the percentage of slot 5: below it
        {3, 2, SlotTop(2) + 10, {1, 2, 3, 4, 5, 6}},        // on its own panel: no move
        {3, 2, SlotTop(3), {1, 2, 3, 4, 5, 6}},             // on the name label just below: no move
        {3, 4, SlotTop(1) + 20, {1, 4, 2, 3, 5, 6}},        // lower half of slot 1's body: below it
        {3, 4, SlotTop(1) + 14, {4, 1, 2, 3, 5, 6}},        // upper half: above it
        {3, 1, 600, {2, 3, 4, 5, 6, 7}},                    // far below the last slot: to slot 16
    };
    for (const auto& c : cases) {
        Board b;
        b.d->BoardPanelHeight = 29;
        EXPECT_EQ(b.Drag(c.leg, c.from, c.y), DropOutcome::Moved);
        std::vector<int> shown = Shown(b.tops, c.leg);
        EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 6), c.firstSix) << c.from << " to y " << c.y;
        for (int s = 1; s <= kHorses; ++s) EXPECT_EQ(shown[std::size_t(s - 1)], b.d->OwnOrder[c.leg][s]);
        EXPECT_EQ(Shown(b.tops, 1), Shown(StartNumberTops(), 1));   // other legs stay
    }
}

TEST(BoardDrag, ADropElsewhereThanTheOwnOrderMovesNothing) {
    Board b;
    b.d->BoardPanelHeight = 29;
    b.d->OwnOrderMode = 0;
    EXPECT_EQ(b.Drag(2, 5, SlotTop(1)), DropOutcome::NotOwnOrder);
    EXPECT_EQ(Shown(b.tops, 2), Shown(StartNumberTops(), 2));
    EXPECT_EQ(b.d->OwnOrder[2][1], 1);
}

TEST(BoardDrag, ZeroPanelHeightCountsEveryDropAtItsPoint) {
    Board b;   // before any system-file load: height and gap 0
    EXPECT_EQ(b.Drag(1, 6, SlotTop(3)), DropOutcome::Moved);   // a label of slot 3 counts as its top
    EXPECT_EQ(Shown(b.tops, 1)[2], 6);
}

TEST(BoardDrag, RebuildWithRepeatedOrMissingNumbers) {
    Board b;
    b.d->OwnOrder[1][2] = 3;    // 3 stands twice, 2 nowhere
    b.d->OwnOrder[1][4] = 0;    // outside 1..16: skipped
    b.tops[1][2] = SlotTop(9);
    b.tops[1][4] = SlotTop(11);
    ShowOwnOrder(*b.d, b.tops);
    EXPECT_EQ(b.tops[1][3], SlotTop(3));   // the later slot wins
    EXPECT_EQ(b.tops[1][2], SlotTop(9));   // keeps its place
    EXPECT_EQ(b.tops[1][4], SlotTop(11));
    EXPECT_EQ(b.d->RelayoutAllLegs, 0);
}

TEST(BoardSnapshot, RecordsTheOrderOnShow) {
    Board b;
    b.d->HorseOdds[5][8] = 2;
    SortEveryLeg(*b.d, b.tops, SortKey::Odds);
    b.d->HorseDisplaySlot[6][3] = 9;
    b.tops[6][3] = 500;   // in no slot: keeps its value
    SnapshotBoardOrder(*b.d, b.tops);
    EXPECT_EQ(b.d->HorseDisplaySlot[5][8], 1);
    const std::vector<int> shown = Shown(b.tops, 5);
    for (int s = 1; s <= kHorses; ++s) EXPECT_EQ(b.d->HorseDisplaySlot[5][shown[std::size_t(s - 1)]], s);
    EXPECT_EQ(b.d->HorseDisplaySlot[6][3], 9);
    EXPECT_EQ(b.d->OwnOrder[5][1], 1);
}

TEST(OwnOrderFile, WritesAndReadsBackCellForCell) {
    Board b;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int s = 1; s <= kHorses; ++s) b.d->OwnOrder[leg][s] = (s * leg) % 16 + 1;
    const std::vector<std::string> lines = OwnOrderFileLines(*b.d);
    ASSERT_EQ(lines.size(), 112u);
    EXPECT_EQ(lines[16], std::to_string(b.d->OwnOrder[2][1]));
    Table2<int32, 8, 17> read{};
    std::string error;
    ASSERT_TRUE(ParseOwnOrderFile(lines, read, error));
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int s = 1; s <= kHorses; ++s) EXPECT_EQ(read[leg][s], b.d->OwnOrder[leg][s]);
}

TEST(OwnOrderFile, BadFilesChangeNothing) {
    std::vector<std::string> good(112, "5");
    good.push_back("trailing lines are ignored");
    Table2<int32, 8, 17> order{};
    order[1][1] = 7;
    std::string error;
    std::vector<std::string> short_(good.begin(), good.begin() + 111);
    std::vector<std::string> word = good;
    word[6] = "x";
    EXPECT_FALSE(ParseOwnOrderFile(short_, order, error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(ParseOwnOrderFile(word, order, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(order[1][1], 7);
    // Values the system file would refuse to load again: the whole file is refused.
    struct Case {
        std::size_t line;
        const char* value;
    } refused[] = {{0, "17"}, {1, "200"}, {2, "259"}, {57, "2147483647"}, {111, "-5"}, {3, "-1"}};
    for (const Case& c : refused) {
        std::vector<std::string> bad = good;
        bad[c.line] = c.value;
        EXPECT_FALSE(ParseOwnOrderFile(bad, order, error)) << c.value;
        EXPECT_EQ(error, "Tiedoston rivin " + std::to_string(c.line + 1) +
                             " arvo on sallittujen rajojen ulkopuolella. J\u00e4rjestyst\u00e4 ei ladattu.");
        EXPECT_EQ(order[1][1], 7);
    }
    good[0] = "0";
    good[1] = "16";
    ASSERT_TRUE(ParseOwnOrderFile(good, order, error));
    EXPECT_EQ(order[1][1], 0);
    EXPECT_EQ(order[1][2], 16);
    EXPECT_EQ(order[7][16], 5);
}

TEST(OwnOrderFile, ExtensionIsForced) {
    EXPECT_EQ(ForceOdgExtension("/x/a.txt"), "/x/a.odg");
    EXPECT_EQ(ForceOdgExtension("/x.y/a"), "/x.y/a.odg");
    EXPECT_EQ(ForceOdgExtension("a.odg"), "a.odg");
}
