// The settings of the paper print of a system as the file "ninst.pap" keeps
// them, and the notes settings of "inst1.mmo".
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/PrintSurface.h"

namespace trabol {

// Extra space between printed lines: a share of the line height.
enum class LineSpacing { ExtraLarge, Large, Normal, Small, None };

// What "ninst.pap" carries.
struct PaperFileSettings {
    // "Rankkaus", "Voittomahd.", "Voittaja", "Ehdot ABCD", "Kupongit", "Oma teksti"
    bool rank = true, chances = true, winners = true, conditions = true, coupons = true, ownText = true;
    // top, bottom, left, right in whole millimetres, 0..999
    std::array<int, 4> marginsMm{0, 0, 0, 0};
    LineSpacing spacing = LineSpacing::Normal;
    PrintFont font;
};

constexpr const char* kPaperSettingsFile = "ninst.pap";

// The 18 lines of the file; `portrait` is the printer's orientation when saved.
std::vector<std::string> PaperSettingsLines(const PaperFileSettings& s, bool portrait);

// Reads the lines into `s` from the top.  A missing line or a font size that
// is no number ends the reading there: what was read stays, the rest keeps
// its value.  A margin that is no number reads as 0; one outside 0..999 is
// brought into that range, the font size as ReadFontSize reads it.
// True when every line was read.
bool ReadPaperSettings(const std::vector<std::string>& lines, PaperFileSettings& s);

// The notes settings file: font and memo width.
constexpr const char* kNoteSettingsFile = "inst1.mmo";
constexpr const char* kNoteTextFile = "inst2.mmo";
// The most the notes hold, as bytes of the file: what the memo takes, what
// "Tallenna" writes and what "Avaa" reads, so that saved notes come back
// whole.  The word-wrapped memo lays a paragraph out in a time that grows
// with the square of its length: a single line of 64 KiB takes most of a
// second, one of 256 KiB over ten.  64 KiB is some thirty printed pages.
constexpr std::size_t kNoteFileLimit = 64 * 1024;

std::vector<std::string> NoteSettingsLines(const PrintFont& font, int memoWidth);

// Applies the seven lines in order to `font` and `width`; the first line that
// is missing or no whole number stops it and returns false, keeping what the
// lines before it set.  The font size reads as ReadFontSize reads it.
bool ReadNoteSettings(const std::vector<std::string>& lines, PrintFont& font, int& width);

}  // namespace trabol
