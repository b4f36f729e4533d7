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
        // A letter written with its mark is held composed; a mark on a
        // letter that has no composed form, or one of several, is not.
        {"Ha\u0308st a\u030A E\u0301 z\u030C \u212Bngstro\u0308m", 5, {}, false},
        {"q\u0301 a\u0308\u0301 a\u0301", 5, {"\u0301", "\u0308"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bool more = !c.more;
        EXPECT_EQ(CharactersCp1252Lacks(c.text, c.most, &more), c.lacking);
        EXPECT_EQ(more, c.more);
    }
}

// Text written decomposed (as some programs write it) keeps its letters
// whole: a letter and its mark become the one letter Windows-1252 holds.
TEST(Cp1252Text, ComposesLettersWrittenWithTheirMarks) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"Ha\u0308st", "H\xE4st"},
        {"A\u030Ao\u0308 O\u0308a\u030A", "\xC5\xF6 \xD6\xE5"},
        {"e\u0301 E\u0300 n\u0303 c\u0327 y\u0308 Y\u0308", "\xE9 \xC8 \xF1 \xE7 \xFF \x9F"},
        {"S\u030Cs\u030CZ\u030Cz\u030C", "\x8A\x9A\x8E\x9E"},
        // Signs that stand for a letter; a tone mark that stands for an accent.
        {"\u212B \u212A a\u0341", "\xC5 K \xE1"},
        // No composed form: each mark is lost on its own.
        {"q\u0301 a\u0308\u0301 \u0308a", "q? a?? ?a"},
        {"a\u0308", "\xE4"},
        {"a\u0308x", "\xE4x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8ToCp1252(c.text), c.written);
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
        part.back() = line.substr(0, part.back().size() + Cp1252UnitLength(line, part.back().size()));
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
        // Letters written with their marks are never parted from them.
        {"Ha\u0308st", "o\u0308a\u030A"},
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
        // One byte for a letter and its mark.
        {{"Ha\u0308a\u0308"}, 4, {"Ha\u0308"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = c.lines;
        EXPECT_TRUE(CutLinesToFileSize(lines, c.limit));
        EXPECT_EQ(lines, c.cut);
    }
}
