#include "core/LineStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/FileEncoding.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "rewrite_in_place.h"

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

// Reads the file with a loader, `piece` bytes a step.
std::vector<std::string> Load(const std::string& path, std::size_t limit, std::size_t longestLine, std::size_t piece,
                              bool& cut) {
    LineFileLoader loader;
    EXPECT_TRUE(loader.Open(path, limit, longestLine, piece));
    LineStore store;
    for (int steps = 0; !loader.Done() && steps < 1000000; ++steps) EXPECT_TRUE(loader.Step(store));
    EXPECT_TRUE(loader.Done());
    cut = loader.Cut();
    return store.Lines();
}

// Each file, read a piece at a time, gives the lines (and the cut) that
// reading it whole gives, whatever the limit, the longest line and the piece.
void ExpectReadInPiecesAsWhole(const std::string& path, const std::vector<std::string>& files,
                               const std::vector<std::size_t>& limits, const std::vector<std::size_t>& longest,
                               const std::vector<std::size_t>& pieces) {
    for (const std::string& bytes : files) {
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        for (std::size_t limit : limits)
            for (std::size_t longestLine : longest) {
                std::vector<std::string> whole;
                bool wholeCut = false;
                ASSERT_TRUE(ReadTextLinesUpTo(path, limit, whole, wholeCut, longestLine));
                if (whole == std::vector<std::string>{""}) whole.clear();
                for (std::size_t piece : pieces) {
                    SCOPED_TRACE(testing::Message() << "file " << testing::PrintToString(bytes.substr(0, 40)) << " of "
                                                    << bytes.size() << " limit " << limit << " longest " << longestLine
                                                    << " piece " << piece);
                    bool cut = false;
                    EXPECT_EQ(Load(path, limit, longestLine, piece, cut), whole);
                    EXPECT_EQ(cut, wholeCut);
                }
            }
    }
}

// Lines across the blocks the store is made of, and a line larger than one
// block, read back as added; the longest line is found.
TEST_F(LineStoreTest, HoldsEveryLineAsAdded) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200000; ++i) lines.push_back("Kup. " + std::to_string(i) + std::string(i % 41, 'x'));
    lines.push_back(std::string(5 << 20, 'y'));
    lines.push_back("");
    lines.push_back("Lähtö 1");
    lines.push_back(std::string(200, 'a'));
    lines.push_back(std::string(20000, 'b'));
    lines.push_back(std::string(3 << 20, 'c'));
    LineStore store;
    for (const std::string& line : lines) store.Add(line);
    EXPECT_EQ(store.Lines(), lines);
    EXPECT_EQ(store.Longest(), 200000u);
    EXPECT_LT(store.Held(), std::size_t(20) << 20);
    // By number: in turn, out of turn, and each as soon as it is added.
    for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(store.Line(i), lines[i]) << i;
    for (std::size_t i = lines.size() - 1; i > 0; i -= std::min<std::size_t>(i, 997)) ASSERT_EQ(store.Line(i), lines[i]) << i;
    for (int i = 0; i < 70000; ++i) {
        ASSERT_EQ(store.Line(store.Count() - 1), i ? std::to_string(i - 1) : lines.back());
        store.Add(std::to_string(i));
        ASSERT_EQ(store.Line(store.Count() - 1), std::to_string(i)) << i;
    }
    store.Clear();
    EXPECT_TRUE(store.Empty());
    store.Add("");
    EXPECT_TRUE(store.Empty());
}

