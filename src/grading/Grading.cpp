/*
 * Grades the coupons of a system. For each leg, CountLeg turns the coupon's horse mask and the
 * leg's winner into counts of right and wrong horses, letting reserve candidates from
 * ChooseReserves stand in for scratched horses. Grade then multiplies those counts over the seven
 * legs into rows by legs right. GradeSystem runs one CouponGrader over every coupon, stores
 * totals, per-coupon records and winnings in SystemData, and finds the leg to follow next, which
 * CountRowsForNextLegHorse regrades with a supposed winner. The remaining functions turn these
 * results into display text.
 */
#include "grading/Grading.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "core/NumberText.h"

namespace trabol {
namespace {

// Keeps the low sixteen bits of a coupon's leg mask, bit h-1 standing for start number h.
constexpr unsigned kHorseBits = 0xFFFFu;

// A horse outside 1..kHorses, such as an unset winner of 0, is never in the mask.
bool InMask(unsigned mask, int horse) { return horse >= 1 && horse <= kHorses && ((mask >> (horse - 1)) & 1u); }

// Gives 0 for an order entry that is no start number, so callers read it as no candidate.
int HorseAt(const SystemTables& d, int leg, int position) {
    const int h = d.ReserveOrder[std::size_t(leg)][std::size_t(position)];
    return h >= 1 && h <= kHorses ? h : 0;
}

// A negative width gives an empty string.
std::string Blanks(int n) { return std::string(std::size_t(n > 0 ? n : 0), ' '); }

}  // namespace

// Mode 3 takes slots 1 and 2 of the fixed reserves; any mode other than 2, 3 and 4 leaves both
// candidates 0.
ReserveCandidates ChooseReserves(const SystemTables& d, int leg, unsigned mask) {
    ReserveCandidates r;
    switch (d.ReserveMode) {
    case 3:
        r.first = d.FixedReserves[std::size_t(leg)][1];
        r.second = d.FixedReserves[std::size_t(leg)][2];
        if (r.first > kHorses) r.first = 0;
        if (r.second > kHorses) r.second = 0;
        break;
    case 2: {
        // The first two horses of the order, position 16 aside, that the
        // coupon does not hold; the end of the order fills what is missing.
        int found = 0;
        // Example: an order starting 3, 5, 1 with horse 3 on the coupon gives first 5 and second
        // 1.
        for (int p = 1; p <= 15 && found < 2; ++p) {
            const int h = HorseAt(d, leg, p);
            if (h == 0 || InMask(mask, h)) continue;
            (found == 0 ? r.first : r.second) = h;
            ++found;
        }
        // These fallbacks take positions 14 and 15 without looking at the mask.
        if (found == 0) r.first = HorseAt(d, leg, 14);
        if (found < 2) r.second = HorseAt(d, leg, 15);
        break;
    }
    case 4: {
        // The horses that follow, in the order, the coupon's horse standing
        // furthest back in it.
        int last = 0;
        // last stays 0 when no coupon horse is in the order, so positions 1 and 2 are taken; a
        // last of 3 gives positions 4 and 5.
        for (int p = 1; p <= 16; ++p)
            if (InMask(mask, HorseAt(d, leg, p))) last = p;
        // Past the end the candidates come from positions 15 and 16, swapped when last is 15.
        if (last == 16) {
            r.first = HorseAt(d, leg, 15);
            r.second = HorseAt(d, leg, 16);
        } else if (last == 15) {
            r.first = HorseAt(d, leg, 16);
            r.second = HorseAt(d, leg, 15);
        } else {
            r.first = HorseAt(d, leg, last + 1);
            r.second = HorseAt(d, leg, last + 2);
        }
        break;
    }
    default: break;  // no reserves
    }
    return r;
}

// Keeps a reference to d, which must outlive the grader; only a Scratched value of exactly 1 marks
// a horse.
CouponGrader::CouponGrader(const SystemData& d) : d_(d) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (d.Scratched[std::size_t(leg)][std::size_t(h)] == 1) scratched_[std::size_t(leg)] |= 1u << (h - 1);
}

CouponGrader::LegCount CouponGrader::CountLeg(int leg, unsigned mask, int winner) const {
    mask &= kHorseBits;
    const int marked = std::popcount(mask);
    int right = InMask(mask, winner) ? 1 : 0;
    const unsigned absent = scratched_[std::size_t(leg)] & mask;
    if (absent != 0 && winner >= 1 && winner <= kHorses) {
        // The scratched horses of the coupon, lowest start number first, each
        // take the next candidate that is itself running; every one that
        // turns out to be the winner brings the rows of its horse home.
        const ReserveCandidates c = ChooseReserves(d_, leg, mask);
        int left = std::popcount(absent);
        for (int candidate : {c.first, c.second}) {
            if (left == 0) break;
            // Example: horses 2 and 5 with 5 scratched, winner 7, and a running first candidate 7
            // give right 1 and wrong 1, the coupon's horse count unchanged.
            if (candidate == 0 || ((scratched_[std::size_t(leg)] >> (candidate - 1)) & 1u)) continue;
            --left;
            if (candidate == winner) ++right;
        }
    }
    return {right, marked - right};
}

