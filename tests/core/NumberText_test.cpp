/*
 * Tests the text helpers for numbers. ParseInt reads whole numbers. ParseReal reads a decimal with
 * either a comma or a point, and FormatReal writes with the program's decimal separator. CutText
 * shortens text by characters. The separator is global state, so SeparatorGuard puts it back after
 * each test. CLocale switches the C library's locale to each desktop in kDesktops, to show that
 * neither writing nor reading depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "core/NumberText.h"
#include "test_locale.h"

using namespace trabol;
using trabol::test::CLocale;
using trabol::test::kDesktops;

namespace {

// The separator in force at construction comes back on destruction, even when an ASSERT leaves the
// test early.
struct SeparatorGuard {
    char saved = DecimalSeparator();
    ~SeparatorGuard() { SetDecimalSeparator(saved); }
};

std::string WithSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == ',') c = separator;
    return text;
}

}  // namespace

TEST(NumberText, NumbersInText) {
    std::int64_t v = 0;
    EXPECT_TRUE(ParseInt(" 42 ", v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(ParseInt("-7", v));
    EXPECT_EQ(v, -7);
    // Rejected are an inner space, an exponent, a comma and a value beyond the 64-bit range.
    for (const char* bad : {"", "abc", "4 2", "1e3", "12,5", "99999999999999999999"}) EXPECT_FALSE(ParseInt(bad, v)) << bad;

    double r = 0;
    EXPECT_TRUE(ParseReal("12,5", r));
    EXPECT_DOUBLE_EQ(r, 12.5);
    EXPECT_TRUE(ParseReal("12.5", r));
    EXPECT_DOUBLE_EQ(r, 12.5);
    for (const char* bad : {"", "1,2,3", "x", "1.2.3", "inf"}) EXPECT_FALSE(ParseReal(bad, r)) << bad;

    SetDecimalSeparator(',');
    EXPECT_EQ(FormatReal(12.5), "12,5");
    // A whole number is written without a separator or decimals.
    EXPECT_EQ(FormatReal(1000), "1000");
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatReal(0.25), "0.25");
    SetDecimalSeparator(',');
}

TEST(TextHelpers, CommentsKeepTheirFirstFortyCharacters) {
    std::string fifty(50, 'x');
    EXPECT_EQ(CutText(fifty, 40).size(), 40u);
    // The count is in characters, not bytes. Cutting "äöå" at 2 keeps both two-byte letters whole.
    EXPECT_EQ(CutText("äöå", 2), "äö");
    EXPECT_EQ(CutText("abc", 40), "abc");
}

// Whatever the C library's locale: the text of the 15 significant digits
// written as ever ("%.15G"), with the program's separator, read back with
// either separator to the same double.
TEST(NumberText, RealsReadAndWriteTheSameOnEveryDesktop) {
    // 1e14 is still written in plain digits, while 1e15 switches to the exponent form. 0.1 + 0.2
    // needs more than 15 digits to read back exactly.
    const struct {
        double value;
        const char* text;  // with a comma
    } cases[] = {
        {12.5, "12,5"},
        {0.35, "0,35"},
        {1234.56, "1234,56"},
        {1000, "1000"},
        {-2.5, "-2,5"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {2.5e-5, "2,5E-05"},
        {0, "0"},
        // Fifteen digits would give 0,3, which reads back as another double.
        {0.1 + 0.2, "0,30000000000000004"},
    };
    SeparatorGuard guard;
    for (const auto& desktop : kDesktops) {
        CLocale locale(desktop.locale);
        ASSERT_TRUE(locale.took()) << desktop.locale;
        for (const char separator : {',', '.'}) {
            SetDecimalSeparator(separator);
            for (const auto& c : cases) {
                const std::string text = WithSeparator(c.text, separator);
                EXPECT_EQ(FormatReal(c.value), text) << desktop.locale;
                // Every text must read back to the same double whichever separator it carries.
                for (const char either : {',', '.'}) {
                    double read = -1;
                    EXPECT_TRUE(ParseReal(WithSeparator(c.text, either), read)) << desktop.locale << " " << text;
                    EXPECT_EQ(read, c.value) << desktop.locale << " " << text;
                }
            }
        }
    }
}

// Every finite double, whatever its bits, reads back from its text as the
// same double.
TEST(NumberText, AWrittenRealReadsBackToTheSameDouble) {
    SeparatorGuard guard;
    std::mt19937_64 bits(7);
    for (const auto& desktop : kDesktops) {
        CLocale locale(desktop.locale);
        ASSERT_TRUE(locale.took()) << desktop.locale;
        SetDecimalSeparator(desktop.separator);
        // Each desktop gets 20000 draws from a fixed seed, so a failure repeats. Even draws are b
        // mod 10,000,000 over 100, amounts up to 99999,99. Odd draws use the raw bits, and NaN and
        // infinity are skipped.
        for (int i = 0; i < 20000; ++i) {
            double v;
            const std::uint64_t b = bits();
            std::memcpy(&v, &b, sizeof v);
            // Money and limits as the windows give them, and any bits at all.
            if (i % 2 == 0) v = double(b % 10000000) / 100;
            if (!std::isfinite(v)) continue;
            const std::string text = FormatReal(v);
            double read = 0;
            ASSERT_TRUE(ParseReal(text, read)) << desktop.locale << " " << text;
            ASSERT_EQ(read, v) << desktop.locale << " " << text;
        }
    }
}

TEST(NumberText, RealsTakeTheFormsTheyTookBefore) {
    double r = 0;
    // Accepted forms include a leading sign, a bare leading or trailing separator, an exponent,
    // and spaces or tabs around the number.
    for (const char* good : {"+1,5", ".5", "5.", "-,5", "1e3", "1E+14", " 2,5 ", "\t7\t"}) EXPECT_TRUE(ParseReal(good, r)) << good;
    EXPECT_TRUE(ParseReal("+1,5", r));
    EXPECT_EQ(r, 1.5);
    // Rejected are lone or doubled signs, a half exponent, overflow to 1e400, hex, nan, an inner
    // space and a trailing percent sign.
    for (const char* bad : {"+", "-", "+-1", "++1", "1e", "e5", "1e400", "0x10", "nan", "1 000", "1,5%"})
        EXPECT_FALSE(ParseReal(bad, r)) << bad;
}