// A store of small blocks holds in little room the lines a store of the
// usual blocks holds: lines across blocks and longer than one, read by
// number out of turn, joined, encoded for a file, kept by a snapshot, and
// filled anew after a clear.
TEST_F(LineStoreTest, SmallBlocksHoldTheSameLines) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back(i % 7 == 0 ? "" : "L\xC3\xA4ht\xC3\xB6 " + std::to_string(i) + std::string(std::size_t(i % 13), 'x'));
    lines.push_back(std::string(100, 'y'));
    lines.push_back("\xE2\x82\xAC");
    LineStore usual;
    for (const std::string& line : lines) usual.Add(line);
    const LineStore::Span span{5, 3, 290, 4};
    std::string usualJoined(usual.JoinedSize(span), '?');
    usual.Join(span, usualJoined.data());
    for (const std::size_t blockSize : {std::size_t(1), std::size_t(5), std::size_t(64)}) {
        SCOPED_TRACE(blockSize);
        LineStore store(blockSize);
        for (const std::string& line : lines) store.Add(line);
        EXPECT_EQ(store.Lines(), lines);
        for (std::size_t i = lines.size(); i-- > 0;) ASSERT_EQ(store.Line((i * 37) % lines.size()), lines[(i * 37) % lines.size()]) << i;
        EXPECT_EQ(store.Longest(), usual.Longest());
        std::string joined(store.JoinedSize(span), '?');
        store.Join(span, joined.data());
        EXPECT_EQ(joined, usualJoined);
        // Room for each line in its UTF-8 length and its line end.
        std::size_t room = 0;
        for (const std::string& l : lines) room += l.size() + 2;
        std::string encoded(room, '\0');
        std::size_t line = 0;
        encoded.resize(store.EncodeForFile(line, encoded.data(), encoded.size()));
        EXPECT_EQ(line, lines.size());
        EXPECT_EQ(encoded, EncodeLines(lines));
        EXPECT_LT(store.Held(), usual.Held() / 8);
        const std::shared_ptr<const LineStore> snapshot = store.Snapshot();
        store.Clear();
        store.Add("uusi");
        store.Add("rivi");
        EXPECT_EQ(store.Lines(), (std::vector<std::string>{"uusi", "rivi"}));
        EXPECT_LT(store.Held(), usual.Held() / 8);
        EXPECT_EQ(snapshot->Lines(), lines);
    }
}

// Read a piece at a time, whatever the pieces' length, a file gives the
// lines (and the cut) that reading it whole gives: line ends split between
// pieces, every kind of line end, the limit, a line too long, a byte-order
// mark.
TEST_F(LineStoreTest, ReadInPiecesAsReadWhole) {
    const std::vector<std::string> files = {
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
        // UTF-16 both ways: a pair of surrogates, a high one alone, at the
        // end and before another character, an odd length, no zero byte.
        std::string("\xFF\xFE" "a\0\x3D\xD8\x00\xDE\r\0\n\0\xE4\0\r\0\r\0\n\0", 20),
        std::string("\xFE\xFF" "\0a\xD8\x3D\xDE\x00\0\r\0\n\x20\xAC", 14),
        std::string("\xFF\xFE" "a\0\x3D\xD8" "b\0\x3D\xD8", 10),
        std::string("\xFF\xFE" "a\0b\0c", 7),
        "\xFF\xFE\r\n\r\n",
        "\xFF\xFE" "abcdefghijklmnop" "\xE4\x3D\xD8",
        // A zero byte only in the split character a limit of 7 drops.
        std::string("\xFF\xFE" "AB\0\xD8" "CD", 8),
        // A zero byte only after a line too long still makes it UTF-16.
        std::string("\xFF\xFE" "abcdefghijklmnop\r\0\n\0", 22),
        // UTF-8 with characters of two, three and four bytes.
        "\xEF\xBB\xBF" "a\xC3\xA4\r\n\xE2\x82\xAC\xF0\x9F\x98\x80\nb\xE2\x82\xAC",
        "\xEF\xBB\xBF" "abc\r\n\xE2\x82",
    };
    ExpectReadInPiecesAsWhole(Path("t.txt"), files, {std::size_t(1) << 30, 7, 12}, {SIZE_MAX, 6}, {1, 2, 3, 5, 1 << 20});
    LineFileLoader loader;
    EXPECT_FALSE(loader.Open(Path("puuttuu.txt"), SIZE_MAX, SIZE_MAX));
}

