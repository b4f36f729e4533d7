#include <gtest/gtest.h>

#include "core/Cp1252Text.h"
#include "core/FileEncoding.h"

using namespace trabol;

TEST(Cp1252Text, NamesTheCharactersTheFileCannotHold) {
    const struct {
        const char* text;
        std::size_t most;
        std::vector<std::string> lacking;
        bool more;
    } cases[] = {
        {"Tämä → ő 😀 ok", 5, {"→", "ő", "😀"}, false},
        // Finnish and Swedish letters, the euro and the typographic marks are kept.
        {"ÅÄÖåäö ŠšŽž € “”–…", 5, {}, false},
        {"", 5, {}, false},
        // Each once, in the order they first come; the rest only counted.
        {"→a→ő→😀✓", 2, {"→", "ő"}, true},
        {"ő→ő", 2, {"ő", "→"}, false},
        // A question mark of its own is no loss.
        {"?¿\uFFFD", 5, {"\uFFFD"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bool more = !c.more;
        EXPECT_EQ(CharactersCp1252Lacks(c.text, c.most, &more), c.lacking);
        EXPECT_EQ(more, c.more);
    }
}

namespace {

// Whether `part` is the beginning of `whole`, as lines.
bool BeginsWith(const std::vector<std::string>& whole, const std::vector<std::string>& part) {
    if (part.size() > whole.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (part[i] != whole[i] && (i + 1 < part.size() || !whole[i].starts_with(part[i]))) return false;
    return true;
}

// The beginning one character longer than `part` (or with one more line).
std::vector<std::string> OneMore(const std::vector<std::string>& whole, std::vector<std::string> part) {
    if (!part.empty() && part.back().size() < whole[part.size() - 1].size()) {
        const std::string& line = whole[part.size() - 1];
        std::size_t end = part.back().size() + 1;
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
        part.back() = line.substr(0, end);
    } else {
        part.emplace_back();
    }
    return part;
}

}  // namespace

// At every bound the lines are cut to a beginning that the file holds, and
// to the longest such beginning where the text is written plainly.
TEST(Cp1252Text, CutsLinesToTheLongestBeginningTheFileHolds) {
    const std::vector<std::vector<std::string>> texts{
        {"abc", "de"},
        {"äö€x", "", "", "y"},
        {"😀→a", "ő"},
        {"", "", ""},
        // Written as UTF-8 behind a mark: the text would read as one.
        {"ï»¿abc", "b"},
        {"ï»¿a", "ä"},
    };
    for (const auto& text : texts) {
        const std::size_t whole = EncodeLines(text).size();
        for (std::size_t limit = 0; limit <= whole + 1; ++limit) {
            SCOPED_TRACE(testing::PrintToString(text) + " in " + std::to_string(limit));
            std::vector<std::string> lines = text;
            const bool cut = CutLinesToFileSize(lines, limit);
            EXPECT_EQ(cut, limit < whole);
            EXPECT_EQ(lines == text, limit >= whole);
            EXPECT_LE(EncodeLines(lines).size(), limit);
            EXPECT_TRUE(BeginsWith(text, lines));
            if (cut && text[0].find("ï»¿") == std::string::npos) {
                EXPECT_GT(EncodeLines(OneMore(text, lines)).size(), limit);
            }
        }
    }
}

TEST(Cp1252Text, CutsByTheBytesTheFileTakes) {
    const struct {
        std::vector<std::string> lines;
        std::size_t limit;
        std::vector<std::string> cut;
    } cases[] = {
        // Line ends count two bytes, whichever way the text came.
        {std::vector<std::string>(50000), 65536, std::vector<std::string>(32768)},
        {{std::string(70000, 'x')}, 65536, {std::string(65534, 'x')}},
        // One byte for a letter of two, and for a character of four.
        {{"ääää", "😀😀😀"}, 9, {"ääää", "😀"}},
        {{"ab", "cd"}, 5, {"ab"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = c.lines;
        EXPECT_TRUE(CutLinesToFileSize(lines, c.limit));
        EXPECT_EQ(lines, c.cut);
    }
}
