#include "core/LineStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/LineFile.h"

namespace trabol {
namespace {

namespace fs = std::filesystem;

class LineStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("trabol_linestore_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

// Lines across the blocks the store is made of, and a line larger than one
// block, read back as added; the longest line is found.
TEST_F(LineStoreTest, HoldsEveryLineAsAdded) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200000; ++i) lines.push_back("Kup. " + std::to_string(i) + std::string(i % 41, 'x'));
    lines.push_back(std::string(5 << 20, 'y'));
    lines.push_back("");
    lines.push_back("Lähtö 1");
    LineStore store;
    for (const std::string& line : lines) store.Add(line);
    EXPECT_EQ(store.Lines(), lines);
    EXPECT_EQ(store.Longest(), 200000u);
    EXPECT_LT(store.Held(), std::size_t(20) << 20);
    store.Clear();
    EXPECT_TRUE(store.Empty());
    store.Add("");
    EXPECT_TRUE(store.Empty());
}

// Read a piece at a time, whatever the pieces' length, a file gives the
// lines (and the cut) that reading it whole gives: line ends split between
// pieces, every kind of line end, the limit, a line too long, a byte-order
// mark.
TEST_F(LineStoreTest, ReadInPiecesAsReadWhole) {
    const std::string files[] = {
        "",
        "a\r\nb\rc\nd",
        "\r\n\r\n\r\n",
        "yksi\r",
        "\r\r\n\n\r",
        "L\xE4ht\xF6 1: \x80 \x81\r\nkaksi\r\n",
        "\xEF\xBB\xBFL\xC3\xA4ht\xC3\xB6\r\n\xE2\x82\xAC\r\n",
        "\xEF\xBB\xBF\xE4 not UTF-8\r\n",
        std::string("\xFF\xFE" "a\0\r\0\n\0b\0", 10),
        "lyhyt\r\nhyvin pitk\xE4 rivi\r\nloppu\r\n",
    };
    const std::size_t limits[] = {std::size_t(1) << 30, 7, 12};
    const std::size_t longest[] = {SIZE_MAX, 6};
    const std::size_t pieces[] = {1, 2, 3, 5, 1 << 20};
    for (const std::string& bytes : files) {
        ASSERT_TRUE(WriteFileBytes(Path("t.txt"), bytes));
        for (std::size_t limit : limits)
            for (std::size_t longestLine : longest) {
                std::vector<std::string> whole;
                bool wholeCut = false;
                ASSERT_TRUE(ReadTextLinesUpTo(Path("t.txt"), limit, whole, wholeCut, longestLine));
                if (whole == std::vector<std::string>{""}) whole.clear();
                for (std::size_t piece : pieces) {
                    SCOPED_TRACE(testing::Message() << "file " << testing::PrintToString(bytes) << " limit " << limit
                                                    << " longest " << longestLine << " piece " << piece);
                    LineFileLoader loader;
                    ASSERT_TRUE(loader.Open(Path("t.txt"), limit, longestLine, piece));
                    LineStore store;
                    for (int steps = 0; !loader.Done() && steps < 1000; ++steps) ASSERT_TRUE(loader.Step(store));
                    ASSERT_TRUE(loader.Done());
                    EXPECT_EQ(store.Lines(), whole);
                    EXPECT_EQ(loader.Cut(), wholeCut);
                }
            }
    }
    LineFileLoader loader;
    EXPECT_FALSE(loader.Open(Path("puuttuu.txt"), SIZE_MAX, SIZE_MAX));
}

// The held lines are saved byte for byte as the lines writer saves them,
// also over several pieces and with a first line that looks like a mark
// (one empty line is no text, as in a memo).
TEST_F(LineStoreTest, SavesAsTheLinesWriter) {
    std::vector<std::string> many;
    for (int i = 0; i < 100000; ++i) many.push_back("Lähtö " + std::to_string(i) + ":  1 2 3   Var. 16, 15 € ‚ ☺");
    const std::vector<std::vector<std::string>> cases = {
        {}, {""}, {"", ""}, {"Lähtö 1", "", "x"}, {"ï»¿merkki"}, {"ÿþ", ""}, many,
    };
    for (const auto& lines : cases) {
        SCOPED_TRACE(lines.size());
        LineStore store;
        for (const std::string& line : lines) store.Add(line);
        ASSERT_TRUE(WriteTextLines(Path("a.txt"), store.Lines()));
        ASSERT_TRUE(WriteLineStore(Path("b.txt"), store));
        std::string a, b;
        ASSERT_TRUE(ReadFileBytes(Path("a.txt"), a));
        ASSERT_TRUE(ReadFileBytes(Path("b.txt"), b));
        EXPECT_EQ(a, b);
    }
    // A folder that does not exist: no file, and false.
    LineStore store;
    store.Add("x");
    EXPECT_FALSE(WriteLineStore(Path("ei/b.txt"), store));
}

}  // namespace
}  // namespace trabol