// The lines in UTF-16 (little or big end first) behind a byte-order mark,
// each ended with CR LF.
std::string Utf16File(const std::vector<std::string>& lines, bool littleEnd) {
    std::string out = littleEnd ? "\xFF\xFE" : "\xFE\xFF";
    const auto unit = [&](char32_t u) {
        const char low = char(u & 0xFF), high = char(u >> 8);
        out += littleEnd ? low : high;
        out += littleEnd ? high : low;
    };
    for (const std::string& line : lines) {
        for (std::size_t i = 0; i < line.size();) {
            const unsigned char b = line[i];
            const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
            char32_t c = extra ? b & (0x3F >> extra) : b;
            for (int k = 1; k <= extra; ++k) c = (c << 6) | (line[i + k] & 0x3F);
            i += extra + 1;
            if (c >= 0x10000) {
                unit(0xD800 + ((c - 0x10000) >> 10));
                unit(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                unit(c);
            }
        }
        unit('\r');
        unit('\n');
    }
    return out;
}

// A file in UTF-16 or UTF-8 behind a byte-order mark is read a piece at a
// time like any other (not whole in the first step), and ends as the lines
// that reading it whole gives; UTF-16 shows its first lines at once.
TEST_F(LineStoreTest, AFileWithAByteOrderMarkIsReadInPieces) {
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i) lines.push_back("L\xC3\xA4ht\xC3\xB6 " + std::to_string(i) + " \xE2\x82\xAC \xF0\x9F\x98\x80 ok");
    std::string utf8 = "\xEF\xBB\xBF";
    for (const std::string& line : lines) utf8 += line + "\r\n";
    const struct {
        const char* what;
        std::string bytes;
        bool shownAtOnce;
    } files[] = {
        {"UTF-16 LE", Utf16File(lines, true), true},
        {"UTF-16 BE", Utf16File(lines, false), true},
        {"UTF-8", utf8, false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        ASSERT_TRUE(WriteFileBytes(Path("t.txt"), f.bytes));
        LineFileLoader loader;
        // An odd piece splits characters, pairs of surrogates and line ends.
        ASSERT_TRUE(loader.Open(Path("t.txt"), SIZE_MAX, SIZE_MAX, 4099));
        LineStore store;
        ASSERT_TRUE(loader.Step(store));
        EXPECT_FALSE(loader.Done());
        EXPECT_LT(store.Count(), lines.size());
        if (f.shownAtOnce) {
            EXPECT_GT(store.Count(), 10u);
        }
        while (!loader.Done()) ASSERT_TRUE(loader.Step(store));
        EXPECT_EQ(store.Lines(), lines);
        EXPECT_FALSE(loader.Cut());
    }
}

// Whether a byte-order mark holds is judged on all that a whole read takes
// in: beyond a line too long, but not beyond the megabyte in which such a
// line made the reading stop; a read cut at the limit first drops a split
// character.  Read in pieces, a file gives what reading it whole gives.
TEST_F(LineStoreTest, AMarkIsJudgedOnWhatAWholeReadTakesIn) {
    const std::size_t mb = std::size_t(1) << 20;
    // Short lines of half a megabyte exactly.
    std::string shortLines;
    while (shortLines.size() < mb / 2 - 40) shortLines += "rivi " + std::to_string(shortLines.size()) + "\r\n";
    shortLines += std::string(mb / 2 - shortLines.size() - 2, 'x') + "\r\n";
    std::string utf16Text;  // no zero byte
    while (utf16Text.size() < mb + mb / 4) utf16Text += "\xE4\x41\x0D\x0A";
    std::string pairs;  // surrogate pairs, no line end
    while (pairs.size() < mb + mb / 4) pairs += "\x3D\xD8\x00\xDE";
    const std::vector<std::string> files = {
        // A bad byte after a long line that ends within the same megabyte.
        "\xEF\xBB\xBF" "alku\r\n" + std::string(70000, 'x') + "\r\n" + shortLines + shortLines + "\xE4\r\n",
        // A bad byte after a long line that goes on past the first megabyte.
        "\xEF\xBB\xBF" "alku\r\n" + std::string(mb + 10, 'x') + "\r\n\xE4\r\n",
        // The limits fall before, inside and after a character of three bytes.
        "\xEF\xBB\xBF" + shortLines + shortLines + std::string(1000, 'y') + "\xE2\x82\xAC\r\n" + shortLines,
        // The limits fall before, inside and after a surrogate pair.
        std::string("\xFF\xFE" "a\0", 4) + pairs,
        // A zero byte at the end only, after an even or an odd length.
        std::string("\xFF\xFE") + utf16Text + std::string("\0\0", 2),
        std::string("\xFF\xFE") + utf16Text + std::string("\0\0\0", 3),
        std::string("\xFE\xFF") + utf16Text,
    };
    ExpectReadInPiecesAsWhole(Path("t.txt"), files, {SIZE_MAX, mb + 1003, mb + 1004, mb + 1005}, {SIZE_MAX, 64 * 1024},
                              {256 * 1024, 4099});
}

// A read cut by the limit drops the one character the cut splits, and no
// more: a high surrogate before it, followed in the file by another high
// one, is U+FFFD, as at the file's own end.  The file is read in pieces that
// reach the cut before the decoding starts, and in pieces that do not.
TEST_F(LineStoreTest, ACutDropsOnlyTheCharacterItSplits) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string bytes;
        std::size_t limit;
        std::vector<std::string> lines;
    } cases[] = {
        {std::string("\xFE\xFF\xBB\xBF\xDB\xDB\xA4\x99\x99\x00\xCD\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\x0A", 21), 17,
         {"\xEB\xAE\xBF" + fffd + "\xEA\x92\x99\xE9\xA4\x80\xEC\xB7\x9B" + fffd}},
        {std::string("\xFF\xFE" "a\0\x3D\xD8\x3D\xD8\x3D\xD8\r\0", 12), 9, {"a" + fffd}},
        {std::string("\xFF\xFE" "a\0\x3D\xD8\x3D\xD8\x3D\xD8\r\0", 12), 10, {"a" + fffd + fffd}},
        // No mark: nothing is split.
        {"\x10\xFE\xFF" "abcdefghijklmn\xE4\r\n", 17, {"\x10\xC3\xBE\xC3\xBF" "abcdefghijklmn"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileBytes(Path("t.txt"), c.bytes));
        std::vector<std::string> whole;
        bool wholeCut = false;
        ASSERT_TRUE(ReadTextLinesUpTo(Path("t.txt"), c.limit, whole, wholeCut));
        EXPECT_EQ(whole, c.lines);
        EXPECT_TRUE(wholeCut);
        for (std::size_t piece : {std::size_t(6), std::size_t(1) << 20}) {
            SCOPED_TRACE(testing::Message() << "limit " << c.limit << " piece " << piece);
            bool cut = false;
            EXPECT_EQ(Load(Path("t.txt"), c.limit, SIZE_MAX, piece, cut), c.lines);
            EXPECT_TRUE(cut);
        }
    }
}

