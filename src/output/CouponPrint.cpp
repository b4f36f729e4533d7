/*
 * Turns coupons of the system's row table into pen strokes on paper coupons, one page per coupon.
 * ComputeCouponMetrics reads the printer's pixels per mm and converts the settings' margins and
 * stroke length, which are in tenths of a mm. BuildCouponGrid turns each leg's horse mask and its
 * chosen reserves into grid cells, and TestCouponGrid gives a fixed calibration grid instead.
 * DrawCoupon places every cell and the count and price texts through PlaceCouponPoint, which adds
 * stretch, centre shift and rotation. The coupon-edge fields are placed from the system's
 * positions without those corrections. PrintCoupons and PrintTestCoupon set font and pen, open the
 * document, draw and close it.
 */
#include "output/CouponPrint.h"

#include <cmath>
#include <vector>

#include "core/MainCommands.h"

namespace trabol {

namespace {

// The grid origin lies 24.0 mm right of the coupon's left edge and 13.0 mm
// below its top edge; the field positions count from the edges.
constexpr int32 kOriginFromLeft = 240;
constexpr int32 kOriginFromTop = 130;

bool ValidHorse(int h) { return h >= 1 && h <= kHorses; }

// Column and rows of start number h in leg k: horse block rows 0..3,
// reserve block rows 6..9.
int CellColumn(int leg, int h) { return 5 * (leg - 1) + (h - 1) % 4; }
// Each leg takes five columns but uses only four, which leaves a gap between legs; horse 7 of leg
// 2 lands in column 5+2=7, horse row 1, reserve row 7.
int HorseRow(int h) { return (h - 1) / 4; }
int ReserveRow(int h) { return 6 + (h - 1) / 4; }

// Each call raises the leg's count, which Rows multiplies. There is no range check, so callers
// pass only 1..kHorses; SetReserve skips 0, meaning no reserve.
void SetHorse(CouponGrid& g, int leg, int h) {
    ++g.counts[std::size_t(leg)];
    g.cells[std::size_t(HorseRow(h))][std::size_t(CellColumn(leg, h))] = true;
}
void SetReserve(CouponGrid& g, int leg, int h) {
    if (ValidHorse(h)) g.cells[std::size_t(ReserveRow(h))][std::size_t(CellColumn(leg, h))] = true;
}

void Stroke(PrintSurface& printer, CouponPoint p, int length) { printer.Line(p.x, p.y, p.x, p.y + length); }

void StartJob(PrintSurface& printer, const CouponSettings& s) {
    printer.SetFont(s.font);
    // A negative thickness leaves the printer's own pen width in place.
    if (s.strokeThickness >= 0) printer.SetPenWidth(s.strokeThickness);
}

}  // namespace

CouponMetrics ComputeCouponMetrics(const PrintSurface& printer, const CouponSettings& s) {
    const PageMetrics page = ReadPageMetrics(printer);
    CouponMetrics m;
    m.V = page.pxPerMmV;
    m.H = page.pxPerMmH;
    m.pitchAcross = 3.82 * m.H;
    m.pitchDown = 5.0 * m.V;
    // The settings are in 0.1 mm: a top margin of 130 at 23.6 px/mm gives 306.8, which rounds to
    // 307 pixels.
    m.top = RoundHalfEven(s.topMargin * m.V / 10);
    m.left = RoundHalfEven(s.leftMargin * m.H / 10);
    m.stroke = RoundHalfEven(s.strokeLength * m.V / 10);
    return m;
}

CouponPoint PlaceCouponPoint(const CouponMetrics& m, const CouponSettings& s, int u, int v, double uExact,
                             double vExact, bool beyondCentre) {
    const int x0 = m.left + u, y0 = m.top + v;
    // The print width is set in 0.1 mm against a nominal 1600 (160.0 mm), and the stretch grows
    // with the offset. With a width of 1610, a point 800 px across moves 10*800/1600 = 5 px.
    double dx = (s.printWidth - 1600) * uExact / 1600;
    double dy = (s.printHeight - 620) * vExact / 620;
    // The centre shift is largest at 80 mm across and 29 mm down and falls
    // off linearly to 0 at the print area's edges.
    const int eX = !beyondCentre && x0 < RoundHalfEven(m.left + 80 * m.H) ? u : RoundHalfEven(m.left + 160 * m.H - x0);
    const int eY = y0 < RoundHalfEven(m.top + 29 * m.V) ? v : RoundHalfEven(m.top + 58 * m.V - y0);
    dx += double(s.shiftSideways * eX) / 800;
    dy += double(s.shiftHeightwise * eY) / 290;
    // Rotation: the setting's 0.1 mm of lift at 160 mm across.
    if (m.H > 0) dy -= s.rotation * u * m.V / (1600 * m.H);
    return {x0 + RoundHalfEven(dx), y0 + RoundHalfEven(dy)};
}

CouponReserves ChooseCouponReserves(const SystemData& d, int leg, int32 mask) {
    const auto& order = d.ReserveOrder[std::size_t(leg)];
    auto marked = [mask](int h) { return ValidHorse(h) && (mask & (int32(1) << (h - 1))) != 0; };
    CouponReserves r;
    switch (d.ReserveMode) {
    case 2: {
        int found = 0;
        // Mode 2 takes the first two horses of the leg's order that are not marked in the mask. If
        // only one is found, position 15 supplies the second; if none is found, positions 14 and
        // 15 are used.
        for (int p = 1; p <= kHorses && found < 2; ++p) {
            if (marked(order[std::size_t(p)])) continue;
            (found++ == 0 ? r.first : r.second) = order[std::size_t(p)];
        }
        if (found == 1) r.second = order[15];
        if (found == 0) r = {order[14], order[15]};
        break;
    }
    case 3:
        r = {d.FixedReserves[std::size_t(leg)][1], d.FixedReserves[std::size_t(leg)][2]};
        break;
    case 4: {
        int last = 0;  // position 16 is not looked at
        // Mode 4 takes the two positions after the last marked one: last marked at 5 gives
        // positions 6 and 7, and no marked horse gives 1 and 2. The 14 and 15 cases keep the pair
        // within positions 14..15.
        for (int p = 1; p <= 15; ++p)
            if (marked(order[std::size_t(p)])) last = p;
        if (last == 15) r = {order[14], order[15]};
        else if (last == 14) r = {order[15], order[14]};
        else r = {order[std::size_t(last + 1)], order[std::size_t(last + 2)]};
        break;
    }
    // Mode 1 and any other value leave both reserves at 0, so no reserve is drawn.
    default:
        break;
    }
    return r;
}

std::int64_t CouponGrid::Rows() const {
    std::int64_t rows = 1;
    // A leg with no marked horse makes the product 0.
    for (int leg = 1; leg <= kLegs; ++leg) rows *= counts[std::size_t(leg)];
    return rows;
}

CouponGrid BuildCouponGrid(const SystemData& d, int32 coupon) {
    CouponGrid g;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const int32 mask = d.RowTable[leg][coupon];
        for (int h = 1; h <= kHorses; ++h)
            if (mask & (int32(1) << (h - 1))) SetHorse(g, leg, h);
        const CouponReserves r = ChooseCouponReserves(d, leg, mask);
        SetReserve(g, leg, r.first);
        SetReserve(g, leg, r.second);
    }
    return g;
}

