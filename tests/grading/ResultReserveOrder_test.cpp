#include "grading/ResultReserveOrder.h"

#include <gtest/gtest.h>

#include <memory>

namespace trabol {
namespace {

struct OrderTest : ::testing::Test {
    std::unique_ptr<SystemData> d = std::make_unique<SystemData>();
    byte& at(int leg, int p) { return d->ResultReserveOrder[std::size_t(leg)][std::size_t(p)]; }
    void click(int leg, int p) { ClickResultReserveOrder(*d, leg, p); }
};

TEST_F(OrderTest, FirstClickExchangesWithTheLaterHolder) {
    click(1, 1);
    EXPECT_EQ(at(1, 1), 2);
    EXPECT_EQ(at(1, 2), 1);
}

TEST_F(OrderTest, NumbersOfEarlierPositionsAreSkipped) {
    at(2, 1) = 4;
    at(2, 2) = 5;
    at(2, 3) = 3;
    at(2, 4) = 1;
    at(2, 5) = 2;
    click(2, 3);
    EXPECT_EQ(at(2, 3), 6);
    EXPECT_EQ(at(2, 6), 3);  // the later holder of 6 takes 3
}

TEST_F(OrderTest, WrapTakesTheLowestFreeNumber) {
    at(4, 5) = 16;
    at(4, 16) = 5;
    at(4, 2) = 7;
    at(4, 7) = 2;
    at(4, 3) = 8;
    at(4, 8) = 3;
    at(4, 4) = 9;
    at(4, 9) = 4;
    // Positions 1..4 hold 1, 7, 8, 9: 16 wraps to 1 (held), then 2.
    click(4, 5);
    EXPECT_EQ(at(4, 5), 2);
    EXPECT_EQ(at(4, 7), 16);
}

TEST_F(OrderTest, LatePositionsPassThroughZero) {
    at(5, 12) = 16;
    at(5, 16) = 12;
    click(5, 12);
    EXPECT_EQ(at(5, 12), 0);
    EXPECT_EQ(at(5, 16), 12);
    // Next: the lowest number positions 1..11 do not hold is 12, held by
    // position 16, outside the scan of leg 5: it stands twice.
    click(5, 12);
    EXPECT_EQ(at(5, 12), 12);
    EXPECT_EQ(at(5, 16), 12);
    // Within the scan the later holder takes the old number.
    at(5, 13) = 14;
    at(5, 14) = 13;
    at(5, 12) = 12;
    click(5, 12);
    EXPECT_EQ(at(5, 12), 13);
    EXPECT_EQ(at(5, 14), 12);
}

TEST_F(OrderTest, ScanEndDependsOnLegAndPosition) {
    // Position 2 of leg 1 takes a number held only by position 16: no exchange.
    at(1, 16) = 3;
    at(1, 3) = 16;
    click(1, 2);
    EXPECT_EQ(at(1, 2), 3);
    EXPECT_EQ(at(1, 16), 3);
    // The same click on leg 7 exchanges with position 16.
    at(7, 16) = 3;
    at(7, 3) = 16;
    click(7, 2);
    EXPECT_EQ(at(7, 2), 3);
    EXPECT_EQ(at(7, 16), 2);
    // Position 1 of leg 1 scans to 16.
    at(1, 16) = 2;
    at(1, 2) = 16;
    at(1, 1) = 1;
    click(1, 1);
    EXPECT_EQ(at(1, 1), 2);
    EXPECT_EQ(at(1, 16), 1);
}

TEST_F(OrderTest, PositionFifteenNeverExchanges) {
    click(6, 15);
    EXPECT_EQ(at(6, 15), 16);
    EXPECT_EQ(at(6, 16), 16);
    click(6, 16);  // no click of its own
    EXPECT_EQ(at(6, 15), 16);
}

}  // namespace
}  // namespace trabol
