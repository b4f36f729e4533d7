/*
 * Turns the coupon print settings into a fixed sequence of text lines and back, and holds the
 * bounds that clamp each number read. ApplyCouponSettingsLines walks the lines through a private
 * cursor in ReadAll, writing each value into CouponSettings, SystemData or the printer font as
 * soon as it is read. CouponSettingsLines writes the same fields in the same order, so a field
 * added to one must be added at the same place in the other. PositionText formats the
 * tenths-of-a-millimetre positions for the position dialogs.
 */
#include "output/CouponSettings.h"

#include <cstdlib>

#include "core/NumberText.h"
#include "output/FontSize.h"

namespace trabol {

const char* const kCouponSettingsFileName = "ninstV75.kup";

const SpinBounds kTopMarginBounds{0, 2000};
const SpinBounds kLeftMarginBounds{0, 2000};
const SpinBounds kPrintWidthBounds{1400, 1800};
const SpinBounds kPrintHeightBounds{560, 680};
const SpinBounds kShiftBounds{-50, 50};
const SpinBounds kRotationBounds{-20, 20};
const SpinBounds kStrokeThicknessBounds{-20, 20};
const SpinBounds kStrokeLengthBounds{5, 99};
const SpinBounds kPositionBounds{-9999, 9999};

void SetDefaultCouponPositions(SystemData& d) {
    d.StakeFieldTop = 120;
    d.StakeFieldLeft = 1580;
    d.CouponNumberTop = 600;
    d.CouponNumberLeft = 1580;
    d.SevenOnlyMarkTop = 710;
    d.SevenOnlyMarkLeft = 1580;
}

namespace {

// Reads the file line by line; a missing line or a bad number ends the read.
class LineReader {
public:
    // Keeps a reference, so the vector must outlive the reader; next_ only moves forward.
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
    bool Text(std::string& out) {
        if (next_ >= lines_.size()) return false;
        out = lines_[next_++];
        return true;
    }
    // The line is consumed even when it does not parse; ReadAll stops at the first false, so this
    // never misaligns a later read.
    bool Number(int32& out) {
        std::string t;
        return Text(t) && ParseInt32(t, out);
    }

private:
    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
};

// Each step clamps and stores at once, so a failure part-way leaves every earlier field applied
// and every later one as it was.
bool ReadAll(LineReader& in, CouponSettings& s, SystemData& d, PrintFont& printer) {
    int32 v = 0;
    std::string t;
    if (!in.Number(v)) return false;
    s.topMargin = kTopMarginBounds.Clamp(v);
    if (!in.Number(v)) return false;
    s.leftMargin = kLeftMarginBounds.Clamp(v);
    if (!in.Number(v)) return false;
    s.printHeight = kPrintHeightBounds.Clamp(v);
    if (!in.Number(v)) return false;
    s.printWidth = kPrintWidthBounds.Clamp(v);
    if (!in.Number(v)) return false;
    s.strokeThickness = kStrokeThicknessBounds.Clamp(v);
    if (!in.Number(v)) return false;
    s.strokeLength = kStrokeLengthBounds.Clamp(v);

    if (!in.Text(t)) return false;
    // Only exact "ja" turns this on; any other text, including "Ja", turns it off.
    s.fillInStake = t == "ja";
    d.FillInStakeSetting = s.fillInStake ? 1 : 0;
    if (!in.Text(t)) return false;
    // Text matching none of the three leaves both s.layout and d.CouponLayout unchanged. OldLong
    // and V75 both store 1; only OldShort stores 2.
    if (t == "ja") {
        s.layout = CouponLayoutChoice::OldLong;
        d.CouponLayout = 1;
    } else if (t == "nej") {
        s.layout = CouponLayoutChoice::OldShort;
        d.CouponLayout = 2;
    } else if (t == "ny") {
        s.layout = CouponLayoutChoice::V75;
        d.CouponLayout = 1;
    }

    if (!in.Text(t)) return false;
    // The one name line sets both the printer's font and the dialog font.
    printer.name = s.font.name = t;
    // On a failed size the printer size keeps its previous value, since the copy below is skipped.
    if (!in.Text(t) || !ReadFontSize(t, s.font.size)) return false;
    printer.size = s.font.size;
    if (!in.Text(t)) return false;
    // Any text other than "Portrait", such as "Landscape", stores 0.
    d.CouponPrintPortrait = t == "Portrait" ? 1 : 0;
    if (!in.Text(t)) return false;
    printer.bold = t == "Fet";
    // Styles are cleared first, so each of the next three lines can only switch its style on.
    printer.italic = printer.underline = printer.strikeOut = false;
    if (!in.Text(t)) return false;
    if (t == "Kursiv") printer.italic = true;
    if (!in.Text(t)) return false;
    if (t == "Understruken") printer.underline = true;
    if (!in.Text(t)) return false;
    if (t == "Genomstruken") printer.strikeOut = true;
    // The dialog font takes the printer's styles once all four style lines are read.
    s.font.bold = printer.bold;
    s.font.italic = printer.italic;
    s.font.underline = printer.underline;
    s.font.strikeOut = printer.strikeOut;

    if (!in.Number(v)) return false;
    d.CouponSettingsSpare = byte(v);
    if (!in.Number(v)) return false;
    s.shiftSideways = kShiftBounds.Clamp(v);
    if (!in.Number(v)) return false;
    s.shiftHeightwise = kShiftBounds.Clamp(v);
    if (!in.Number(v)) return false;
    s.rotation = kRotationBounds.Clamp(v);
    if (!in.Text(t)) return false;
    s.numberCoupons = t == "Ja";
    d.NumberCouponsSetting = s.numberCoupons ? 1 : 0;

    // Same order as the last six lines of CouponSettingsLines.
    for (int32* position : {&d.StakeFieldTop, &d.StakeFieldLeft, &d.CouponNumberTop, &d.CouponNumberLeft,
                            &d.SevenOnlyMarkTop, &d.SevenOnlyMarkLeft}) {
        if (!in.Number(v)) return false;
        *position = kPositionBounds.Clamp(v);
    }
    return true;
}

}  // namespace

bool ApplyCouponSettingsLines(const std::vector<std::string>& lines, CouponSettings& s, SystemData& d,
                              PrintFont& printerFont) {
    LineReader in(lines);
    if (ReadAll(in, s, d, printerFont)) return true;
    // Only these three fields are reset; everything applied before the failing line stays.
    s.topMargin = 100;
    s.leftMargin = 100;
    s.font.size = 10;
    return false;
}

std::vector<std::string> CouponSettingsLines(const CouponSettings& s, const SystemData& d,
                                             const PrintFont& printerFont, bool printerPortrait) {
    auto n = [](int32 v) { return std::to_string(v); };
    // Mirrors ReadAll's mapping, so a saved V75 layout reads back as "ny".
    const char* layout = s.layout == CouponLayoutChoice::OldLong    ? "ja"
                         : s.layout == CouponLayoutChoice::OldShort ? "nej"
                                                                    : "ny";
    // The orientation line comes from printerPortrait, not from d.CouponPrintPortrait, and the
    // size line is the printer font's size rounded to a whole number.
    return {
        n(s.topMargin),
        n(s.leftMargin),
        n(s.printHeight),
        n(s.printWidth),
        n(s.strokeThickness),
        n(s.strokeLength),
        s.fillInStake ? "ja" : "nej",
        layout,
        printerFont.name,
        n(RoundHalfEven(printerFont.size)),
        printerPortrait ? "Portrait" : "Landscape",
        printerFont.bold ? "Fet" : "ejFet",
        printerFont.italic ? "Kursiv" : "ejKursiv",
        printerFont.underline ? "Understruken" : "ejUnderstruken",
        printerFont.strikeOut ? "Genomstruken" : "ejGenomstruken",
        n(d.CouponSettingsSpare),
        n(s.shiftSideways),
        n(s.shiftHeightwise),
        n(s.rotation),
        s.numberCoupons ? "Ja" : "Nej",
        n(d.StakeFieldTop),
        n(d.StakeFieldLeft),
        n(d.CouponNumberTop),
        n(d.CouponNumberLeft),
        n(d.SevenOnlyMarkTop),
        n(d.SevenOnlyMarkLeft),
    };
}

// Both parts keep the sign, and a whole part of 0 shows none: -7 gives whole 0 and remainder -7,
// so "0,-7".
std::string PositionText(int32 tenths) {
    const int32 whole = tenths / 10;  // truncates toward zero
    return std::to_string(whole) + "," + std::to_string(tenths - 10 * whole);
}

}  // namespace trabol