ClassCounts CouponGrader::Grade(int coupon, const LegWinners& winners) const {
    // The coefficients of the product over the legs of (right x + wrong):
    // the coefficient of x^j is the number of rows with j legs right.
    ClassCounts k{};
    // Before the first leg the product is 1: one empty row with nothing right.
    k[0] = 1;
    int degree = 0;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const auto mask = static_cast<unsigned>(d_.RowTable[leg][coupon]);
        const LegCount n = CountLeg(leg, mask, winners[std::size_t(leg)]);
        // The new top coefficient is cleared and j runs downwards, so k[j-1] still holds the
        // previous leg's value when read. Example: counts (1 right, 2 wrong) then (1, 1) give k =
        // 2,1 and then 2,3,1, the six rows of the coupon.
        k[std::size_t(degree + 1)] = 0;
        for (int j = degree + 1; j >= 1; --j) k[std::size_t(j)] = k[std::size_t(j)] * n.wrong + k[std::size_t(j - 1)] * n.right;
        k[0] *= n.wrong;
        ++degree;
    }
    return k;
}

// Builds a new grader on each call; a loop over coupons builds one CouponGrader instead, as
// GradeSystem does.
ClassCounts GradeCoupon(const SystemData& d, int coupon, const LegWinners& winners) {
    return CouponGrader(d).Grade(coupon, winners);
}

bool GradeSystem(SystemData& d) {
    d.GradeTotals.fill(0);
    // A non-positive CouponCount grades nothing, and a count above kRowCapacity is cut there; slot
    // 0 of the records stays empty.
    const int coupons = d.CouponCount > 0 ? std::min(d.CouponCount, kRowCapacity) : 0;
    d.CouponGradeRecords.assign(std::size_t(coupons) + 1, CouponGradeRecord{});
    const CouponGrader grader(d);
    int listed = 0;
    for (int c = 1; c <= coupons; ++c) {
        const ClassCounts k = grader.Grade(c, d.CorrectRow);
        for (int j = 0; j <= 7; ++j) d.GradeTotals[std::size_t(j)] += k[std::size_t(j)];
        CouponGradeRecord& r = d.CouponGradeRecords[std::size_t(c)];
        r.seven = k[7];
        r.six = k[6];
        r.five = k[5];
        // A coupon is listed when it has any row with five or more legs right.
        r.win = (k[7] > 0 || k[6] > 0 || k[5] > 0) ? 1 : 0;
        listed += r.win;
    }
    d.RowsGraded = 1;
    // The winnings of a class are its total rows times the payout of one row.
    for (int j = 5; j <= 7; ++j)
        d.ClassWinnings[std::size_t(j)] = double(d.GradeTotals[std::size_t(j)]) * d.RowPayout[std::size_t(j)];
    d.ListedWinnerCount = listed;

    // The next leg to follow: the winners known must be those of legs
    // 1..L-1 exactly, with leg L still open.
    int open = 0;
    // Everything set above stays filled when false is returned, whether all seven winners are
    // known or a winner follows the first open leg.
    for (int leg = 1; leg <= kLegs && open == 0; ++leg)
        if (d.CorrectRow[std::size_t(leg)] == 0) open = leg;
    if (open == 0) return false;
    for (int leg = open + 1; leg <= kLegs; ++leg)
        if (d.CorrectRow[std::size_t(leg)] != 0) return false;
    d.NextLegNumber = byte(open);
    d.NextLegClass = 0;
    // NextLegClass is the highest class from 6 down that has rows, or 0 when none has any.
    for (int j = 6; j >= 1; --j)
        if (d.GradeTotals[std::size_t(j)] > 0) {
            d.NextLegClass = byte(j);
            break;
        }
    return true;
}

// Meant to follow a GradeSystem that returned true. Legs after NextLegNumber keep winner 0 and so
// count no right horses. It returns 0 when the leg is out of range or the class would pass 7.
std::int64_t CountRowsForNextLegHorse(const SystemData& d, int horse) {
    const int leg = d.NextLegNumber;
    const int cls = d.NextLegClass + 1;
    if (leg < 1 || leg > kLegs || cls > 7) return 0;
    LegWinners w = d.CorrectRow;
    w[std::size_t(leg)] = byte(horse);
    const CouponGrader grader(d);
    std::int64_t total = 0;
    const int coupons = std::min(d.CouponCount, kRowCapacity);
    for (int c = 1; c <= coupons; ++c) total += grader.Grade(c, w)[std::size_t(cls)];
    return total;
}

std::string NextLegHeading(const SystemData& d) {
    return "Rivien lukumäärä " + std::to_string(d.NextLegClass + 1) + " oikein " + std::to_string(d.NextLegNumber) +
           " lähdön jälkeen. ";
}

// Uses general format with 15 significant digits, and digits past the second decimal stay.
// Example: 12.5 gives "12.5", then "12,50" with a comma separator; 1234 gives "1234,00".
std::string FormatAmountText(double amount) {
    // Locale-free: the user's separator is put in by hand.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, amount, std::chars_format::general, 15).ptr;
    std::string t(buf, end);
    const std::size_t dot = t.find('.');
    if (dot == std::string::npos) {
        t += DecimalSeparator();
        t += "00";
    } else {
        t[dot] = DecimalSeparator();
        if (t.size() - dot == 2) t += '0';
    }
    return t;
}

std::array<std::string, 4> WinnerListTexts(int coupon, const CouponGradeRecord& r) {
    // The blanks are chosen by the value's digit count. Example: coupon 23 gets five blanks and
    // coupon 1234 two; the seven count always gets three.
    auto widthBlanks = [](int v, int below10, int below100, int below1000, int above) {
        return Blanks(v < 10 ? below10 : v < 100 ? below100 : v < 1000 ? below1000 : above);
    };
    return {widthBlanks(coupon, 6, 5, 3, 2) + std::to_string(coupon), Blanks(3) + std::to_string(r.seven),
            widthBlanks(r.six, 5, 3, 1, 0) + std::to_string(r.six),
            widthBlanks(r.five, 6, 4, 2, 0) + std::to_string(r.five)};
}

std::string WinnerCountText(int count) { return std::to_string(count) + " kpl kuponkeja"; }

}  // namespace trabol