CouponGrid TestCouponGrid() {
    CouponGrid g;
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::vector<int> horses = {1, 4, 13, 16};
        // The outer columns of the grid complete.
        if (leg == 1) horses.insert(horses.end(), {5, 9});
        if (leg == kLegs) horses.insert(horses.end(), {8, 12});
        for (int h : horses) {
            SetHorse(g, leg, h);
            SetReserve(g, leg, h);
        }
    }
    for (int column : {0, 3, 30, 33}) g.cells[10][std::size_t(column)] = true;
    return g;
}

int StakeCents(const std::array<bool, 12>& stakes) {
    int cents = 0;
    for (std::size_t i = 0; i < stakes.size(); ++i)
        if (stakes[i]) cents += kStakeBoxes[i].cents;
    return cents;
}

std::string CouponPriceText(std::int64_t cents) {
    std::string text = FormatPrice(cents);
    // Cuts off as many bytes as a blank plus the UTF-8 euro sign take, which are the last four
    // bytes of FormatPrice's text.
    return text.substr(0, text.size() - std::string(" \xE2\x82\xAC").size());
}

void DrawCoupon(PrintSurface& printer, const CouponMetrics& m, const CouponSettings& s, const SystemData& d,
                const CouponGrid& grid, const std::string& numberText) {
    for (int row = 0; row < kCouponGridRows; ++row)
        for (int column = 0; column < kCouponGridColumns; ++column) {
            if (!grid.cells[std::size_t(row)][std::size_t(column)]) continue;
            // The rounded offsets place the point, and the exact ones feed the stretch so that
            // rounding errors do not grow across the grid.
            const double u = column * m.pitchAcross, v = row * m.pitchDown;
            Stroke(printer, PlaceCouponPoint(m, s, RoundHalfEven(u), RoundHalfEven(v), u, v), m.stroke);
        }

    const int textRow = RoundHalfEven(4 * m.pitchDown);
    for (int leg = 1; leg <= kLegs; ++leg) {
        // Each count sits 0.3 column into its leg's first column, on row 4, which lies between the
        // horse rows 0..3 and the reserve rows 6..9.
        const int u = RoundHalfEven((5 * (leg - 1) + 0.3) * m.pitchAcross);
        const CouponPoint p = PlaceCouponPoint(m, s, u, textRow, u, textRow);
        printer.TextOut(p.x, p.y, std::to_string(grid.counts[std::size_t(leg)]));
    }

    // Shorter counts move right by half a column per missing digit, up to
    // three digits.
    const std::int64_t rows = grid.Rows();
    // This is beyond the grid's last column (34); a count of 7 rows moves right by two halves to
    // column 36.3. It is forced onto the far branch of the centre term.
    int u = RoundHalfEven(35.3 * m.pitchAcross);
    if (rows < 100) u += RoundHalfEven(0.5 * m.pitchAcross);
    if (rows < 10) u += RoundHalfEven(0.5 * m.pitchAcross);
    const CouponPoint at = PlaceCouponPoint(m, s, u, textRow, u, textRow, true);
    printer.TextOut(at.x, at.y, std::to_string(rows));
    printer.TextOut(at.x, at.y + RoundHalfEven(2 * m.pitchDown), CouponPriceText(rows * StakeCents(s.stakes)));

    // The fields measured from the coupon's edges take none of the print
    // area's corrections.  The stake field's vertical step is 1/19 mm.
    const int sx = m.left + RoundHalfEven((d.StakeFieldLeft - kOriginFromLeft) * m.H / 10);
    const int sy = m.top + RoundHalfEven((d.StakeFieldTop - kOriginFromTop) * m.V / 19);
    for (std::size_t i = 0; i < s.stakes.size(); ++i) {
        if (!s.stakes[i]) continue;
        // The 12 stake boxes lie in three rows of four, so box 5 is drawn at row 1, column 1 of
        // the stake field.
        const int r = int(i) / 4, c = int(i) % 4;
        Stroke(printer, {sx + RoundHalfEven(c * m.pitchAcross), sy + RoundHalfEven(r * m.pitchDown)}, m.stroke);
    }
    if (s.numberCoupons)
        printer.TextOut(m.left + RoundHalfEven((d.CouponNumberLeft - kOriginFromLeft) * m.H / 10),
                        m.top + RoundHalfEven((d.CouponNumberTop - kOriginFromTop) * m.V / 10), numberText);
    if (s.sevenOnly)
        Stroke(printer,
               {m.left + RoundHalfEven((d.SevenOnlyMarkLeft - kOriginFromLeft) * m.H / 10),
                m.top + RoundHalfEven((d.SevenOnlyMarkTop - kOriginFromTop) * m.V / 10)},
               m.stroke);
}

