/*
 * Checks the coupon print settings file. CouponSettingsLines writes 26 text lines from the
 * CouponSettings, some SystemData fields and the printer font, and ApplyCouponSettingsLines reads
 * them back into the same three places. The read goes line by line and brings numbers into bounds.
 * It returns false on a short file or on a number line holding text; it then keeps what it read
 * before the fault, except that the margins and the settings font size go back to their defaults.
 * PositionText formats tenths for the position dialog.
 */
#include "output/CouponSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace trabol {
namespace {

// Each test starts from the default positions and an Arial 10 printer font, the same values the
// default file's entries 8 and 9 hold.
struct Fixture {
    std::unique_ptr<SystemData> d = std::make_unique<SystemData>();
    CouponSettings s;
    PrintFont printer;
    Fixture() {
        SetDefaultCouponPositions(*d);
        printer.name = "Arial";
        printer.size = 10;
    }
};

// The file as written from the defaults with a portrait printer. Entries 0 and 1 are the margins,
// 2 and 3 the print height and width, 7 the layout word, 8 to 14 the font, 16 the sideways shift
// and 20 StakeFieldTop.
const std::vector<std::string> kDefaultFile = {
    "100", "100", "620", "1600", "10", "40", "ja", "ny", "Arial", "10", "Portrait", "ejFet", "ejKursiv",
    "ejUnderstruken", "ejGenomstruken", "1", "0", "0", "0", "Nej", "120", "1580", "600", "1580", "710", "1580"};

TEST(CouponSettingsFile, DefaultsWriteTheDocumentedLines) {
    Fixture f;
    EXPECT_EQ(CouponSettingsLines(f.s, *f.d, f.printer, true), kDefaultFile);
}

TEST(CouponSettingsFile, RoundTripKeepsEverySetting) {
    Fixture f;
    f.s.topMargin = 95;
    f.s.leftMargin = 0;
    f.s.printWidth = 1790;
    f.s.printHeight = 560;
    f.s.shiftSideways = -12;
    f.s.shiftHeightwise = 50;
    f.s.rotation = -20;
    f.s.strokeThickness = -4;
    f.s.strokeLength = 99;
    f.s.fillInStake = false;
    f.s.layout = CouponLayoutChoice::OldShort;
    f.s.numberCoupons = true;
    f.d->CouponSettingsSpare = 200;
    f.d->StakeFieldTop = -15;
    f.d->SevenOnlyMarkLeft = 1585;
    PrintFont font{"Liberation Serif", 12, true, false, true, false};
    // The fourth argument picks the orientation word, so false writes Landscape in entry 10;
    // OldShort writes "nej" in entry 7.
    const auto lines = CouponSettingsLines(f.s, *f.d, font, false);
    EXPECT_EQ(lines[7], "nej");
    EXPECT_EQ(lines[10], "Landscape");
    EXPECT_EQ(lines[11], "Fet");
    EXPECT_EQ(lines[13], "Understruken");

    Fixture g;
    // A fresh fixture is used so that every value has to come from the lines and none from f's
    // state.
    ASSERT_TRUE(ApplyCouponSettingsLines(lines, g.s, *g.d, g.printer));
    EXPECT_EQ(g.printer, font);
    f.s.font = font;
    // Writing g back with the orientation it read gives the same 26 lines, so the round trip loses
    // nothing.
    EXPECT_EQ(CouponSettingsLines(g.s, *g.d, g.printer, g.d->CouponPrintPortrait == 1), lines);
    EXPECT_EQ(g.s.font.name, "Liberation Serif");
    EXPECT_TRUE(g.s.font.bold && g.s.font.underline && !g.s.font.italic);
    EXPECT_EQ(g.d->FillInStakeSetting, 0);
    EXPECT_EQ(g.d->CouponLayout, 2);
    EXPECT_EQ(g.d->NumberCouponsSetting, 1);
    EXPECT_EQ(g.d->CouponPrintPortrait, 0);
    EXPECT_EQ(g.d->StakeFieldTop, -15);
}

TEST(CouponSettingsFile, LayoutWords) {
    // Each case gives the word, the layout expected and the CouponLayout code. The match is exact,
    // so "Ny" is unknown and leaves the OldShort and code 2 set up below.
    for (auto [word, layout, code] : {std::tuple{"ny", CouponLayoutChoice::V75, 1},
                                      {"ja", CouponLayoutChoice::OldLong, 1},
                                      {"nej", CouponLayoutChoice::OldShort, 2},
                                      {"Ny", CouponLayoutChoice::OldShort, 2}}) {
        Fixture f;
        f.s.layout = CouponLayoutChoice::OldShort;  // what an unknown word leaves
        f.d->CouponLayout = 2;
        auto lines = kDefaultFile;
        lines[7] = word;
        ASSERT_TRUE(ApplyCouponSettingsLines(lines, f.s, *f.d, f.printer));
        EXPECT_EQ(f.s.layout, layout) << word;
        EXPECT_EQ(f.d->CouponLayout, code) << word;
        // An unknown word has no text of its own to write back: the OldShort it leaves writes
        // "nej".
        if (std::string_view(word) != "Ny") {
            EXPECT_EQ(CouponSettingsLines(f.s, *f.d, f.printer, true)[7], word);
        }
    }
}

TEST(CouponSettingsFile, ValuesOutsideTheFieldBoundsAreBroughtIn) {
    Fixture f;
    auto lines = kDefaultFile;
    lines[0] = "2500";
    lines[2] = "500";
    lines[16] = "-80";
    ASSERT_TRUE(ApplyCouponSettingsLines(lines, f.s, *f.d, f.printer));
    // The top margin is capped at 2000, the print height is raised to at least 560 and the
    // sideways shift to at least -50.
    EXPECT_EQ(f.s.topMargin, 2000);
    EXPECT_EQ(f.s.printHeight, 560);
    EXPECT_EQ(f.s.shiftSideways, -50);
}

// Numbers from the ends of the 32-bit range come in within what the window
// takes (its fields, the font dialog, a metre for the positions), so that
// the print's arithmetic never meets them; what the file is written with
// again shows the value read.
TEST(CouponSettingsFile, ExtremeNumbersAreBroughtIntoRange) {
    // Entry 9, the font size, is held to 1..512 (0 reads as 1), entries 20 to 25 to -9999..9999,
    // entry 0 to at most 2000 and entry 3 to at least 1400. The text written back is the clamped
    // value.
    const struct {
        std::size_t line;
        const char* text;
        const char* read;
    } cases[] = {
        {9, "2147483647", "512"},   {9, "-2147483648", "1"},   {9, "0", "1"},        {9, "14", "14"},
        {20, "2147483647", "9999"}, {21, "-2147483648", "-9999"}, {22, "10000", "9999"}, {23, "-15", "-15"},
        {24, "710", "710"},         {25, "-2147483648", "-9999"}, {0, "2147483647", "2000"}, {3, "-2147483648", "1400"},
    };
    for (const auto& c : cases) {
        Fixture f;
        auto lines = kDefaultFile;
        lines[c.line] = c.text;
        ASSERT_TRUE(ApplyCouponSettingsLines(lines, f.s, *f.d, f.printer)) << c.line << " " << c.text;
        EXPECT_EQ(CouponSettingsLines(f.s, *f.d, f.printer, true)[c.line], c.read) << c.line << " " << c.text;
        // After every read the settings font size matches the printer font size.
        EXPECT_EQ(f.s.font.size, f.printer.size) << c.text;
    }
}

TEST(CouponSettingsFile, AShortFileKeepsWhatItGaveAndResetsMarginsAndFontSize) {
    Fixture f;
    f.s.font.size = 12;
    // Only entries 0 to 11 are given, so the read runs out before entry 12 and reports false.
    std::vector<std::string> lines(kDefaultFile.begin(), kDefaultFile.begin() + 12);
    lines[0] = "150";
    lines[1] = "160";
    lines[3] = "1700";
    lines[6] = "nej";
    lines[8] = "Liberation Mono";
    lines[9] = "9";
    EXPECT_FALSE(ApplyCouponSettingsLines(lines, f.s, *f.d, f.printer));
    // Although the file gave 150 and 160, the failed read puts both margins back to 100. The
    // settings font size goes back to 10 while the printer font keeps the 9 it read.
    EXPECT_EQ(f.s.topMargin, 100);
    EXPECT_EQ(f.s.leftMargin, 100);
    EXPECT_EQ(f.s.printWidth, 1700);
    EXPECT_FALSE(f.s.fillInStake);
    EXPECT_EQ(f.s.font.name, "Liberation Mono");
    EXPECT_EQ(f.s.font.size, 10);
    EXPECT_EQ(f.printer.size, 9);
    // Lines not reached keep their values.
    EXPECT_EQ(f.d->StakeFieldLeft, 1580);
    EXPECT_EQ(f.d->CouponSettingsSpare, 1);
}

TEST(CouponSettingsFile, ANumberLineHoldingTextStopsTheRead) {
    Fixture f;
    auto lines = kDefaultFile;
    lines[0] = "130";
    lines[16] = "7";
    // Entries 0 to 16 are read and entry 17 fails. The shift of 7 stays, later entries keep their
    // defaults, and topMargin returns to 100 although entry 0 held 130.
    lines[17] = "x";
    lines[20] = "999";
    EXPECT_FALSE(ApplyCouponSettingsLines(lines, f.s, *f.d, f.printer));
    EXPECT_EQ(f.s.shiftSideways, 7);
    EXPECT_EQ(f.s.shiftHeightwise, 0);
    EXPECT_EQ(f.d->StakeFieldTop, 120);
    EXPECT_EQ(f.s.topMargin, 100);
}

TEST(CouponSettingsFile, PositionTexts) {
    // Values are tenths: the text is v / 10, a comma, then v % 10, both truncated toward zero. So
    // -5 gives "0,-5" and -15 gives "-1,-5", with the sign on each part.
    for (auto [v, text] : {std::pair{120, "12,0"}, {1585, "158,5"}, {1582, "158,2"}, {0, "0,0"}, {-5, "0,-5"},
                           {-15, "-1,-5"}, {-20, "-2,0"}})
        EXPECT_EQ(PositionText(v), text) << v;
}

}  // namespace
}  // namespace trabol
