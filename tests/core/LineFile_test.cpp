#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/LineFile.h"

using namespace trabol;

TEST(LineFile, WritesWindows1252WithCrLfAfterEveryLine) {
    EXPECT_EQ(EncodeLines({"Trabol 7", "0,15 €", "äö", ""}), std::string("Trabol 7\r\n0,15 \x80\r\n\xE4\xF6\r\n\r\n"));
    EXPECT_EQ(EncodeLines({"漢"}), "?\r\n");
    // Bytes without a character in Windows-1252 survive a read and a write.
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    EXPECT_EQ(EncodeLines(DecodeLines(undefined)), undefined + "\r\n");
    // Lines the program wrote read back as written, whatever they begin with.
    for (std::vector<std::string> lines : {std::vector<std::string>{"ÿþ", ""}, {"ï»¿ä"}, {"þÿ"},
                                           {"ÿþ", std::string("\0\0", 2)}, {"ï»¿Ã¤"}})
        EXPECT_EQ(DecodeLines(EncodeLines(lines)), lines);
}

TEST(LineFile, ReadsAnyLineEndAndHonoursABom) {
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\x80 \xE4", {"€ ä"}},
        {"\xEF\xBB\xBF\xC3\xA4x\r\n", {"äx"}},
        {std::string("\xFF\xFE" "a\0\r\0\n\0", 8), {"a"}},
        {"", {}},
        // Windows-1252 text that merely begins like a byte-order mark.
        {"\xFF\xFE\r\n\r\n", {"ÿþ", ""}},
        {"\xFE\xFF" "ab\r\n", {"þÿab"}},
        {"\xEF\xBB\xBF\xE4\r\n", {"ï»¿ä"}},
        {"\xEF\xBB\xBF\xEF\xBF\xBD\n", {"\uFFFD"}},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeLines(c.bytes), c.lines) << c.bytes;
}

TEST(LineFile, RoundTripThroughAFile) {
    auto path = (std::filesystem::temp_directory_path() / "trabol_linefile_test.txt").string();
    std::vector<std::string> lines = {"Sist ZQ", "Ääkköset €", ""};
    ASSERT_TRUE(WriteTextLines(path, lines));
    std::vector<std::string> back;
    ASSERT_TRUE(ReadTextLines(path, back));
    EXPECT_EQ(back, lines);
    std::remove(path.c_str());
    std::vector<std::string> untouched = {"x"};
    EXPECT_FALSE(ReadTextLines(path, untouched));
    EXPECT_EQ(untouched, std::vector<std::string>{"x"});
}

// A Windows-1252 file whose first line begins "ÿþ" is no UTF-16 file: it
// reads as its own two lines and writes back byte for byte.
TEST(LineFile, FileThatBeginsLikeAByteOrderMark) {
    const std::string fixture = std::string(TRABOL_FIXTURES) + "/text_begins_like_utf16_mark.txt";
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(fixture, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"ÿþ", ""}));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(fixture, bytes));
    EXPECT_EQ(EncodeLines(lines), bytes);
}

TEST(LineFile, NumbersInText) {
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
