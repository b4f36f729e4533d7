/*
 * Turns the paper print settings and the notes settings into lists of text lines and back, one
 * value per line. Each flag is written as its word, or the word with "ej" in front. On reading, a
 * flag is true only on an exact match, so any other text reads as false. Both readers go through
 * the lines in file order and return false at the first missing or unreadable line, keeping what
 * was already set.
 */
#include "output/PaperSettings.h"

#include <algorithm>

#include "core/NumberText.h"
#include "output/FontSize.h"

namespace trabol {
namespace {

std::string Word(bool on, const char* word) { return on ? std::string(word) : "ej" + std::string(word); }

// The four style words, in the order both files write them.
void AddStyleWords(std::vector<std::string>& lines, const PrintFont& f) {
    lines.push_back(Word(f.bold, "Fet"));
    lines.push_back(Word(f.italic, "Kursiv"));
    lines.push_back(Word(f.underline, "Understruken"));
    lines.push_back(Word(f.strikeOut, "Genomstruken"));
}

const char* SpacingWord(LineSpacing s) {
    switch (s) {
        case LineSpacing::ExtraLarge: return "extrastort";
        case LineSpacing::Large: return "stort";
        case LineSpacing::Small: return "litet";
        // None is also written as "normalt".
        default: return "normalt";
    }
}

}  // namespace

std::vector<std::string> PaperSettingsLines(const PaperFileSettings& s, bool portrait) {
    // Order: the six block words, four margins, the spacing word, the font name, the rounded font
    // size, the orientation, then the four style words, which makes 18 lines.
    std::vector<std::string> lines{Word(s.rank, "Rank"),       Word(s.chances, "Chanser"),
                                   Word(s.winners, "Vinnare"), Word(s.conditions, "Villkor"),
                                   Word(s.coupons, "Avskrifter"), Word(s.ownText, "EgenText")};
    for (int mm : s.marginsMm) lines.push_back(std::to_string(mm));
    lines.push_back(SpacingWord(s.spacing));
    lines.push_back(s.font.name);
    lines.push_back(std::to_string(RoundHalfEven(s.font.size)));
    lines.push_back(portrait ? "Portrait" : "Landscape");
    AddStyleWords(lines, s.font);
    return lines;
}

bool ReadPaperSettings(const std::vector<std::string>& lines, PaperFileSettings& s) {
    auto has = [&](std::size_t i) { return i < lines.size(); };
    // Line i sets flag i; any text other than the exact word, such as "ejRank", turns the flag
    // off.
    bool* boxes[6] = {&s.rank, &s.chances, &s.winners, &s.conditions, &s.coupons, &s.ownText};
    const char* words[6] = {"Rank", "Chanser", "Vinnare", "Villkor", "Avskrifter", "EgenText"};
    for (std::size_t i = 0; i < 6; ++i) {
        if (!has(i)) return false;
        *boxes[i] = lines[i] == words[i];
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (!has(6 + i)) return false;
        std::int32_t mm = 0;
        // A margin that fails to parse becomes 0; for example, "1200" reads as 999 and "-5" as 0.
        if (!ParseInt32(lines[6 + i], mm)) mm = 0;
        s.marginsMm[i] = std::clamp(mm, 0, 999);
    }
    if (!has(10)) return false;
    const std::string& sp = lines[10];
    // An unknown spacing word leaves the spacing as it was, and reading goes on.
    if (sp == "extrastort") s.spacing = LineSpacing::ExtraLarge;
    else if (sp == "stort") s.spacing = LineSpacing::Large;
    else if (sp == "normalt") s.spacing = LineSpacing::Normal;
    else if (sp == "litet") s.spacing = LineSpacing::Small;
    if (!has(11)) return false;
    s.font.name = lines[11];
    if (!has(12) || !ReadFontSize(lines[12], s.font.size)) return false;
    // Line 13 holds the orientation when saved; the window does not restore it.
    if (!has(14)) return false;
    s.font.bold = lines[14] == "Fet";
    // The other three styles are cleared first, so a file that stops after the bold line leaves
    // them off.
    s.font.italic = s.font.underline = s.font.strikeOut = false;
    if (!has(15)) return false;
    s.font.italic = lines[15] == "Kursiv";
    if (!has(16)) return false;
    s.font.underline = lines[16] == "Understruken";
    if (!has(17)) return false;
    s.font.strikeOut = lines[17] == "Genomstruken";
    return true;
}

std::vector<std::string> NoteSettingsLines(const PrintFont& font, int memoWidth) {
    // Seven lines: name, rounded size, the four style words and the memo width.
    std::vector<std::string> lines{font.name, std::to_string(RoundHalfEven(font.size))};
    AddStyleWords(lines, font);
    lines.push_back(std::to_string(memoWidth));
    return lines;
}

bool ReadNoteSettings(const std::vector<std::string>& lines, PrintFont& font, int& width) {
    if (lines.size() < 1) return false;
    font.name = lines[0];
    if (lines.size() < 2 || !ReadFontSize(lines[1], font.size)) return false;
    // All four styles are cleared once the size has been read, before the style lines are checked.
    font.bold = font.italic = font.underline = font.strikeOut = false;
    if (lines.size() < 3) return false;
    font.bold = lines[2] == "Fet";
    if (lines.size() < 4) return false;
    font.italic = lines[3] == "Kursiv";
    if (lines.size() < 5) return false;
    font.underline = lines[4] == "Understruken";
    if (lines.size() < 6) return false;
    font.strikeOut = lines[5] == "Genomstruken";
    std::int32_t w = 0;
    // The width must be a whole number of at least 1; otherwise width keeps its value.
    if (lines.size() < 7 || !ParseInt32(lines[6], w) || w < 1) return false;
    width = w;
    return true;
}

}  // namespace trabol
