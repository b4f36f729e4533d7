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
// separator is the comma and for one whose separator is the point.  A price,
// a stake and a coupon position keep the comma on every desktop; winnings
// and payouts take the user's separator.
TEST(DecimalText, PricesKeepTheCommaAndPayoutsTakeTheUsersSeparator) {
    SeparatorGuard guard;
    const struct {
        const char* what;
        std::function<std::string()> text;
        const char* comma;   // as shown with ','
        bool usersSeparator;   // with '.' the same with a point
    } cases[] = {
        {"stake box", [] { return std::string(kStakeBoxes[0].caption); }, "0,05", false},
        {"stake box 0,8", [] { return std::string(kStakeBoxes[5].caption); }, "0,8", false},
        {"price", [] { return PriceText(15, 7); }, "1,05 €", false},
        {"coupon price", [] { return CouponPriceText(150); }, "1,50", false},
        {"coupon position", [] { return PositionText(1585); }, "158,5", false},
        {"payout window stake V75", [] { return PayoutCaptions(PayoutGame::V75).stake; }, "Panos 0,05 €", false},
        {"payout window stake GS75", [] { return PayoutCaptions(PayoutGame::GS75).stake; }, "Panos 0,1 €", false},
        {"payout window stake Toto 75", [] { return PayoutCaptions(PayoutGame::Finnish).stake; }, "Panos 0,05 €", false},
        {"winnings", [] { return FormatAmountText(12.5); }, "12,50", true},
        {"winnings, whole", [] { return FormatAmountText(1000); }, "1000,00", true},
        {"payout entry", [] { return FormatPayoutText(1234.56); }, "   1234,56", true},
    };
    for (char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        for (const auto& c : cases) {
            std::string expected = c.comma;
            if (sep == '.' && c.usersSeparator) expected = WithDecimalSeparator(expected, '.');
            EXPECT_EQ(c.text(), expected) << c.what << " with '" << sep << "'";
        }
    }
}

}  // namespace
