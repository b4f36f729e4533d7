/*
 * Tests CompressRowsToCoupons, which orders the legs and folds the rows of a system into coupons,
 * against AllPairsMerge, a slow reference that follows the rule literally. PutRows loads rows into
 * a SystemData. Both paths run on identical copies of the tables, and every table they touch is
 * compared. Small fixed cases pin exact results, and 300 seeded random rounds cover mixed,
 * shuffled and partial systems.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "core/CouponMerge.h"
#include "system_fixture.h"

using namespace trabol;
using trabol::test::SetMark;

namespace {

// The merge as the plain rule states it: seven passes comparing every pair
// of live entries.
std::string AllPairsMerge(SystemData& d) {
    const int32 n = d.RowCount;
    // Keeps the horse numbers before the cells below are turned into bits.
    for (int l = 1; l <= 7; ++l)
        for (int r = 1; r <= n; ++r) d.SingleRowCopy[l][r] = byte(d.RowTable[l][r]);
    d.CouponCount = n;
    // Column 0 is the alive flag; every row starts as a coupon of its own.
    for (int r = 1; r <= n; ++r) d.RowTable[0][r] = d.CouponTable[0][r] = 1;
    for (int l = 1; l <= 7; ++l)
        for (int r = 1; r <= n; ++r)
            if (d.RowTable[l][r] >= 1 && d.RowTable[l][r] <= 16) d.RowTable[l][r] = 1 << (d.RowTable[l][r] - 1);
    // Column 0 of each leg holds its leg number, so after reordering CouponTable[v][0] tells which
    // leg position v came from.
    for (int l = 1; l <= 7; ++l) d.RowTable[l][0] = l;
    int m[8] = {};
    for (int l = 1; l <= 7; ++l) m[l] = d.Marks[l][1][0] + d.Marks[l][2][0] + d.Marks[l][3][0] + d.Marks[l][4][0];
    int order[8] = {};
    std::string text = "Avdföljd: ";
    // Picks the leg with the smallest mark total; the strict < gives ties to the lowest leg
    // number. Setting the total to 20 keeps that leg from being picked again. For example, totals
    // 2,2,1,1,1,1,1 give the order 3 4 5 6 7 1 2.
    for (int v = 1; v <= 7; ++v) {
        int best = 1;
        for (int l = 2; l <= 7; ++l)
            if (m[l] < m[best]) best = l;
        order[v] = best;
        m[best] = 20;
        text += std::to_string(best) + "  ";
    }
    for (int v = 1; v <= 7; ++v)
        for (int r = 0; r <= n; ++r) d.CouponTable[v][r] = d.RowTable[order[v]][r];
    // Pass p merges along position s = 8-p, last position first. Two live entries equal everywhere
    // but at s join: j's bits are added into i and j dies. Rows (1,1), (1,2), (2,1) in legs 1-2,
    // with leg 2 last, merge the first two into leg-2 bits 3, and the third row stays apart.
    for (int p = 1; p <= 7; ++p) {
        const int s = 8 - p;
        for (int i = 1; i <= n - 1; ++i) {
            if (d.CouponTable[0][i] != 1) continue;
            for (int j = i + 1; j <= n; ++j) {
                if (d.CouponTable[0][j] != 1) continue;
                bool same = true;
                for (int t = 1; t <= 7 && same; ++t)
                    if (t != s) same = d.CouponTable[t][i] == d.CouponTable[t][j];
                if (!same) continue;
                d.CouponTable[s][i] += d.CouponTable[s][j];
                d.CouponTable[0][j] = 0;
                --d.CouponCount;
            }
        }
    }
    // Writes the live coupons back under each position's original leg number, packed into 1..k.
    // RowCount and the alive column of RowTable keep their values.
    for (int v = 1; v <= 7; ++v) {
        int L = d.CouponTable[v][0], k = 0;
        for (int r = 1; r <= n; ++r)
            if (d.CouponTable[0][r] == 1) d.RowTable[L][++k] = d.CouponTable[v][r];
    }
    return text;
}


void PutRows(SystemData& d, const std::vector<std::array<int, 8>>& rows) {
    d.RowCount = int32(rows.size());
    // Index 0 of each row is skipped; legs 1-7 go to column r+1.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int l = 1; l <= 7; ++l) d.RowTable[l][r + 1] = rows[r][std::size_t(l)];
}

}  // namespace

TEST(CouponMerge, ThreeRowsGiveTwoCouponsInRowOrder) {
    auto d = std::make_unique<SystemData>();
    for (int leg = 1; leg <= 2; ++leg) {
        SetMark(*d, leg, 1, 1);
        SetMark(*d, leg, 2, 1);
    }
    for (int leg = 3; leg <= 7; ++leg) SetMark(*d, leg, 1, 1);
    PutRows(*d, {{0, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 1, 1, 1, 1, 1}, {0, 2, 1, 1, 1, 1, 1, 1}});
    CouponMergeResult r = CompressRowsToCoupons(*d);
    EXPECT_EQ(r.couponCount, 2);
    EXPECT_EQ(d->CouponCount, 2);
    EXPECT_EQ(d->RowCount, 3);
    EXPECT_EQ(r.legOrderText, "Avdföljd: 3  4  5  6  7  1  2  ");
    EXPECT_EQ(d->RowTable[1][1], 1);
    EXPECT_EQ(d->RowTable[2][1], 3);
    EXPECT_EQ(d->RowTable[1][2], 2);
    EXPECT_EQ(d->RowTable[2][2], 1);
    EXPECT_EQ(d->SingleRowCopy[1][3], 2);
    EXPECT_EQ(d->RowTable[0][3], 1);   // the alive column is set for every row
    EXPECT_EQ(d->RowTable[4][0], 4);
}

TEST(CouponMerge, NoRowsNoCoupons) {
    auto d = std::make_unique<SystemData>();
    for (int leg = 1; leg <= 7; ++leg) SetMark(*d, leg, 1, 1);
    d->CouponCount = 9;
    // With no rows the stale coupon count of 9 is cleared, and equal mark totals keep the legs in
    // order 1..7.
    CouponMergeResult r = CompressRowsToCoupons(*d);
    EXPECT_EQ(r.couponCount, 0);
    EXPECT_EQ(d->CouponCount, 0);
    EXPECT_EQ(r.legOrderText, "Avdföljd: 1  2  3  4  5  6  7  ");
}

TEST(CouponMerge, SameCouponsAsComparingEveryPair) {
    auto a = std::make_unique<SystemData>();
    auto b = std::make_unique<SystemData>();
    // A copy of the untouched tables resets a at the start of each round.
    const auto pristine = std::make_unique<SystemTables>(*a);
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
    int merged = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // The fixed seed makes every round repeatable.
        static_cast<SystemTables&>(*a) = *pristine;
        std::vector<int> horses[8];
        for (int l = 1; l <= 7; ++l) {
            // Every third round allows up to 4 distinct horses in a leg, the other rounds up to 2.
            int n = pick(1, round % 3 == 0 ? 4 : 2);
            while (int(horses[l].size()) < n) {
                int h = pick(1, 16);
                if (std::find(horses[l].begin(), horses[l].end(), h) == horses[l].end()) horses[l].push_back(h);
            }
            for (int h : horses[l]) SetMark(*a, l, h, pick(1, 4));
        }
        // A random share of the full system, in system order or shuffled
        // (the reduced-system builder keeps rows in the order it draws them).
        std::vector<std::array<int, 8>> rows;
        const int keep = pick(10, 100);
        std::array<std::size_t, 8> at{};
        // Counts through every combination with leg 7 changing fastest, keeping each row with a
        // chance of keep in 100; the loop ends when leg 1 wraps.
        for (;;) {
            std::array<int, 8> row{};
            for (int l = 1; l <= 7; ++l) row[std::size_t(l)] = horses[l][at[std::size_t(l)]];
            if (pick(1, 100) <= keep) rows.push_back(row);
            int l = 7;
            while (l >= 1 && ++at[std::size_t(l)] == horses[l].size()) at[std::size_t(l--)] = 0;
            if (l == 0) break;
        }
        if (round % 2) std::shuffle(rows.begin(), rows.end(), rng);
        if (rows.size() > 700) rows.resize(700);
        PutRows(*a, rows);
        // b gets a's marks and tables, then the same rows.
        static_cast<SystemTables&>(*b) = static_cast<SystemTables&>(*a);
        PutRows(*b, rows);

        CouponMergeResult got = CompressRowsToCoupons(*a);
        std::string text = AllPairsMerge(*b);
        ASSERT_EQ(got.couponCount, b->CouponCount);
        ASSERT_EQ(a->CouponCount, b->CouponCount);
        ASSERT_EQ(got.legOrderText, text);
        const int n = int(rows.size());
        for (int s = 0; s <= 7; ++s) {
            ASSERT_TRUE(std::equal(a->RowTable[s], a->RowTable[s] + n + 1, b->RowTable[s])) << "RowTable " << s;
            ASSERT_TRUE(std::equal(a->CouponTable[s], a->CouponTable[s] + n + 1, b->CouponTable[s])) << "CouponTable " << s;
            // Column 0 of SingleRowCopy is not compared.
            ASSERT_TRUE(std::equal(a->SingleRowCopy[s] + 1, a->SingleRowCopy[s] + n + 1, b->SingleRowCopy[s] + 1));
        }
        merged += b->CouponCount < n;
    }
    // Over 200 of the 300 rounds must actually merge rows, so the comparison tests merging and not
    // only rows that stay apart.
    EXPECT_GT(merged, 200);
}

TEST(CouponMerge, TheWholeSystemIsOneCoupon) {
    auto d = std::make_unique<SystemData>();
    std::vector<std::array<int, 8>> rows;
    for (int l = 1; l <= 7; ++l) {
        SetMark(*d, l, 3, 1);
        SetMark(*d, l, 9, 2);
    }
    // All 128 combinations of horses 3 and 9, leg 1 taking the highest bit, fold into one coupon
    // holding bits 2 and 8 in every leg.
    for (int bits = 0; bits < 128; ++bits) {
        std::array<int, 8> row{};
        for (int l = 1; l <= 7; ++l) row[std::size_t(l)] = (bits >> (7 - l) & 1) ? 9 : 3;
        rows.push_back(row);
    }
    PutRows(*d, rows);
    CouponMergeResult r = CompressRowsToCoupons(*d);
    EXPECT_EQ(r.couponCount, 1);
    EXPECT_EQ(r.legOrderText, "Avdföljd: 1  2  3  4  5  6  7  ");
    for (int l = 1; l <= 7; ++l) EXPECT_EQ(d->RowTable[l][1], (1 << 2) | (1 << 8));
}
