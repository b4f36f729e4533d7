/*
 * Tests the reserve settings: pixel positions of the draggable reserve labels, the numbers naming
 * them, the default order built from each leg's mark groups, and drag-and-drop reordering. Each
 * leg keeps two arrays over labels 1..16: ReserveLabelSlot for the position a label stands at and
 * ReserveLabelHorse for its horse. Both must stay permutations of 1..16. StoreReserveSettings
 * copies the shown order, mode and fixed reserves into the tables, and SyncReserveLabelsAfterLoad
 * rebuilds the labels from a loaded order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/SystemData.h"
#include "grading/ReserveSettings.h"

namespace trabol {
namespace {

// From the expected values below, 81 is the left edge of a leg's label area.
const ReservePositions kDesigned = ComputeReservePositions(81, 362, 16);

std::unique_ptr<SystemData> Fresh() { return std::make_unique<SystemData>(); }

void Mark(SystemTables& d, int leg, int group, int horse) {
    // Marks[leg][0][horse] holds the group a horse is in, Marks[leg][group][horse] flags it in
    // that group, and Marks[leg][group][0] counts the group's horses.
    d.Marks[leg][0][horse] = byte(group);
    d.Marks[leg][group][horse] = 1;
    ++d.Marks[leg][group][0];
}

// The horses of a leg in order-position order, as the labels show them.
std::vector<int> ShownOrder(const SystemTables& d, int leg) {
    std::vector<int> out(16);
    // Label n stands at position ReserveLabelSlot[leg][n], so its horse goes to index position -
    // 1.
    for (int n = 1; n <= 16; ++n) out[d.ReserveLabelSlot[leg][n] - 1] = d.ReserveLabelHorse[leg][n];
    return out;
}

void ExpectPermutations(const SystemTables& d) {
    for (int leg = 1; leg <= 7; ++leg) {
        EXPECT_TRUE(IsPermutation16(d.ReserveLabelSlot[leg])) << "leg " << leg;
        EXPECT_TRUE(IsPermutation16(d.ReserveLabelHorse[leg])) << "leg " << leg;
    }
}

// Drags the label standing at `fromSlot` of `leg` and lets it go with its
// left edge at `left`.
void DragSlot(SystemTables& d, ReserveDrag& drag, int leg, int fromSlot, int left) {
    for (int n = 1; n <= 16; ++n)
        if (d.ReserveLabelSlot[leg][n] == fromSlot) {
            StartReserveDrag(d, drag, leg, n);
            EndReserveDrag(d, drag, kDesigned, leg, n, left);
            return;
        }
    FAIL() << "no label at " << fromSlot;
}

TEST(ReservePositions, DesignedSizesGiveA22PixelPitch) {
    EXPECT_EQ(kDesigned.DragLabelOffset, 73);
    // Slots lie 22 px apart from 89: slot 16 is at 89 + 15 * 22 = 419, and slot 17, one past the
    // row, at 441.
    EXPECT_EQ(kDesigned.ReserveSlotX[1], 89);
    EXPECT_EQ(kDesigned.ReserveSlotX[2], 111);
    EXPECT_EQ(kDesigned.ReserveSlotX[3], 133);
    EXPECT_EQ(kDesigned.ReserveSlotX[16], 419);
    EXPECT_EQ(kDesigned.ReserveSlotX[17], 441);
    // The dragged label's centre follows the pointer within the leg's area.
    EXPECT_EQ(DraggedLabelLeft(kDesigned, 60) + 8, 81 + 60);
}

TEST(ReserveLabels, NumbersOfLabelsRoundTrip) {
    // A label number is the leg followed by the label's digits: 2 and 7 give 27, 7 and 10 give
    // 710.
    EXPECT_EQ(ReserveLabelNumber(2, 7), 27);
    EXPECT_EQ(ReserveLabelNumber(1, 16), 116);
    EXPECT_EQ(ReserveLabelNumber(7, 10), 710);
    for (int leg = 1; leg <= 7; ++leg)
        for (int n = 1; n <= 16; ++n) {
            int l = 0, m = 0;
            ASSERT_TRUE(DecodeReserveLabelNumber(ReserveLabelNumber(leg, n), l, m));
            EXPECT_EQ(l, leg);
            EXPECT_EQ(m, n);
        }
    int l, m;
    // Neither 0, 117 nor 80 decodes to a leg in 1..7 with a label in 1..16.
    EXPECT_FALSE(DecodeReserveLabelNumber(0, l, m));
    EXPECT_FALSE(DecodeReserveLabelNumber(117, l, m));
    EXPECT_FALSE(DecodeReserveLabelNumber(80, l, m));
}

TEST(ReserveOrder, DefaultOrderListsGroupsThenUnmarked) {
    auto d = Fresh();
    Mark(*d, 3, 1, 3);
    Mark(*d, 3, 1, 7);
    Mark(*d, 3, 2, 1);
    Mark(*d, 3, 4, 12);
    const std::array<bool, 8> rebuilt = ActivateReserveLegs(*d);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_TRUE(rebuilt[leg]);
    // Group 1 (3, 7) comes first, then group 2 (1), then group 4 (12), then the unmarked horses in
    // rising order. On a fresh system every leg is rebuilt and label n stands at position n.
    EXPECT_EQ(ShownOrder(*d, 3), (std::vector<int>{3, 7, 1, 12, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16}));
    EXPECT_EQ(ShownOrder(*d, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(d->ReserveLabelSlot[3][n], n);
    // Activation alone stores no order.
    for (int p = 1; p <= 16; ++p) EXPECT_EQ(d->ReserveOrder[3][p], p);
    ExpectPermutations(*d);
}

TEST(ReserveOrder, OnlyLegsWhoseMarksChangedAreRebuilt) {
    auto d = Fresh();
    ActivateReserveLegs(*d);
    ReserveDrag drag;
    DragSlot(*d, drag, 2, 5, 60);  // far left
    DragSlot(*d, drag, 4, 1, 500); // far right
    const auto leg2 = ShownOrder(*d, 2);
    Mark(*d, 4, 1, 9);
    d->LegMarksChanged[4] = 1;
    // Only leg 4's marks are flagged, so leg 2 keeps its dragged order while leg 4 is rebuilt with
    // the newly marked 9 first; activation leaves every flag cleared.
    const auto rebuilt = ActivateReserveLegs(*d);
    EXPECT_FALSE(rebuilt[2]);
    EXPECT_TRUE(rebuilt[4]);
    EXPECT_EQ(ShownOrder(*d, 2), leg2);
    EXPECT_EQ(ShownOrder(*d, 4)[0], 9);
    EXPECT_EQ(d->ReserveLayoutLoaded, 0);
    for (int leg = 1; leg <= 7; ++leg) EXPECT_EQ(d->LegMarksChanged[leg], 0);
}

struct DropCase {
    int fromSlot;
    // The dropped label's left edge, in pixels.
    int left;
    std::vector<int> order;  // the leg's numbers by position afterwards
};

class ReserveDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(ReserveDrop, LabelTakesItsPlaceAndTheOthersCloseUp) {
    const DropCase& c = GetParam();
    auto d = Fresh();
    ActivateReserveLegs(*d);
    ReserveDrag drag;
    DragSlot(*d, drag, 5, c.fromSlot, c.left);
    EXPECT_EQ(ShownOrder(*d, 5), c.order);
    ExpectPermutations(*d);
    // The drop position stays within the row even for an edge far to the left or right of it.
    EXPECT_GE(drag.DropPosition, 1);
    EXPECT_LE(drag.DropPosition, 16);
    // Every other leg is untouched.
    for (int leg : {1, 2, 3, 4, 6, 7})
        for (int n = 1; n <= 16; ++n) EXPECT_EQ(d->ReserveLabelSlot[leg][n], n);
}

// Dropping at 89 or 111, the left edges of slots 1 and 2, puts a label at that slot; 420, just
// past slot 16's 419, gives the last place.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReserveDrop,
    ::testing::Values(
        // Position 5 to the far left of its row becomes position 1.
        DropCase{5, 73, {5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        // From position 3 (x 133): left edge 155 goes back, 156 takes 4, 111 takes 2.
        DropCase{3, 155, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        DropCase{3, 156, {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        DropCase{3, 111, {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        // Beyond the right end of the row: the last position.
        DropCase{2, 600, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 2}},
        DropCase{16, 89, {16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        DropCase{1, 420, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}}));

// A linear congruential sequence picks 400 drags over all legs, positions and left edges 0..519.
// Storing with mode 2 must then put each label's horse into ReserveOrder at that label's position.
TEST(ReserveDrag, ManyDragsKeepEveryLegAPermutationAndCloseStoresTheShownOrder) {
    auto d = Fresh();
    Mark(*d, 1, 2, 4);
    ActivateReserveLegs(*d);
    ReserveDrag drag;
    unsigned seed = 7;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        int leg = 1 + int(seed >> 8) % 7;
        int from = 1 + int(seed >> 12) % 16;
        int left = int(seed >> 16) % 520;  // before the first to past the last
        DragSlot(*d, drag, leg, from, left);
    }
    ExpectPermutations(*d);
    std::array<std::array<byte, 3>, 8> fixed{};
    StoreReserveSettings(*d, 2, fixed);
    for (int leg = 1; leg <= 7; ++leg) {
        EXPECT_TRUE(IsPermutation16(d->ReserveOrder[leg]));
        for (int n = 1; n <= 16; ++n)
            EXPECT_EQ(d->ReserveOrder[leg][d->ReserveLabelSlot[leg][n]], d->ReserveLabelHorse[leg][n]);
    }
}

TEST(ReserveClose, StoresModeAndBoundedFixedReserves) {
    auto d = Fresh();
    std::array<std::array<byte, 3>, 8> fixed{};
    fixed[1] = {0, 0, 5};
    fixed[7] = {0, 16, 0};
    // Index 0 of each leg's fixed reserves is unused; entries 1 and 2 are copied, and mode 0 keeps
    // the stored mode.
    StoreReserveSettings(*d, 4, fixed);
    EXPECT_EQ(d->ReserveMode, 4);
    EXPECT_EQ(d->FixedReserves[1][1], 0);
    EXPECT_EQ(d->FixedReserves[1][2], 5);
    EXPECT_EQ(d->FixedReserves[7][1], 16);
    StoreReserveSettings(*d, 0, fixed);  // no radio selected: the mode stays
    EXPECT_EQ(d->ReserveMode, 4);
}

TEST(ReserveClose, FixedReserveTexts) {
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"7", 7}, {"16", 16}, {"17", 16}, {"99", 16},
                                                 {"-3", 0}, {"", 0}, {"x", 0}, {"3a", 0}};
    // Text above 16 is cut to 16; negative, empty or not wholly numeric text gives 0.
    for (const auto& [text, value] : cases) EXPECT_EQ(FixedReserveFromText(text), value) << text;
}

TEST(ReserveLetters, CloseAndLoadLetters) {
    const char* close[] = {"-", "V", "K", "L"};
    const char* load[] = {"-", "V", "F", "L"};
    // The two letter sets differ only for mode 3, and modes outside 1..4 give an empty text.
    for (int m = 1; m <= 4; ++m) {
        EXPECT_STREQ(ReserveLetterOnClose(m), close[m - 1]);
        EXPECT_STREQ(ReserveLetterAfterLoad(m), load[m - 1]);
    }
    EXPECT_STREQ(ReserveLetterOnClose(0), "");
    EXPECT_STREQ(ReserveLetterAfterLoad(5), "");
}

TEST(ReserveLoad, LabelsFollowTheLoadedOrderAndPositions) {
    auto d = Fresh();
    // Leg 2 as a file holds it: label n at position 17 - n, order reversed.
    for (int n = 1; n <= 16; ++n) {
        d->ReserveLabelSlot[2][n] = byte(17 - n);
        d->ReserveOrder[2][n] = byte(17 - n);
    }
    // Clearing LegMarksChanged, as a load leaves it, keeps activation from rebuilding leg 2; each
    // label n gets the horse at its loaded position 17 - n.
    d->LegMarksChanged.fill(0);
    SyncReserveLabelsAfterLoad(*d);
    EXPECT_EQ(d->ReserveLayoutLoaded, 1);
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(d->ReserveLabelHorse[2][n], d->ReserveOrder[2][17 - n]);
    // The next activation keeps the loaded layout; closing stores it again.
    const auto before = d->ReserveOrder;
    ActivateReserveLegs(*d);
    StoreReserveSettings(*d, 1, {});
    EXPECT_EQ(d->ReserveOrder, before);
}

TEST(ReserveLoad, DamagedLegGetsItsDefaultOrder) {
    auto d = Fresh();
    Mark(*d, 6, 3, 11);
    // Leg 6 has position 3 twice, so it gets the default order from its marks, with group 3's
    // horse 11 first, and that order is also stored. Leg 3's order holds 2 twice and is replaced
    // by a permutation.
    d->ReserveLabelSlot[6][4] = 3;   // position 3 twice
    d->ReserveOrder[3][1] = 2;       // number 2 twice
    SyncReserveLabelsAfterLoad(*d);
    EXPECT_EQ(ShownOrder(*d, 6)[0], 11);
    EXPECT_EQ(d->ReserveOrder[6][1], 11);
    EXPECT_TRUE(IsPermutation16(d->ReserveOrder[3]));
    ExpectPermutations(*d);
}

}  // namespace
}  // namespace trabol
