#include "core/LineOffsets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trabol {
namespace {

// Every offset of a text of many lines (empty ones, two-byte, three-byte and
// four-byte characters among them) is found where the joined text has it,
// asked in an order that makes the index grow in jumps, and again after the
// store grew and after it was cleared and refilled.
TEST(LineOffsets, FindsEveryOffsetOfTheJoinedText) {
    const std::vector<std::string> kinds = {"", "a", "Lähtö 1", "€ 15", "x\xF0\x9F\x8E\xA0y", "kup.  12"};
    LineStore store;
    std::vector<std::uint64_t> starts;  // each line's start, counted apart
    std::uint64_t at = 0;
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const std::string& line = kinds[std::size_t(i * 7 + int(starts.size())) % kinds.size()];
            store.Add(line);
            starts.push_back(at);
            at += LineOffsets::Units(line) + 1;
        }
    };
    EXPECT_EQ(LineOffsets::Units("x\xF0\x9F\x8E\xA0\xC3\xA4\xE2\x82\xAC"), 5u);
    LineOffsets offsets;
    const auto check = [&] {
        ASSERT_EQ(offsets.Length(store), at - 1);
        for (std::size_t i = starts.size(); i-- > 0;) {
            ASSERT_EQ(offsets.Start(store, i), starts[i]) << i;
            const std::uint64_t units = LineOffsets::Units(store.Line(i));
            for (std::uint64_t c = 0; c <= units; ++c)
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
    at = 0;
    add(3);
    check();
}

}  // namespace
}  // namespace trabol
