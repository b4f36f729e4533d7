// Grading a system against the correct row: every coupon's single rows are
// counted by the number of legs right, with reserve horses standing in for
// scratched ones.  A coupon is graded from per-leg counts of right and wrong
// horses, so the work grows with the number of coupons, never with rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/SystemData.h"

namespace trabol {

// Rows by the number of legs right: [j] = rows with exactly j legs right.
using ClassCounts = std::array<int32, 8>;
// A winner per leg 1..7 (0 = not set); slot 0 unused.
using LegWinners = std::array<byte, 8>;

// The two reserve candidates of a leg for a coupon whose horses in that leg
// are `mask` (bit h-1 = start number h), as the reserve mode chooses them;
// 0 = no candidate.  Whether a candidate is scratched is not looked at here.
struct ReserveCandidates {
    int first = 0, second = 0;
};
ReserveCandidates ChooseReserves(const SystemTables& d, int leg, unsigned mask);

// Grades coupons of one system.  Built once per pass over the coupons.
class CouponGrader {
public:
    explicit CouponGrader(const SystemData& d);
    // Rows of coupon `coupon` (1..CouponCount) by legs right against `winners`.
    ClassCounts Grade(int coupon, const LegWinners& winners) const;
    // The right and wrong choices of one leg of a coupon: right + wrong = the
    // coupon's horses in the leg.
    struct LegCount {
        int right = 0, wrong = 0;
    };
    LegCount CountLeg(int leg, unsigned mask, int winner) const;

private:
    const SystemData& d_;
    std::array<unsigned, 8> scratched_{};  // per leg: the scratched start numbers as a mask
};

// One coupon's rows by legs right; see CouponGrader.
ClassCounts GradeCoupon(const SystemData& d, int coupon, const LegWinners& winners);

// "Laske": grades every coupon against CorrectRow.  Fills GradeTotals,
// CouponGradeRecords (one record per coupon), ClassWinnings[5..7] and
// ListedWinnerCount, and sets RowsGraded.  When the winners known are those
// of a leading run of legs (leg 7 not among them) it sets NextLegNumber and
// NextLegClass and returns true: the next-leg count may be opened.
bool GradeSystem(SystemData& d);

// The rows that would have NextLegClass + 1 legs right if `horse` won leg
// NextLegNumber, the other legs keeping their CorrectRow.
std::int64_t CountRowsForNextLegHorse(const SystemData& d, int horse);

// The next-leg window's heading.
std::string NextLegHeading(const SystemData& d);

// An amount of winnings: its shortest decimal form with the user's decimal
// separator and at least two decimals ("0,00", "12,50", "1234,56").
std::string FormatAmountText(double amount);

// One line of the list of winning coupons: the coupon number and its 7-, 6-
// and 5-right rows, each right-aligned with leading blanks.
std::array<std::string, 4> WinnerListTexts(int coupon, const CouponGradeRecord& record);

// The caption of the winning-coupon count: "1 kpl kuponkeja", "23 kpl kuponkeja".
std::string WinnerCountText(int count);

}  // namespace trabol