// A file cut, emptied and written again, written over in place (its
// modification time put back too) or grown while it is read ends the
// reading as changed (the lines are only what was read); a new file renamed
// over its name is no change of the file opened, which is read to its end.
// In Windows-1252, in UTF-8 behind a mark (looked through first) and in
// UTF-16.
TEST_F(LineStoreTest, AFileThatChangesWhileReadIsReadOnlyInPart) {
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i) lines.push_back("L\xC3\xA4ht\xC3\xB6 " + std::to_string(i) + " \xE2\x82\xAC ok");
    std::string cp1252, utf8 = "\xEF\xBB\xBF";
    for (const std::string& line : lines) {
        cp1252 += Utf8ToCp1252(line) + "\r\n";
        utf8 += line + "\r\n";
    }
    const std::string path = Path("t.txt");
    const auto append = [&](const std::string& bytes) {
        std::FILE* f = std::fopen(path.c_str(), "ab");
        ASSERT_TRUE(f);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    const struct {
        const char* what;
        std::function<void(const std::string& bytes)> change;
        bool changed;
    } changes[] = {
        {"cut short", [&](const std::string&) { fs::resize_file(path, 1000); }, true},
        {"emptied and written again",
         [&](const std::string& bytes) {
             fs::resize_file(path, 0);
             append(bytes + bytes);
         },
         true},
        {"written over in place",
         [&](const std::string& bytes) {
             std::FILE* f = std::fopen(path.c_str(), "r+b");
             ASSERT_TRUE(f);
             const std::string other(bytes.size() - 4, 'x');
             std::fseek(f, 4, SEEK_SET);
             std::fwrite(other.data(), 1, other.size(), f);
             std::fclose(f);
             // A write within the clock's tick of the open keeps its time.
             const struct timespec times[2] = {{0, UTIME_OMIT}, {946684800, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         },
         true},
        {"written over in place, its times put back (cp -p, touch -r)",
         [&](const std::string&) { test::WriteOverKeepingTimes(path); }, true},
        {"grown at its end", [&](const std::string&) { append("lis\xE4\xE4\r\n"); }, true},
        {"a new file renamed over it",
         [&](const std::string&) {
             ASSERT_TRUE(WriteFileBytes(Path("uusi.txt"), "uusi\r\n"));
             fs::rename(Path("uusi.txt"), path);
         },
         false},
    };
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {{"Windows-1252", cp1252}, {"UTF-8", utf8}, {"UTF-16", Utf16File(lines, true)}};
    for (const auto& f : files)
        for (const auto& c : changes) {
            SCOPED_TRACE(testing::Message() << f.what << ", " << c.what);
            ASSERT_TRUE(WriteFileBytes(path, f.bytes));
            LineFileLoader loader;
            ASSERT_TRUE(loader.Open(path, SIZE_MAX, SIZE_MAX, 4099));
            LineStore store;
            ASSERT_TRUE(loader.Step(store));
            ASSERT_FALSE(loader.Done());
            c.change(f.bytes);
            for (int steps = 0; !loader.Done() && steps < 100000; ++steps) ASSERT_TRUE(loader.Step(store));
            ASSERT_TRUE(loader.Done());
            EXPECT_EQ(loader.Changed(), c.changed);
            EXPECT_FALSE(loader.Cut());
            if (!c.changed) {
                EXPECT_EQ(store.Lines(), lines);
            }
        }
}

// Short lines take the store about what they take in a file, whatever
// their length: no more than twice a file with one-byte line ends.
TEST_F(LineStoreTest, ShortLinesTakeLittleMemory) {
    for (const std::string line : {"", "x"}) {
        SCOPED_TRACE(line);
        LineStore store;
        store.Add(line);
        const std::size_t first = store.Held();
        const std::size_t n = 4000000;
        for (std::size_t i = 1; i < n; ++i) store.Add(line);
        EXPECT_LE(double(store.Held() - first) / double(n), 2.0 * double(line.size() + 1));
        EXPECT_EQ(store.Count(), n);
        EXPECT_EQ(store.Line(n - 1), line);
        EXPECT_EQ(store.Line(n / 2 + 7), line);
    }
}

// A snapshot keeps the lines it was taken with, whatever the store does
// next: more lines, or cleared and filled anew.
TEST_F(LineStoreTest, ASnapshotKeepsItsLines) {
    LineStore store;
    std::vector<std::string> lines;
    for (int i = 0; i < 100000; ++i) {
        lines.push_back("Kup. " + std::to_string(i) + std::string(i % 300, '.'));
        store.Add(lines.back());
    }
    const std::shared_ptr<const LineStore> snapshot = store.Snapshot();
    for (int i = 0; i < 100000; ++i) store.Add("lis\xC3\xA4\xC3\xA4 " + std::to_string(i));
    EXPECT_EQ(store.Count(), 200000u);
    EXPECT_EQ(store.Line(100000), "lis\xC3\xA4\xC3\xA4 0");
    EXPECT_EQ(snapshot->Lines(), lines);
    store.Clear();
    store.Add("uusi");
    EXPECT_EQ(snapshot->Lines(), lines);
    EXPECT_EQ(store.Lines(), std::vector<std::string>{"uusi"});
}

// A span of the lines joins as the text between its two ends, a span that
// runs past the text as far as the text goes, and an empty one as nothing.
TEST_F(LineStoreTest, ASpanJoinsAsTheTextBetweenItsEnds) {
    const std::vector<std::string> lines = {"ab", "", "cd\xC3\xA9", "x", ""};
    LineStore store;
    std::string whole;
    std::vector<std::pair<LineStore::Span, std::size_t>> ends;  // every place, and where it lies in the text
    for (std::size_t i = 0; i < lines.size(); ++i) {
        store.Add(lines[i]);
        if (i) whole += '\n';
        for (std::size_t b = 0; b <= lines[i].size(); ++b) ends.push_back({{i, b, i, b}, whole.size() + b});
        whole += lines[i];
    }
    const auto joined = [&](LineStore::Span span) {
        std::string out(store.JoinedSize(span), '?');
        store.Join(span, out.data());
        return out;
    };
    EXPECT_EQ(joined(store.Whole()), whole);
    for (const auto& [a, from] : ends)
        for (const auto& [b, to] : ends) {
            if (to < from) continue;
            EXPECT_EQ(joined({a.from, a.fromByte, b.to, b.toByte}), whole.substr(from, to - from))
                << a.from << ":" << a.fromByte << " .. " << b.to << ":" << b.toByte;
        }
    EXPECT_EQ(joined({2, 1, 99, 99}), whole.substr(whole.find("cd") + 1));
    EXPECT_EQ(joined({3, 0, 1, 0}), "");
    EXPECT_EQ(joined({9, 0, 9, 1}), "");
    EXPECT_EQ(LineStore().JoinedSize(LineStore().Whole()), 0u);
}

// The held lines are saved byte for byte as the lines writer saves them,
// also over several pieces and with a first line that looks like a mark
// (one empty line is no text, as in a memo).
TEST_F(LineStoreTest, SavesAsTheLinesWriter) {
    std::vector<std::string> many;
    for (int i = 0; i < 100000; ++i) many.push_back("Lähtö " + std::to_string(i) + ":  1 2 3   Var. 16, 15 € ‚ ☺");
    // Whole groups of empty lines among others, and a line longer than a
    // piece of the save.
    std::vector<std::string> empties(1000);
    for (std::size_t i = 0; i < empties.size(); i += 97) empties[i] = "ö";
    const std::vector<std::string> longLine = {"a", std::string(5 << 20, 'x') + "ä", "", "b"};
    const std::vector<std::vector<std::string>> cases = {
        {}, {""}, {"", ""}, {"Lähtö 1", "", "x"}, {"ï»¿merkki"}, {"ÿþ", ""}, many, empties, longLine,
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

// The bytes of a file, a piece of any room at a time: as many lines as fit
// (each taking its UTF-8 length and the line end, the most its Windows-1252
// can take), none when the next one does not.
TEST_F(LineStoreTest, EncodesForAFileInPiecesOfAnyRoom) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back(i % 3 == 0 ? "" : std::string(std::size_t(i % 11), 'a') + "€ä☺");
    lines.insert(lines.begin() + 100, 130, "");
    LineStore store;
    for (const std::string& line : lines) store.Add(line);
    const std::string whole = EncodeLines(lines);
    for (const std::size_t room : {std::size_t(2), std::size_t(7), std::size_t(64), std::size_t(129), whole.size() * 2}) {
        SCOPED_TRACE(room);
        std::string joined, piece(room, '\0');
        std::size_t line = 0;
        for (int pieces = 0; line < store.Count() && pieces < 10000; ++pieces) {
            const std::size_t before = line, n = store.EncodeForFile(line, piece.data(), room);
            std::string expected;
            std::size_t taken = 0;
            for (; line < store.Count() && line == before; ++line) {
                // Only a line longer than the room stops it.
                EXPECT_GT(lines[line].size() + 2, room);
                joined += Utf8ToCp1252(lines[line]) + "\r\n";
            }
            if (n == 0) continue;
            for (std::size_t i = before; i < line; ++i) {
                expected += Utf8ToCp1252(lines[i]) + "\r\n";
                taken += lines[i].size() + 2;
            }
            EXPECT_EQ(std::string(piece.data(), n), expected);
            if (line < store.Count()) {
                EXPECT_GT(taken + lines[line].size() + 2, room) << "line " << line << " would have fitted";
            }
            joined.append(piece.data(), n);
        }
        EXPECT_EQ(joined, whole);
    }
}

// A text whose first characters look like a byte-order mark is streamed to
// the same bytes WriteTextLines writes: plain Windows-1252 where the rest
// does not agree with the mark, UTF-8 behind a real mark where it does, also
// when what decides it lies megabytes on.
TEST_F(LineStoreTest, SavesATextBeginningLikeAMarkAsTheLinesWriter) {
    const std::string zero(1, '\0');
    std::vector<std::string> report;
    for (int i = 0; i < 60000; ++i) report.push_back("Lähtö " + std::to_string(i) + ":  1 2 3 4 5 6 7   Var. 16, 15");
    // The report between two lines, the last one lengthened to make the
    // bytes after a two-byte mark even.
    const auto with = [&](std::string first, std::string last) {
        std::vector<std::string> lines = report;
        lines.front() = std::move(first);
        lines.back() = std::move(last);
        std::size_t bytes = 0;
        for (const std::string& line : lines) bytes += Utf8ToCp1252(line).size() + 2;
        if (bytes % 2 != 0) lines.back() += "z";
        return lines;
    };
    const auto ascii = [](std::string first, std::string last) {
        std::vector<std::string> lines(60000, "Lahto 1:  1 2 3 4 5 6 7   Var. 16, 15");
        lines.front() = std::move(first);
        lines.back() = std::move(last);
        return lines;
    };
    const struct {
        const char* what;
        std::vector<std::string> lines;
        bool marked;  // read back behind a mark, so written as UTF-8
    } cases[] = {
        {"ÿþ, no zero byte", {"ÿþ Lähtö 1", "€ ‚ ☺", "x"}, false},
        {"ÿþ, a zero byte, even", {"ÿþa" + zero, "cd"}, true},
        {"ÿþ, a zero byte, odd", {"ÿþa" + zero + "b", "cd"}, true},  // read as UTF-16 cut short
        {"þÿ, a zero byte, even", {"þÿ" + zero + "a", "€x"}, true},
        {"ï»¿, the rest valid UTF-8", {"ï»¿Ã¤", "b"}, true},
        {"ï»¿, the rest not UTF-8", {"ï»¿ä", "b"}, false},
        {"ÿþ and megabytes, no zero byte", with("ÿþ", "loppu"), false},
        {"ÿþ and megabytes, a zero byte at the end", with("ÿþ", "x" + zero + "y"), true},
        {"ï»¿ and megabytes of Windows-1252", with("ï»¿", "loppu"), false},
        {"ï»¿ and megabytes of ASCII, Ã¤ at the end", ascii("ï»¿", "Ã¤"), true},
        {"ï»¿ and megabytes of ASCII, ä at the end", ascii("ï»¿", "ä"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineStore store;
        for (const std::string& line : c.lines) store.Add(line);
        ASSERT_TRUE(WriteTextLines(Path("a.txt"), c.lines));
        ASSERT_TRUE(WriteLineStore(Path("b.txt"), store));
        std::string a, b;
        ASSERT_TRUE(ReadFileBytes(Path("a.txt"), a));
        ASSERT_TRUE(ReadFileBytes(Path("b.txt"), b));
        // A real mark and then the first character, "ÿ", "þ" or "ï", in UTF-8.
        EXPECT_EQ(a.starts_with("\xEF\xBB\xBF\xC3"), c.marked);
        EXPECT_TRUE(a == b) << a.size() << " bytes against " << b.size();
    }
}

}  // namespace
}  // namespace trabol
