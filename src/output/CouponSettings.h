// The settings of the coupon print: the geometry of the operator's paper
// coupon as it comes out of the printer, the stake, the options, the font,
// and the settings file "ninstV75.kup" that keeps them between runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SystemData.h"
#include "platform/PrintSurface.h"

namespace trabol {

extern const char* const kCouponSettingsFileName;  // "ninstV75.kup"

// An integer setting's bounds.
struct SpinBounds {
    int32 low, high;
    int32 Clamp(int32 v) const { return v < low ? low : (v > high ? high : v); }
};
extern const SpinBounds kTopMarginBounds, kLeftMarginBounds, kPrintWidthBounds, kPrintHeightBounds;
extern const SpinBounds kShiftBounds, kRotationBounds, kStrokeThicknessBounds, kStrokeLengthBounds;
// The position dialogs step without a bound; a position read from the file
// is kept within a metre of the coupon's edges, so that the print's pixel
// arithmetic cannot overflow.
extern const SpinBounds kPositionBounds;

// The three coupon layouts; only the first is offered.
enum class CouponLayoutChoice { V75, OldLong, OldShort };

// The values the coupon print window shows in its fields and boxes.  The
// field positions, the spare value, the orientation and the two mirrored
// flags live in SystemData.
struct CouponSettings {
    int32 topMargin = 100;        // 0.1 mm
    int32 leftMargin = 100;       // 0.1 mm
    int32 printWidth = 1600;      // 0.1 mm, nominal 1600
    int32 printHeight = 620;      // 0.1 mm, nominal 620
    int32 shiftSideways = 0;      // 0.1 mm at the centre
    int32 shiftHeightwise = 0;    // 0.1 mm at the centre
    int32 rotation = 0;           // 0.1 mm per 160 mm across
    int32 strokeThickness = 10;   // printer pixels; negative leaves the pen as it is
    int32 strokeLength = 40;      // 0.1 mm
    bool fillInStake = true;      // carried only
    CouponLayoutChoice layout = CouponLayoutChoice::V75;
    bool numberCoupons = false;   // "Numeroi kupongit"
    bool sevenOnly = false;       // "Vain 7 oikein voittoluokka", never saved
    std::array<bool, 12> stakes{};  // the stake boxes, in the order of kStakeBoxes
    PrintFont font;               // the font dialog's font
};

// The field positions' start values (0.1 mm from the coupon's edges).
void SetDefaultCouponPositions(SystemData& d);

// Applies the lines of a settings file in order, each as soon as it is read;
// numbers are brought into their fields' bounds, the font size into
// 1..kLargestFontSize and the positions into kPositionBounds.
// `printerFont` is the printer's font, which the file's font lines set as
// well.  When a line is missing or a number does not read, the rest is
// skipped, both margins go back to 100 and the dialog font's size to 10;
// what was applied before stays.  False in that case.
bool ApplyCouponSettingsLines(const std::vector<std::string>& lines, CouponSettings& s, SystemData& d,
                              PrintFont& printerFont);

// The 26 lines of the settings file; the font lines come from the printer's
// font and its orientation.
std::vector<std::string> CouponSettingsLines(const CouponSettings& s, const SystemData& d,
                                             const PrintFont& printerFont, bool printerPortrait);

// A position in 0.1 mm as the position dialogs show it: whole millimetres,
// a comma (on every desktop, as the coupon window's captions) and the
// tenths, each part truncated toward zero (1585 -> "158,5", -15 -> "-1,-5").
std::string PositionText(int32 tenths);

}  // namespace trabol
