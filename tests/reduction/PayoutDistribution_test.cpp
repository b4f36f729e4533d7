/*
 * Checks payout classing against the reference functions in payout_reference.h and against
 * hand-worked numbers. PayoutClass turns a product into a class from 0 to 15. PublicPayoutShares
 * spreads every combination of the public percentages over those classes. SystemPayoutCounts
 * classes each built row given by RowCount and SingleRowCopy. The tests fill LegPercentages on a
 * fresh SystemData and then pick captions and bounds through the game helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>

#include "reduction/PayoutDistribution.h"
#include "payout_reference.h"

using namespace trabol;

namespace {

// Each test gets its own heap-made SystemData, so no table carries over from an earlier test.
std::unique_ptr<SystemData> Fresh() { return std::make_unique<SystemData>(); }

}  // namespace

// The cases read u as the product divided by 100 000, with halves going to the even neighbour. So
// 7 250 000 gives 72.5, which goes to 72 and class 15, while 7 260 000 gives 72.6, which goes to
// 73, the least u of class 14.
TEST(PayoutClass, FollowsTheClassTableAtEveryBound) {
    const struct {
        double product;
        int expected;
    } cases[] = {
        {13000000000.0, 2},   // u = 130 000
        {13000100000.0, 1},   // u = 130 001
        {13000050000.0, 2},   // 130 000.5 rounds to the even 130 000
        {7200050000.0, 3},    // 72 000.5 -> 72 000
        {7200050001.0, 2},
        {7260000.0, 14},      // 72.6 -> 73
        {7240000.0, 15},      // 72.4
        {7250000.0, 15},      // 72.5 -> 72: class 15, not between two classes
        {1.0, 15},
        {0.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(PayoutClass(c.product), c.expected) << c.product;

    // least[k] is the smallest u of class k, and class 15 takes everything below least[14] = 73.
    const double least[15] = {0, 130001, 72001, 40626, 22808, 13001, 7201, 4063, 2282, 1301, 721, 407, 229, 131, 73};
    for (int k = 1; k <= 14; ++k)
        for (double offset : {-100000.0, -50001.0, -50000.0, -49999.0, 0.0, 49999.0, 50000.0, 50001.0}) {
            // The offsets reach up to one u either side of each bound, including the half-way
            // points at ±50 000, where the rounding decides the class.
            const double p = least[k] * 100000.0 + offset;
            EXPECT_EQ(PayoutClass(p), test::PlainPayoutClass(p)) << p;
        }
}

TEST(PayoutClass, AgreesWithTheTableOverEveryMagnitude) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i) {
        // Whole products from 1 up to about 10^15, spread over every power of two.
        const int bits = int(rng() % 50) + 1;
        // Shifting the 64-bit draw right by 64 − bits leaves a whole number below 2^bits, so every
        // bit length from 1 to 50 is drawn equally often, up to about 1.1 × 10^15.
        const double p = double(rng() >> (64 - bits));
        ASSERT_EQ(PayoutClass(p), test::PlainPayoutClass(p)) << p;
    }
}

// Zero, negatives and NaN of either sign land in class 0; any positive finite value below one u
// lands in class 15; the largest double and infinity land in class 1.
TEST(PayoutClass, EveryDoubleHasADefinedClass) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double product;
        int expected;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {-1.0, 0},
        {-1e300, 0},
        {-inf, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::denorm_min(), 15},
        {std::numeric_limits<double>::min(), 15},
        {0.5, 15},
        {std::numeric_limits<double>::max(), 1},
        {inf, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(PayoutClass(c.product), c.expected) << c.product;

    // Each class's least product, and the doubles right beside it.
    const std::int64_t least[15] = {0, 130001, 72001, 40626, 22808, 13001, 7201, 4063, 2282, 1301, 721, 407, 229, 131, 73};
    for (int k = 1; k <= 14; ++k) {
        // bound is half a u below least[k], plus one when least[k] is odd, since an exact half
        // there goes down to the even neighbour. For class 1, 130001 gives 13 000 050 001; for
        // class 3, 40626 gives 4 062 550 000. The double just below bound must already fall into
        // class k + 1.
        const double bound = double(least[k] * 100000 - 50000 + least[k] % 2);
        EXPECT_EQ(PayoutClass(bound), k) << bound;
        EXPECT_EQ(PayoutClass(std::nextafter(bound, inf)), k) << bound;
        EXPECT_EQ(PayoutClass(std::nextafter(bound, 0.0)), k + 1) << bound;
    }
}

TEST(PayoutDistribution, SharesEqualThePlainLoopToTheLastBit) {
    std::mt19937 rng(11);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        auto d = Fresh();
        // Six or seven entries per leg, some 1 % horses: the classes change
        // from one combination to the next.
        for (int leg = 1; leg <= 7; ++leg)
            for (int h = 1; h <= 15; ++h) {
                const unsigned r = rng() % 100;
                // Horses 1 to 7 are 1 % one time in ten and otherwise 2 to 51 %; horses 8 to 15
                // are 1 % one time in five and otherwise 0; horse 16 stays 0.
                d->LegPercentages[leg][h] = h > 7 ? (r < 20 ? 1 : 0) : r < 10 ? 1 : 2 + int32(rng() % 50);
            }
        const PublicPayoutDistribution got = PublicPayoutShares(*d);
        const PublicPayoutDistribution plain = test::PlainPublicPayoutShares(*d);
        int used = 0;
        for (int k = 1; k <= 15; ++k) {
            // Exact equality, not a tolerance: any summing order that changes a rounding bit fails
            // here.
            EXPECT_EQ(got.share[k], plain.share[k]) << "class " << k;
            used += plain.share[k] > 0;
        }
        EXPECT_GE(used, 4);
    }
}

TEST(PayoutDistribution, EvenLegsPutEveryRowInTheFirstClass) {
    auto d = Fresh();
    // Two 50 % horses per leg give 128 combinations, each with product 50^7 = 781 250 000 000 and
    // u = 7 812 500, far above class 1's least of 130 001.
    for (int leg = 1; leg <= 7; ++leg) d->LegPercentages[leg][1] = d->LegPercentages[leg][2] = 50;
    const PublicPayoutDistribution pub = PublicPayoutShares(*d);
    EXPECT_EQ(pub.legsWithoutEntries, 0);
    EXPECT_EQ(SharePercent(pub.share[1]), 100);
    for (int k = 2; k <= 15; ++k) EXPECT_EQ(pub.share[k], 0.0) << k;

    d->RowCount = 2;
    for (int leg = 1; leg <= 7; ++leg) {
        d->SingleRowCopy[leg][1] = 1;
        d->SingleRowCopy[leg][2] = 2;
    }
    const auto n = SystemPayoutCounts(*d);
    EXPECT_EQ(n[1], 2);
}

TEST(PayoutDistribution, OnePercentHorsesCountTogetherWithTheirMultiplicity) {
    auto d = Fresh();
    // Legs 1 and 2: eight horses at 1 % and one at 92 %; leg 3: four at 1 %
    // and one at 96 %; legs 4..7: one horse at 100 %.
    for (int leg = 1; leg <= 2; ++leg) {
        for (int h = 1; h <= 8; ++h) d->LegPercentages[leg][h] = 1;
        d->LegPercentages[leg][9] = 92;
    }
    for (int h = 1; h <= 4; ++h) d->LegPercentages[3][h] = 1;
    d->LegPercentages[3][5] = 96;
    for (int leg = 4; leg <= 7; ++leg) d->LegPercentages[leg][3] = 100;
    d->LegPercentages[4][16] = 100;   // start number 16 is no entry

    // Leg 4's horse 16 is left out, so each leg sums to 100 and the shares total 1. Each
    // combination's share is its product × 10^-14, since 100^7 = 10^14.
    const PublicPayoutDistribution pub = PublicPayoutShares(*d);
    // Only the combination of the three 1 % entries has u = 1 000.
    EXPECT_DOUBLE_EQ(pub.share[10], 256 * 1e8 * 1e-14);
    double total = 0;
    for (int k = 1; k <= 15; ++k) total += pub.share[k];
    EXPECT_NEAR(total, 1.0, 1e-12);
    // Class 2 gets two groups. The first has one 92 % horse and two 1 % horses: 8 × 4 = 32 for
    // each of legs 1 and 2, with u = 92 000. The second has the 96 % horse of leg 3 with two 1 %
    // horses: 8 × 8 = 64, with u = 96 000.
    EXPECT_NEAR(pub.share[2], (32 * 9.2e9 * 2 + 64 * 9.6e9) * 1e-14, 1e-15);
}

TEST(PayoutDistribution, ALegWithoutAHorseAboveOnePercentLeavesEveryClassEmpty) {
    auto d = Fresh();
    for (int leg = 1; leg <= 7; ++leg) d->LegPercentages[leg][1] = d->LegPercentages[leg][2] = 50;
    for (int h = 1; h <= 15; ++h) d->LegPercentages[4][h] = h <= 3 ? 1 : 0;
    d->LegPercentages[6][1] = d->LegPercentages[6][2] = 0;
    d->LegPercentages[6][16] = 100;
    const PublicPayoutDistribution pub = PublicPayoutShares(*d);
    // Leg 4 has only 1 % horses and leg 6 only start number 16, so both count as legs without
    // entries and no class gets a share.
    EXPECT_EQ(pub.legsWithoutEntries, 2);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(pub.share[k], 0.0);
}

TEST(PayoutDistribution, SystemRowsAreClassedByTheirOwnHorses) {
    auto d = Fresh();
    for (int leg = 1; leg <= 7; ++leg) {
        d->LegPercentages[leg][1] = 10;
        d->LegPercentages[leg][16] = 40;
    }
    d->LegPercentages[3][2] = 0;
    // Rows are classed by their own horses, horse 16 included, although PublicPayoutShares skips
    // it. A row with a 0 % horse or start number 0 in any leg gets no class.
    const int rows[4][8] = {
        {0, 1, 1, 1, 1, 1, 1, 1},      // 10^7 -> u = 100: class 14
        {0, 16, 16, 16, 16, 16, 16, 16},   // 40^7 -> u = 163 840: class 1
        {0, 1, 1, 2, 1, 1, 1, 1},      // a 0 % horse: no class
        {0, 1, 1, 0, 1, 1, 1, 1},      // no start number in leg 3: no class
    };
    d->RowCount = 4;
    for (int r = 0; r < 4; ++r)
        for (int leg = 1; leg <= 7; ++leg) d->SingleRowCopy[leg][r + 1] = byte(rows[r][leg]);
    const auto n = SystemPayoutCounts(*d);
    EXPECT_EQ(n[14], 1);
    EXPECT_EQ(n[1], 1);
    int counted = 0;
    for (int k = 1; k <= 15; ++k) counted += n[k];
    EXPECT_EQ(counted, 2);
}

TEST(PayoutDistribution, BoundsFollowTheGame) {
    // The GS75 bounds checked at classes 1 and 14 are twice the V75 ones.
    const auto v75 = PayoutCaptions(PayoutGame::V75).bounds;
    const auto gs75 = PayoutCaptions(PayoutGame::GS75).bounds;
    EXPECT_EQ(v75[1], "100");
    EXPECT_EQ(v75[5], "1 000");
    EXPECT_EQ(v75[14], "180 000");
    EXPECT_EQ(gs75[1], "200");
    EXPECT_EQ(gs75[4], "1 140");
    EXPECT_EQ(gs75[12], "114 000");
    EXPECT_EQ(gs75[14], "360 000");
}

TEST(PayoutDistribution, TheGameIsTheLastListsOrElseThePlayedOne) {
    auto d = std::make_unique<SystemData>();
    const struct {
        const char* code;
        int kind;
        PayoutGame game;
    } cases[] = {
        {"v75", 1, PayoutGame::V75},    {"gs75", 2, PayoutGame::GS75}, {"t75", 3, PayoutGame::Finnish},
        {"", 2, PayoutGame::V75},       {"", 3, PayoutGame::GS75},     {"", 1, PayoutGame::Finnish},
        {"", 0, PayoutGame::Finnish},
    };
    // A non-empty GameCode decides the game. When it is empty, GameKind 2 gives V75, 3 gives GS75,
    // and 1 or 0 gives the Finnish game.
    for (const auto& c : cases) {
        d->GameCode = c.code;
        d->GameKind = c.kind;
        EXPECT_EQ(PayoutGameOf(*d), c.game) << c.code << " " << c.kind;
    }
    const PayoutGameCaptions toto = PayoutCaptions(PayoutGame::Finnish);
    EXPECT_EQ(toto.heading, "Jakauma 7 oikein [€]");
    EXPECT_EQ(toto.bounds[1], "125");
    EXPECT_EQ(toto.bounds[4], "712");
    EXPECT_EQ(toto.bounds[14], "225 000");
}
