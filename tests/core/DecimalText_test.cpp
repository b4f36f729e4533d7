#include <gtest/gtest.h>

#include <functional>

#include "core/DecimalText.h"
#include "core/MainCommands.h"
#include "core/NumberText.h"
#include "grading/Grading.h"
#include "output/CouponPrint.h"
#include "output/CouponSettings.h"
#include "reduction/PayoutDistribution.h"
#include "reduction/PayoutText.h"

using namespace trabol;

namespace {

struct SeparatorGuard {
    char saved = DecimalSeparator();
    ~SeparatorGuard() { SetDecimalSeparator(saved); }
};

TEST(DecimalText, OnlyASeparatorBetweenDigitsChanges) {
    const struct {
        const char* text;
        const char* point;
        const char* comma;
    } cases[] = {
        {"0,05", "0.05", "0,05"},
        {"Panos 0.1 €", "Panos 0.1 €", "Panos 0,1 €"},
        {"  12,50", "  12.50", "  12,50"},
        {" [ 0,1 mm] ", " [ 0.1 mm] ", " [ 0,1 mm] "},
        {"Ehdot, 1 kpl", "Ehdot, 1 kpl", "Ehdot, 1 kpl"},
        {"12,", "12,", "12,"},
        {",5", ",5", ",5"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithDecimalSeparator(c.text, '.'), c.point) << c.text;
        EXPECT_EQ(WithDecimalSeparator(c.text, ','), c.comma) << c.text;
    }
}

// What windows and printouts show of a real number, for a user whose
// separator is the comma and for one whose separator is the point: one
// separator everywhere, the user's.
TEST(DecimalText, EveryShownRealTakesTheUsersSeparator) {
    SeparatorGuard guard;
    const struct {
        const char* what;
        std::function<std::string()> text;
        const char* comma;   // as shown with ','; with '.' the same with a point
    } cases[] = {
        {"stake box", [] { return StakeCaption(kStakeBoxes[0]); }, "0,05"},
        {"stake box 0,8", [] { return StakeCaption(kStakeBoxes[5]); }, "0,8"},
        {"price", [] { return PriceText(15, 7); }, "1,05 €"},
        {"coupon price", [] { return CouponPriceText(150); }, "1,50"},
        {"winnings", [] { return FormatAmountText(12.5); }, "12,50"},
        {"winnings, whole", [] { return FormatAmountText(1000); }, "1000,00"},
        {"payout entry", [] { return FormatPayoutText(1234.56); }, "   1234,56"},
        {"coupon position", [] { return PositionText(1585); }, "158,5"},
        {"payout window stake V75", [] { return PayoutCaptions(PayoutGame::V75).stake; }, "Panos 0,05 €"},
        {"payout window stake GS75", [] { return PayoutCaptions(PayoutGame::GS75).stake; }, "Panos 0,1 €"},
        {"payout window stake Toto 75", [] { return PayoutCaptions(PayoutGame::Finnish).stake; }, "Panos 0,05 €"},
    };
    for (char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        for (const auto& c : cases) {
            std::string expected = c.comma;
            if (sep == '.') expected = WithDecimalSeparator(expected, '.');
            EXPECT_EQ(c.text(), expected) << c.what << " with '" << sep << "'";
        }
    }
}

}  // namespace
