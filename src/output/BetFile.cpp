#include "output/BetFile.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <chrono>

#include "core/LineFile.h"
#include "core/NumberText.h"
#include "output/ReservePairs.h"

namespace trabol {
namespace {

std::string HorseList(int32 mask) {
    std::string text;
    for (int h = 1; h <= kHorses; ++h) {
        if (!HorseInMask(mask, h)) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(h);
    }
    return text;
}

}  // namespace

std::string BetMoney(std::int64_t cents) {
    const std::int64_t euros = cents / 100;
    const std::int64_t rest = cents - 100 * euros;
    return std::to_string(euros) + "," + (rest == 5 ? std::string("05") : std::to_string(rest));
}

std::array<int, 2> BetFileReservePair(const SystemTables& d, int leg, int32 mask) {
    return ReservePair(d, leg, mask, {.oneFound = 15, .noneFirst = 14, .noneSecond = 15});
}

std::string BetFileLegs(const SystemData& d, int coupon) {
    const bool reserves = ModeGivesReserves(d.ReserveMode);
    std::string text;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int32 mask = d.RowTable[leg][coupon];
        if (leg > 1) text += '/';
        text += HorseList(mask);
        if (reserves) {
            const auto pair = BetFileReservePair(d, leg, mask);
            text += '(';
            text += std::to_string(pair[0]);
            text += ',';
            text += std::to_string(pair[1]);
            text += ')';
        }
    }
    return text;
}

std::int64_t CouponRowCount(const SystemData& d, int coupon) {
    std::int64_t rows = 1;
    for (int leg = 1; leg <= kLegs; ++leg)
        rows *= std::popcount(static_cast<std::uint32_t>(d.RowTable[leg][coupon]) & 0xFFFFu);
    return rows;
}

std::array<int32, 2> BetFileRange(const SystemData& d, const BetFileRequest& r) {
    if (r.allCoupons) return {1, d.CouponCount};
    // The window bounds its spin fields by the coupon count, but the system
    // may have been recomputed behind the open window: never read past it.
    return {std::max<int32>(r.first, 1), std::min<int32>(r.last, d.CouponCount)};
}

bool WritesSyndicateLine(const SystemTables& d, const SyndicateChoice& s) { return s.on && d.SyndicateShares > 0; }

void PrepareBetFile(SystemTables& d, const BetFileRequest& r) {
    if (r.syndicate.on) d.SyndicateSharesForSale = d.SyndicateShares - d.SyndicateOwnShares;
    d.StartListDate = r.date;
    d.BetFileDate = r.date;
}

std::vector<std::string> BetFileLines(const SystemData& d, const BetFileRequest& r) {
    std::vector<std::string> lines;
    const auto [first, last] = BetFileRange(d, r);
    const std::string fixed = r.track + ";" + r.date + ";" + r.firstLeg + ";T75;";
    const std::string stake = BetMoney(r.stakeCents);
    std::int64_t rows = 0;
    for (int32 c = first; c <= last; ++c) {
        const std::int64_t couponRows = CouponRowCount(d, c);
        rows += couponRows;
        lines.push_back(fixed + BetFileLegs(d, c) + ";" + stake + ";" + BetMoney(r.stakeCents * couponRows));
    }
    const int32 written = std::max<int32>(last - first + 1, 0);
    lines.push_back("Yht;" + std::to_string(written) + ";" + BetMoney(r.stakeCents * rows));
    if (WritesSyndicateLine(d, r.syndicate)) {
        auto option = [](bool on) { return on ? "K" : "E"; };
        lines.push_back("JAKO;" + std::to_string(d.SyndicateShares) + ";" +
                        std::to_string(d.SyndicateShares - d.SyndicateOwnShares) + ";" +
                        option(r.syndicate.anyCustomer) + ";" + option(r.syndicate.nameShown) + ";" +
                        option(r.syndicate.oneSharePerBuyer));
    }
    return lines;
}

std::string BetFilePath(const std::string& chosen) { return ForceExtension(chosen, ".txt"); }

std::string ComingSaturday(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days today{std::chrono::year{year} / month / day};
    const sys_days saturday = today + days{6 - weekday{today}.c_encoding()};  // Sunday 0 .. Saturday 6
    const year_month_day date{saturday};
    char text[40];
    std::snprintf(text, sizeof text, "%d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

int TotoTrackNumberOf(const std::string& trackName) {
    const std::size_t paren = trackName.find('(');
    const std::string after = paren == std::string::npos ? trackName : trackName.substr(paren + 1);
    std::int32_t number = 0;
    if (!ParseInt32(CutText(after, 2), number)) return 6;
    return number;
}

}  // namespace trabol
