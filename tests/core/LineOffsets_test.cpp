#include "core/LineOffsets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trabol {
namespace {

// Lines and the UTF-16 units a text area makes of them, counted by hand:
// one for a character, two for one past U+FFFF, and one U+FFFD for every
// byte of what is no UTF-8 (a surrogate, a code point past U+10FFFF, an
// overlong form, a sequence cut short or without its lead byte).
const struct {
    std::string line;
    std::uint64_t units;
} kLines[] = {
    {"", 0},
    {"a", 1},
    {"L\xC3\xA4ht\xC3\xB6 1", 7},
    {"\xE2\x82\xAC 15", 4},
    {"x\xF0\x9F\x8E\xA0y", 4},
    {"kup.  12", 8},
    {"\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBE\xF4\x8F\xBF\xBF", 5},
    {"a\xED\xA0\x80", 4},
    {"\xED\xBF\xBF\xF4\x90\x80\x80", 7},
    {"\xF5\x80\xFF", 3},
    {"\xC0\x80\xC1\xBF", 4},
    {"\xE0\x9F\xBF\xF0\x8F\xBF\xBF", 7},
    {"\xE2\x82z\xF0\x9F\x8E", 6},
    {"\xF0\x9F\x8E\xF0\x9F\x8E\xA0", 5},
    {"\x80\xBF .", 4},
};

TEST(LineOffsets, CountsTheUnitsATextAreaMakes) {
    for (const auto& [line, units] : kLines) EXPECT_EQ(LineOffsets::Units(line), units) << line;
}

// Every offset of a text of many lines (empty ones, two-byte, three-byte and
// four-byte characters and broken sequences among them) is found where the
// joined text has it, asked in an order that makes the index grow in jumps,
// and again after the store grew and after it was cleared and refilled.
TEST(LineOffsets, FindsEveryOffsetOfTheJoinedText) {
    LineStore store;
    std::vector<std::uint64_t> starts, units;  // each line's start and length, counted apart
    std::uint64_t at = 0;
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const auto& kind = kLines[std::size_t(i * 7 + int(starts.size())) % std::size(kLines)];
            store.Add(kind.line);
            starts.push_back(at);
            units.push_back(kind.units);
            at += kind.units + 1;
        }
    };
    LineOffsets offsets;
    const auto check = [&] {
        ASSERT_EQ(offsets.Length(store), at - 1);
        for (std::size_t i = starts.size(); i-- > 0;) {
            ASSERT_EQ(offsets.Start(store, i), starts[i]) << i;
            for (std::uint64_t c = 0; c <= units[i]; ++c)
                ASSERT_EQ(offsets.Find(store, starts[i] + c), std::make_pair(i, c)) << i << " " << c;
        }
    };
    add(1000);
    EXPECT_EQ(offsets.Find(store, at - 1).first, 999u);
    check();
    add(700);
    check();
    store.Clear();
    starts.clear();
    units.clear();
    at = 0;
    add(3);
    check();
}

}  // namespace
}  // namespace trabol