CouponPrintResult PrintCoupons(PrintSurface& printer, const SystemData& d, const CouponSettings& s, int first,
                               int last) {
    // The range is checked before the printer is touched, so a rejected range prints nothing.
    if (first > last || first < 1 || last > kRowCapacity) return CouponPrintResult::BadRange;
    const CouponMetrics m = ComputeCouponMetrics(printer, s);
    StartJob(printer, s);
    if (!printer.BeginDoc(d.SystemName)) return CouponPrintResult::NotStarted;
    for (int i = first; i <= last; ++i) {
        // Coupon 3 of the range 1..10 reads "K 3 (10)"; the bracket holds the range's last coupon.
        const std::string number = "K " + std::to_string(i) + " (" + std::to_string(last) + ")";
        DrawCoupon(printer, m, s, d, BuildCouponGrid(d, i), number);
        // A new page comes only between coupons, so no blank page follows the last one.
        if (i < last) printer.NewPage();
    }
    printer.EndDoc();
    return CouponPrintResult::Printed;
}

CouponPrintResult PrintTestCoupon(PrintSurface& printer, const SystemData& d, const CouponSettings& s) {
    const CouponMetrics m = ComputeCouponMetrics(printer, s);
    StartJob(printer, s);
    if (!printer.BeginDoc("Testikuponki")) return CouponPrintResult::NotStarted;
    DrawCoupon(printer, m, s, d, TestCouponGrid(), "K 1 (1)");
    printer.EndDoc();
    return CouponPrintResult::Printed;
}

}  // namespace trabol
