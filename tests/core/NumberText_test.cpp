#include <gtest/gtest.h>

#include "core/NumberText.h"

using namespace trabol;

TEST(NumberText, NumbersInText) {
    std::int64_t v = 0;
    EXPECT_TRUE(ParseInt(" 42 ", v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(ParseInt("-7", v));
    EXPECT_EQ(v, -7);
    for (const char* bad : {"", "abc", "4 2", "1e3", "12,5", "99999999999999999999"}) EXPECT_FALSE(ParseInt(bad, v)) << bad;

    double r = 0;
    EXPECT_TRUE(ParseReal("12,5", r));
    EXPECT_DOUBLE_EQ(r, 12.5);
    EXPECT_TRUE(ParseReal("12.5", r));
    EXPECT_DOUBLE_EQ(r, 12.5);
    for (const char* bad : {"", "1,2,3", "x", "1.2.3", "inf"}) EXPECT_FALSE(ParseReal(bad, r)) << bad;

    SetDecimalSeparator(',');
    EXPECT_EQ(FormatReal(12.5), "12,5");
    EXPECT_EQ(FormatReal(1000), "1000");
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatReal(0.25), "0.25");
    SetDecimalSeparator(',');
}

TEST(TextHelpers, CommentsKeepTheirFirstFortyCharacters) {
    std::string fifty(50, 'x');
    EXPECT_EQ(CutText(fifty, 40).size(), 40u);
    EXPECT_EQ(CutText("äöå", 2), "äö");
    EXPECT_EQ(CutText("abc", 40), "abc");
}
