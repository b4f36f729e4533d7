// Printing coupons onto the operator's paper T75 coupons: every mark is a
// short vertical pen stroke at a computed place of the coupon's grid, one
// coupon per page.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/SystemData.h"
#include "output/CouponSettings.h"
#include "platform/PrintSurface.h"

namespace trabol {

constexpr int kCouponGridRows = 11;     // 0..10
constexpr int kCouponGridColumns = 35;  // 0..34

// The page metrics of one print, read afresh from the printer.
struct CouponMetrics {
    double V = 0, H = 0;                   // pixels per mm down and across
    double pitchAcross = 0, pitchDown = 0; // one grid column (3.82 mm), one row (5.0 mm)
    int top = 0, left = 0;                 // the grid origin, pixels
    int stroke = 0;                        // stroke length, pixels
};
CouponMetrics ComputeCouponMetrics(const PrintSurface& printer, const CouponSettings& s);

struct CouponPoint {
    int x = 0, y = 0;
    bool operator==(const CouponPoint&) const = default;
};

// The printer point of a nominal offset (u across, v down, pixels from the
// grid origin) with the print area's stretch, centre shift and rotation
// applied.  uExact and vExact are the unrounded offsets that the stretch
// uses; `beyondCentre` makes the sideways centre term take its far branch.
CouponPoint PlaceCouponPoint(const CouponMetrics& m, const CouponSettings& s, int u, int v, double uExact,
                             double vExact, bool beyondCentre = false);

// The reserve horses of one leg of a coupon (0 = none), after the reserve
// mode, order and fixed reserves of `d`.
struct CouponReserves {
    int first = 0, second = 0;
};
CouponReserves ChooseCouponReserves(const SystemData& d, int leg, int32 mask);

// What one coupon puts on paper: the stroke cells and the horses per leg.
struct CouponGrid {
    std::array<std::array<bool, kCouponGridColumns>, kCouponGridRows> cells{};
    std::array<int, 8> counts{};  // marked horses of legs 1..7
    std::int64_t Rows() const;
};
// The grid of coupon `coupon` of RowTable with its reserves.
CouponGrid BuildCouponGrid(const SystemData& d, int32 coupon);
// The fixed calibration pattern of the test coupon.
CouponGrid TestCouponGrid();

// The stake per row in cents of the ticked boxes.
int StakeCents(const std::array<bool, 12>& stakes);
// A coupon's price as printed: whole euros, and ",cc" when there are cents.
std::string CouponPriceText(std::int64_t cents);

// Draws one coupon on the current page.  `numberText` is drawn at the coupon
// number's place when the coupons are numbered.
void DrawCoupon(PrintSurface& printer, const CouponMetrics& m, const CouponSettings& s, const SystemData& d,
                const CouponGrid& grid, const std::string& numberText);

enum class CouponPrintResult { Printed, BadRange, NotStarted };

// Prints coupons first..last of RowTable as one document, one page each.
// BadRange: first is above last and nothing was printed (the caller shows
// the message).
CouponPrintResult PrintCoupons(PrintSurface& printer, const SystemData& d, const CouponSettings& s, int first,
                               int last);
// Prints the test coupon as a one-page document.
CouponPrintResult PrintTestCoupon(PrintSurface& printer, const SystemData& d, const CouponSettings& s);

}  // namespace trabol
