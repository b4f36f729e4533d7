#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "reduction/PayoutText.h"

using namespace trabol;

TEST(PayoutText, ReadsTypedPayoutsAndKeepsTheOldValueOtherwise) {
    SetDecimalSeparator(',');
    const double old = 3.5;
    const struct {
        const char* text;
        double stored;
        const char* shown;
    } cases[] = {
        {"12,5", 12.5, "     12,50"},
        {"7", 7, "      7,00"},
        {"12,345", 12.34, "     12,34"},
        {"  12.5  ", 12.5, "     12,50"},
        {"12,", 12, "     12,00"},
        {"0", 0, "      0,00"},
        {"1234.5", 1234.5, "   1234,50"},
        {"1.234,5", 1.23, "      1,23"},   // a "." decides when both occur
        {"100000000", 100000000, "100000000,00"},
        {"0012,05", 12.05, "     12,05"},
        // Kept: not a number, a sign anywhere, inner blanks, out of range.
        {"abc", old, "      3,50"},
        {"", old, "      3,50"},
        {",5", old, "      3,50"},
        {"-5", old, "      3,50"},
        {"-0,50", old, "      3,50"},
        {"5,-3", old, "      3,50"},
        {"+5", old, "      3,50"},
        {"1 000", old, "      3,50"},
        {"12,a", old, "      3,50"},
        {"100000001", old, "      3,50"},
        {"100000000,01", old, "      3,50"},
        {"99999999999999999999999", old, "      3,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const double v = AcceptPayoutText(c.text, old);
        EXPECT_DOUBLE_EQ(v, c.stored);
        EXPECT_EQ(FormatPayoutText(v), c.shown);
    }
}

TEST(PayoutText, ShowsWithTheUsersSeparator) {
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatPayoutText(12.5), "     12.50");
    EXPECT_EQ(FormatPayoutText(7), "      7.00");
    SetDecimalSeparator(',');
}
