// The coupon print settings reader ("ninstV75.kup").  The lines apply in
// order; any bytes leave every field and position within its bounds and the
// font within 1..512 points, and a file that breaks off puts the margins
// back to 100 and the font size to 10.  Only the file's own settings change.  A file read whole, saved and read again
// gives the same settings and the same lines.  Then the coupons and the
// test coupon print with what was read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SystemFileExample.h"
#include "core/SystemData.h"
#include "fuzz_check.h"
#include "output/CouponPrint.h"
#include "output/CouponSettings.h"
#include "platform/RecordingSurface.h"

using namespace trabol;

namespace {

struct Program {
    // The program when the window reads the file at start: the defaults,
    // and a computed system of two coupons to print.
    std::unique_ptr<SystemTables> before;
    std::unique_ptr<SystemData> work;
    CouponSettings defaults;
    PrintFont printer{"Arial", 10};
};

Program& TheProgram() {
    static Program program = [] {
        Program p;
        p.work = std::make_unique<SystemData>();
        SetDefaultCouponPositions(*p.work);
        test::BuildComputedExample(*p.work);
        p.before = std::make_unique<SystemTables>(*p.work);
        return p;
    }();
    return program;
}

struct Read {
    bool whole = false;
    CouponSettings s;
    PrintFont printer;
};

// Reads `lines` over the start state in the work system.
Read Apply(const std::vector<std::string>& lines) {
    Program& p = TheProgram();
    static_cast<SystemTables&>(*p.work) = *p.before;
    Read r{false, p.defaults, p.printer};
    r.whole = ApplyCouponSettingsLines(lines, r.s, *p.work, r.printer);
    return r;
}

void CheckValid(const Read& r) {
    const CouponSettings& s = r.s;
    FUZZ_CHECK(s.topMargin == kTopMarginBounds.Clamp(s.topMargin));
    FUZZ_CHECK(s.leftMargin == kLeftMarginBounds.Clamp(s.leftMargin));
    FUZZ_CHECK(s.printWidth == kPrintWidthBounds.Clamp(s.printWidth));
    FUZZ_CHECK(s.printHeight == kPrintHeightBounds.Clamp(s.printHeight));
    FUZZ_CHECK(s.shiftSideways == kShiftBounds.Clamp(s.shiftSideways));
    FUZZ_CHECK(s.shiftHeightwise == kShiftBounds.Clamp(s.shiftHeightwise));
    FUZZ_CHECK(s.rotation == kRotationBounds.Clamp(s.rotation));
    FUZZ_CHECK(s.strokeThickness == kStrokeThicknessBounds.Clamp(s.strokeThickness));
    FUZZ_CHECK(s.strokeLength == kStrokeLengthBounds.Clamp(s.strokeLength));
    for (const PrintFont* font : {&s.font, &r.printer}) FUZZ_CHECK(font->size >= 1 && font->size <= kLargestFontSize);
    if (!r.whole) FUZZ_CHECK(s.topMargin == 100 && s.leftMargin == 100 && s.font.size == 10);
    // The settings the file does not carry.
    const CouponSettings& start = TheProgram().defaults;
    FUZZ_CHECK(s.sevenOnly == start.sevenOnly && s.stakes == start.stakes);
}

// Nothing of the program but the file's settings changed.
void CheckOnlySettingsChanged(const SystemTables& d, const SystemTables& before) {
    auto expected = std::make_unique<SystemTables>(before);
    expected->FillInStakeSetting = d.FillInStakeSetting;
    expected->CouponLayout = d.CouponLayout;
    expected->CouponPrintPortrait = d.CouponPrintPortrait;
    expected->CouponSettingsSpare = d.CouponSettingsSpare;
    expected->NumberCouponsSetting = d.NumberCouponsSetting;
    expected->StakeFieldTop = d.StakeFieldTop;
    expected->StakeFieldLeft = d.StakeFieldLeft;
    expected->CouponNumberTop = d.CouponNumberTop;
    expected->CouponNumberLeft = d.CouponNumberLeft;
    expected->SevenOnlyMarkTop = d.SevenOnlyMarkTop;
    expected->SevenOnlyMarkLeft = d.SevenOnlyMarkLeft;
    FUZZ_CHECK(*expected == d);
    FUZZ_CHECK(d.CouponLayout == 1 || d.CouponLayout == 2);
    for (int32 position : {d.StakeFieldTop, d.StakeFieldLeft, d.CouponNumberTop, d.CouponNumberLeft,
                           d.SevenOnlyMarkTop, d.SevenOnlyMarkLeft})
        FUZZ_CHECK(position == kPositionBounds.Clamp(position));
}

// Every stroke runs straight down by the stroke length, in the pen width
// read (a negative width leaves the pen as it was).
void CheckStrokes(const RecordingSurface& printer, const CouponSettings& s, int penBefore) {
    const int length = ComputeCouponMetrics(printer, s).stroke;
    for (const PrintOp& op : printer.ops) {
        if (op.kind != PrintOp::Line) continue;
        FUZZ_CHECK(op.x2 == op.x && op.y2 == op.y + length);
        FUZZ_CHECK(op.pen == (s.strokeThickness >= 0 ? s.strokeThickness : penBefore));
    }
}

void CheckPrint(const Read& r) {
    const SystemData& d = *TheProgram().work;
    CouponSettings s = r.s;
    s.sevenOnly = true;  // so that its mark prints too
    s.stakes[0] = true;
    RecordingSurface printer;
    printer.SetFont(r.printer);
    const int pen = printer.PenWidth();
    FUZZ_CHECK(PrintTestCoupon(printer, d, s) == CouponPrintResult::Printed);
    FUZZ_CHECK(PrintCoupons(printer, d, s, 1, d.CouponCount) == CouponPrintResult::Printed);
    FUZZ_CHECK(printer.Documents() == 2 && printer.Pages() == 1 + d.CouponCount);
    CheckStrokes(printer, s, pen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program& p = TheProgram();
    const Read first = Apply(fuzz::Lines(data, size));
    CheckValid(first);
    CheckOnlySettingsChanged(*p.work, *p.before);
    if (first.whole) {
        // Saved through the bytes of a file and read again: the same settings
        // (the font's name in Windows-1252).
        const auto readFirst = std::make_unique<SystemTables>(*p.work);
        const bool portrait = p.work->CouponPrintPortrait == 1;
        const std::vector<std::string> written =
            fuzz::ThroughFile(CouponSettingsLines(first.s, *p.work, first.printer, portrait));
        const Read again = Apply(written);
        FUZZ_CHECK(again.whole);
        FUZZ_CHECK(again.printer == fuzz::AsWritten(first.printer) && again.s.font == fuzz::AsWritten(first.s.font));
        FUZZ_CHECK(static_cast<const SystemTables&>(*p.work) == *readFirst);
        FUZZ_CHECK(CouponSettingsLines(again.s, *p.work, again.printer, portrait) == written);
    }
    CheckPrint(first);
    static_cast<SystemTables&>(*p.work) = *p.before;
    return 0;
}
