// The text report of a system: a header with title, counts and price; the
// marks, the allowed winner counts and every active condition block by
// block; and the coupons of a chosen range with their reserve horses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/LineStore.h"
#include "core/SystemData.h"

namespace trabol {

struct TextReportOptions {
    bool couponsOnly = false;       // only the header and the coupons
    int32 first = 0, last = 0;      // coupon range (0 is no coupon)
    std::string priceCaption;       // the price as the main window shows it
    std::string fullSizeCaption;    // the unreduced row count as shown
};

// The most of a text file the text window opens: more than the largest
// report a system gives (1 000 000 coupons with every horse of every leg,
// 509 890 727 bytes), so that every report opens whole.  The memo lays out a
// long line slowly: a line far longer than any report's ends the opening too.
constexpr std::size_t kTextFileLimit = std::size_t(512) << 20;
constexpr std::size_t kTextFileLongestLine = 64 * 1024;

bool TextReportHasSystem(const SystemTables& d);
// The report into `out` (cleared first); false, with `out` as it was, when
// no system exists.
bool BuildTextReport(const SystemData& d, const TextReportOptions& options, LineStore& out);
bool BuildTextReport(const SystemData& d, const TextReportOptions& options, std::vector<std::string>& lines);
// The report in parts, for a window that shows its beginning while the rest
// is written: the header and the blocks (false and nothing added when no
// system exists), then the coupons, a range at a time.
bool TextReportHead(const SystemData& d, const TextReportOptions& options, LineStore& out);
// The coupons of a range and the reserves as they stood when the report was
// asked for: a report filled in while the user goes on working elsewhere
// (computes anew, changes the reserves) stays the report of one system.
struct TextReportCouponSource {
    SystemTables tables;
    int32 first = 1, last = 0;
    std::vector<int32> masks;  // kLegs per coupon, coupon `first` first
    // The coupons of the options' range that the system has.
    static TextReportCouponSource Take(const SystemData& d, const TextReportOptions& options);
};
void TextReportCoupons(const TextReportCouponSource& source, int32 from, int32 to, LineStore& out);

// The reserve text of one leg of a coupon whose horses in that leg are the
// set bits of `mask` (bit h-1 = start number h); empty without reserves.
std::string CouponReserveText(const SystemTables& d, int leg, int32 mask);

// What the text window shows when it becomes active.
struct TextReportStart {
    std::string memoLine;
    int32 first = 0, last = 0;
    std::string totalCaption;       // "(yht. N kuponkia)"
};
TextReportStart TextReportActivation(const SystemTables& d);

// A coupon bound typed into the range edits: the new bound, or `current`
// when the text is no whole number, no system exists or the number lies
// outside 0..CouponCount.
int32 AcceptCouponBound(std::string_view text, int32 current, const SystemTables& d);

}  // namespace trabol
