#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

namespace {

// The amounts in [first, last) cents, typed with `sep`, that do not show or
// save as typed, and the first few of them as text.
struct Mismatches {
    std::int64_t count = 0;
    std::vector<std::string> examples;
};

Mismatches CheckTypedAmounts(std::int64_t first, std::int64_t last, char sep) {
    Mismatches out;
    std::string typed, shown, stored;
    for (std::int64_t n = first; n < last; ++n) {
        const std::string euros = std::to_string(n / 100);
        const char tens = char('0' + n % 100 / 10), ones = char('0' + n % 10);
        typed = euros;
        typed += sep;
        typed += tens;
        typed += ones;
        shown.assign(euros.size() < 7 ? 7 - euros.size() : 0, ' ');
        shown += typed;
        stored = euros;
        if (tens != '0' || ones != '0') {
            stored += sep;
            stored += tens;
            if (ones != '0') stored += ones;
        }
        const std::optional<double> v = ParsePayoutText(typed);
        if (v && FormatPayoutText(*v) == shown && FormatReal(*v) == stored) continue;
        if (++out.count <= 3)
            out.examples.push_back("typed " + typed + " shows \"" + (v ? FormatPayoutText(*v) : "-") + "\", saves \"" +
                                   (v ? FormatReal(*v) : "-") + "\"");
    }
    return out;
}

}  // namespace

// Every amount from 0,00 to 100000,99 typed with either separator shows and
// saves as typed: the entry keeps two decimals, the system file drops the
// zeros at the end of the cents ("1,10" -> "1,1", "5,00" -> "5").  Ten
// million amounts a separator, shared out over the processors.
TEST(PayoutText, EveryAmountInCentsShowsAndSavesAsTyped) {
    constexpr std::int64_t kAmounts = 10000100;   // 0,00 .. 100000,99
    const std::int64_t parts = std::clamp<std::int64_t>(std::thread::hardware_concurrency(), 1, 16);
    for (char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        std::vector<Mismatches> found(static_cast<std::size_t>(parts));
        std::vector<std::thread> workers;
        for (std::int64_t p = 0; p < parts; ++p)
            workers.emplace_back([&, p] {
                found[static_cast<std::size_t>(p)] = CheckTypedAmounts(kAmounts * p / parts, kAmounts * (p + 1) / parts, sep);
            });
        for (std::thread& w : workers) w.join();
        std::int64_t wrong = 0;
        for (const Mismatches& m : found) {
            wrong += m.count;
            for (const std::string& e : m.examples) ADD_FAILURE() << e;
        }
        EXPECT_EQ(wrong, 0) << "amounts that do not come back as typed with '" << sep << "'";
    }
    SetDecimalSeparator(',');
}
