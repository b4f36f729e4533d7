/*
 * Tests the text file of one scoring condition. ScoringFileLines writes it, EncodeLines and
 * DecodeLines turn it into bytes and back, ParseScoringFile checks it into a ScoringFileCondition,
 * and ApplyScoringFile stores that into a condition. The 121 lines hold 112 point lines, 16 horses
 * per leg in leg order, then the sum and product limits, the flags and the comment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScoringFileExample.h"
#include "conditions/ScoringFile.h"
#include "core/FileEncoding.h"
#include "core/LineFile.h"
#include "core/NumberText.h"

using namespace trabol;

namespace {

struct SeparatorGuard {
    // The separator is saved at construction and restored at scope end, so a test that sets ','
    // leaves the next test's number format unchanged.
    char saved = DecimalSeparator();
    ~SeparatorGuard() { SetDecimalSeparator(saved); }
};

std::vector<std::string> DefaultLines() { return ScoringFileLines(*std::make_unique<SystemData>(), 1); }

}  // namespace

TEST(ScoringFile, DefaultConditionIs121LinesOf378Bytes) {
    std::string expected;
    for (int i = 0; i < 112; ++i) expected += "0\r\n";
    // Every line ends in CRLF: 112 × 3 bytes of "0\r\n", then 5 + 3 + 17 + 5 × 3 + 2 for the rest,
    // makes 378.
    expected += "700\r\n0\r\n100000000000000\r\n0\r\n0\r\n0\r\n1\r\n1\r\n\r\n";
    const std::string bytes = EncodeLines(DefaultLines());
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), 378u);
}

TEST(ScoringFile, RoundTripPutsEveryValueBack) {
    auto d = std::make_unique<SystemData>();
    const int c = 7;
    test::BuildScoringExample(*d, c);
    std::vector<std::string> lines = ScoringFileLines(*d, c);
    ASSERT_EQ(lines.size(), 121u);
    // Leg 1 horse 16 is the 16th line and leg 2 horse 1 the 17th.
    EXPECT_EQ(lines[15], "16");
    EXPECT_EQ(lines[16], "21");

    ScoringFileCondition read;
    std::string error;
    // The comment with ä and € must survive the encode, decode and parse trip.
    ASSERT_TRUE(ParseScoringFile(DecodeLines(EncodeLines(lines)), read, error)) << error;
    auto e = std::make_unique<SystemData>();
    ApplyScoringFile(*e, c, read);
    EXPECT_EQ(e->ScoringPoints, d->ScoringPoints);
    EXPECT_EQ(e->ScoringSumMax[c], 350);
    EXPECT_EQ(e->ScoringSumMin[c], 12);
    EXPECT_EQ(e->ScoringProductMax[c], 2.5e9);
    EXPECT_EQ(e->ScoringProductMin[c], 0.5);
    EXPECT_EQ(e->ScoringSumActive[c], 1);
    EXPECT_EQ(e->ScoringSumMode[c], 0);
    EXPECT_EQ(e->ScoringComment[c], "Järjestys €");
    // ApplyScoringFile recounts the active conditions, and only the sum test is on.
    EXPECT_EQ(e->ScoringActiveCount, 1);
}

TEST(ScoringFile, BadFilesAreRefusedNamingTheLine) {
    const struct {
        int line;  // 1-based; 0 = cut the file short
        const char* text;
        const char* inError;
    } cases[] = {
        {5, "abc", "Rivi 5"},  {112, "256", "Rivi 112"}, {1, "-1", "Rivi 1"},
        {113, "", "Rivi 113"}, {115, "1e", "Rivi 115"},  {120, "1.5", "Rivi 120"},
        {0, "", "120 riviä"},
    };
    // Each case changes one line of a valid default file, and the error must name that 1-based
    // line. A point line refuses 256, though 255 is read and cut down later.
    for (const auto& k : cases) {
        std::vector<std::string> lines = DefaultLines();
        // Dropping the comment line leaves 120 lines, which is reported as a count instead of a
        // line number.
        if (k.line == 0) lines.pop_back();
        else lines[std::size_t(k.line - 1)] = k.text;
        ScoringFileCondition read;
        std::string error;
        EXPECT_FALSE(ParseScoringFile(lines, read, error)) << k.line;
        EXPECT_NE(error.find(k.inError), std::string::npos) << error;
    }
}

TEST(ScoringFile, ProductLinesReadWithEitherSeparatorAndWholeLimitsHaveNone) {
    SeparatorGuard guard;
    SetDecimalSeparator(',');
    auto d = std::make_unique<SystemData>();
    d->ScoringProductMin[1] = 2.5;
    std::vector<std::string> lines = ScoringFileLines(*d, 1);
    // Whole limits are written without a separator even when ',' is set, while 2.5 becomes "2,5".
    EXPECT_EQ(lines[114], "100000000000000");
    EXPECT_EQ(lines[115], "2,5");
    for (const char* text : {"2,5", "2.5"}) {
        // The product max line accepts ',' and '.' alike.
        lines[114] = text;
        ScoringFileCondition read;
        std::string error;
        ASSERT_TRUE(ParseScoringFile(lines, read, error)) << text;
        EXPECT_EQ(read.productMax, 2.5);
    }
}

TEST(ScoringFile, ReadValuesAreBroughtIntoTheirRanges) {
    std::vector<std::string> lines = DefaultLines();
    lines[0] = "255";
    lines[1] = "101";
    lines[2] = "100";
    lines[112] = "900";
    lines[113] = "-5";
    lines[116] = "2";  // sum active other than 1
    lines[117] = "1";
    lines[120] = std::string(45, 'x');
    // Lines past the 121st are ignored.
    for (int extra = 0; extra < 4; ++extra) lines.push_back("not part of the condition");
    ScoringFileCondition read;
    std::string error;
    ASSERT_TRUE(ParseScoringFile(lines, read, error)) << error;
    EXPECT_EQ(read.comment, std::string(40, 'x'));
    auto d = std::make_unique<SystemData>();
    // Points above 100 are cut to 100, the sum max to 700 and the sum min to 0. A sum-active value
    // of 2 becomes off, and the comment is cut to 40 characters.
    ApplyScoringFile(*d, 3, read);
    EXPECT_EQ(d->ScoringPoints[1][1][3], 100);
    EXPECT_EQ(d->ScoringPoints[1][2][3], 100);
    EXPECT_EQ(d->ScoringPoints[1][3][3], 100);
    EXPECT_EQ(d->ScoringSumMax[3], 700);
    EXPECT_EQ(d->ScoringSumMin[3], 0);
    EXPECT_EQ(d->ScoringSumActive[3], 0);
    EXPECT_EQ(d->ScoringProductActive[3], 1);
    EXPECT_EQ(d->ScoringActiveCount, 1);
}

TEST(ScoringFile, ExtensionIsForced) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/a/points.txt", "/tmp/a/points.str"},
        {"/tmp/a/points", "/tmp/a/points.str"},
        {"/tmp/a.b/points", "/tmp/a.b/points.str"},
        {"C:\\Data\\v75.str", "C:\\Data\\v75.str"},
        {"two.dots.csv", "two.dots.str"},
    };
    // The file name's last extension is replaced by .str, or .str is added. A dot in a directory
    // name is left alone.
    for (const auto& [in, out] : cases) EXPECT_EQ(ForceStrExtension(in), out);
    EXPECT_EQ(FileNameOf("/tmp/a/points.str"), "points.str");
}
