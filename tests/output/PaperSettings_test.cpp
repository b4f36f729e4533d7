/*
 * Tests the line formats of the paper settings and note settings files. Writing turns a settings
 * structure into a fixed list of lines, and reading parses such lines back into a structure the
 * caller passes in, field by field in file order. Reading stops at the first missing line or a
 * font size that is not a number, returning false and leaving the later fields as they were. Word
 * lines must match exactly, margins are clamped to 0-999, and font sizes to 1-512.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/PaperSettings.h"

using namespace trabol;

namespace {

// Non-default values, including margins at 0 and 999, so a round trip can show each field read
// back.
PaperFileSettings Sample() {
    PaperFileSettings s;
    s.rank = false;
    s.chances = true;
    s.winners = false;
    s.conditions = true;
    s.coupons = false;
    s.ownText = true;
    s.marginsMm = {12, 0, 25, 999};
    s.spacing = LineSpacing::ExtraLarge;
    s.font.name = "Courier New";
    s.font.size = 11;
    s.font.bold = true;
    s.font.strikeOut = true;
    return s;
}

}  // namespace

TEST(PaperSettings, WritesEighteenLinesAndReadsThemBack) {
    const PaperFileSettings s = Sample();
    // Eighteen lines: six block words, four margins, spacing, font name, size, one line that reads
    // "Landscape" here, and four style words.
    const std::vector<std::string> lines = PaperSettingsLines(s, false);
    const std::vector<std::string> expected = {"ejRank",  "Chanser", "ejVinnare",   "Villkor", "ejAvskrifter",
                                               "EgenText", "12",     "0",           "25",      "999",
                                               "extrastort", "Courier New", "11", "Landscape", "Fet",
                                               "ejKursiv", "ejUnderstruken", "Genomstruken"};
    EXPECT_EQ(lines, expected);
    PaperFileSettings back;
    EXPECT_TRUE(ReadPaperSettings(lines, back));
    EXPECT_EQ(back.rank, s.rank);
    EXPECT_EQ(back.winners, s.winners);
    EXPECT_EQ(back.coupons, s.coupons);
    EXPECT_EQ(back.marginsMm, s.marginsMm);
    EXPECT_EQ(back.spacing, s.spacing);
    EXPECT_EQ(back.font, s.font);
}

TEST(PaperSettings, ReadingStopsAtTheFirstMissingLineOrBadSize) {
    const std::vector<std::string> full = PaperSettingsLines(Sample(), true);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool margins, spacing, fontName, fontSize, style;
    };
    // Ten lines reach the margins but not spacing; fifteen reach the bold word but still fail for
    // the missing style lines.
    std::vector<std::string> ten(full.begin(), full.begin() + 10);
    std::vector<std::string> badSize = full;
    badSize[12] = "iso";
    std::vector<std::string> fifteen(full.begin(), full.begin() + 15);
    const Case cases[] = {
        {"ten lines", ten, true, false, false, false, false},
        {"size no number", badSize, true, true, true, false, false},
        {"style lines cut", fifteen, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Fields each case leaves unread must still equal this start state.
        PaperFileSettings s;  // start state
        const PaperFileSettings start = s;
        EXPECT_FALSE(ReadPaperSettings(c.lines, s)) << c.what;
        EXPECT_FALSE(s.rank) << c.what;  // the boxes are always read
        EXPECT_EQ(s.marginsMm == start.marginsMm, !c.margins) << c.what;
        EXPECT_EQ(s.spacing == start.spacing, !c.spacing) << c.what;
        EXPECT_EQ(s.font.name == "Courier New", c.fontName) << c.what;
        EXPECT_EQ(s.font.size == 11, c.fontSize) << c.what;
        EXPECT_EQ(s.font.bold, c.style) << c.what;
    }
}

TEST(PaperSettings, WordsMustMatchExactlyAndMarginsAreGuarded) {
    // Lines from a default structure, then single lines are altered to show how each is read.
    std::vector<std::string> lines = PaperSettingsLines(PaperFileSettings{}, true);
    lines[0] = "rank";         // lower case: unticked
    lines[6] = "kymmenen";     // no number: 0
    lines[7] = "1500";         // beyond the field: 999
    lines[8] = "-4";           // below the field: 0
    lines[10] = "jättisuuri";  // unknown: selection unchanged
    lines[14] = "fet";
    PaperFileSettings s;
    s.marginsMm = {5, 5, 5, 5};
    s.spacing = LineSpacing::Small;
    EXPECT_TRUE(ReadPaperSettings(lines, s));
    EXPECT_FALSE(s.rank);
    // Non-numbers read as 0, values above the field as 999, below it as 0; the fourth margin comes
    // from the default lines.
    EXPECT_EQ(s.marginsMm, (std::array<int, 4>{0, 999, 0, 0}));
    // An unknown spacing word leaves the previous selection, and lower-case "fet" is not the bold
    // word.
    EXPECT_EQ(s.spacing, LineSpacing::Small);
    EXPECT_FALSE(s.font.bold);
}

TEST(NoteSettings, SevenLinesRoundTrip) {
    PrintFont f;
    f.name = "Times New Roman";
    f.size = 14;
    f.italic = true;
    f.underline = true;
    const std::vector<std::string> lines = NoteSettingsLines(f, 417);
    // Name, size, four style words and the width, in that order.
    EXPECT_EQ(lines, (std::vector<std::string>{"Times New Roman", "14", "ejFet", "Kursiv", "Understruken",
                                               "ejGenomstruken", "417"}));
    PrintFont back;
    // Preset to true so the read has to clear it.
    back.bold = true;
    int width = 0;
    EXPECT_TRUE(ReadNoteSettings(lines, back, width));
    EXPECT_EQ(back, f);
    EXPECT_EQ(width, 417);
}

TEST(NoteSettings, ABadSizeLineKeepsTheNameAndLeavesStyleAndWidth) {
    PrintFont f;
    f.name = "Arial";
    f.size = 8;
    f.bold = true;
    int width = 285;
    EXPECT_FALSE(ReadNoteSettings({"Verdana", "kaksitoista", "ejFet", "ejKursiv", "ejUnderstruken",
                                   "ejGenomstruken", "500"},
                                  f, width));
    EXPECT_EQ(f.name, "Verdana");
    // The size line fails, so reading stops there: the name is already taken, size, style and
    // width keep their values.
    EXPECT_EQ(f.size, 8);  // the window then sets 10 points
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(width, 285);
}

// A size beyond what the font dialog takes would overflow the print's pixel
// arithmetic: both settings files bring it down to the dialog's largest.
TEST(NoteSettings, FontSizesAboveTheDialogsLargestAreBroughtDown) {
    // Every size above 512, up to the largest int, reads as 512 in both files.
    for (auto [text, size] : {std::pair{"2147483647", 512.0}, {"513", 512.0}, {"512", 512.0}, {"8", 8.0}}) {
        std::vector<std::string> paper = PaperSettingsLines(PaperFileSettings{}, true);
        paper[12] = text;
        PaperFileSettings s;
        EXPECT_TRUE(ReadPaperSettings(paper, s)) << text;
        EXPECT_EQ(s.font.size, size) << text;
        std::vector<std::string> notes = NoteSettingsLines(PrintFont{}, 285);
        notes[1] = text;
        PrintFont f;
        int width = 0;
        EXPECT_TRUE(ReadNoteSettings(notes, f, width)) << text;
        EXPECT_EQ(f.size, size) << text;
    }
}

// One rule for a font size in every settings file: a size below one point
// reads as one, and the rest of the file is read on.
TEST(NoteSettings, ASizeBelowOnePointReadsAsOne) {
    // Zero and negatives down to the smallest int read as 1 point.
    for (const char* text : {"0", "-3", "-2147483648"}) {
        std::vector<std::string> paper = PaperSettingsLines(PaperFileSettings{}, true);
        paper[12] = text;
        // A line after the size is set to show reading goes on past the clamped size.
        paper[17] = "Genomstruken";
        PaperFileSettings s;
        EXPECT_TRUE(ReadPaperSettings(paper, s)) << text;
        EXPECT_EQ(s.font.size, 1) << text;
        EXPECT_TRUE(s.font.strikeOut) << text;
        std::vector<std::string> notes = NoteSettingsLines(PrintFont{}, 285);
        notes[1] = text;
        PrintFont f;
        int width = 0;
        EXPECT_TRUE(ReadNoteSettings(notes, f, width)) << text;
        EXPECT_EQ(f.size, 1) << text;
        EXPECT_EQ(width, 285) << text;
    }
}
