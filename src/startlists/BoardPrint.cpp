/*
 * Lays out and prints the board's start lists and builds their csv lines. PlaceColumns measures
 * each column's x once in the print font. BoardPage turns line numbers into y positions and draws
 * headings, labels and right-aligned values. PrintBoard walks the legs and starts a new page
 * whenever the next leg block would not fit. Rows follow HorseDisplaySlot, the order that
 * SnapshotBoardOrder last copied there.
 */
#include "startlists/BoardPrint.h"

#include "core/LineFile.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace trabol {

namespace {

constexpr int kMinimumLines = 25;
constexpr int kFirstLegLine = 3;  // below the two header lines and a blank

struct BoardColumnsAt {
    int numberRight = 0, label = 0, points = 0, percent = 0, scaled = 0, odds = 0;
};

// Each value column starts after the previous one by that column's header plus two spaces, and
// only when the previous column is on, so switched-off columns take no room. Labels start after
// the width of "15 ", and the first value column starts three spaces after the widest label of any
// leg.
BoardColumnsAt PlaceColumns(const PrintSurface& p, const SystemData& d, const BoardColumns& on, int left) {
    BoardColumnsAt at;
    int widestNumber = 0, widestLabel = 0;
    for (int h = 1; h <= kHorses; ++h) widestNumber = std::max(widestNumber, p.TextWidth(std::to_string(h)));
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) widestLabel = std::max(widestLabel, p.TextWidth(d.HorseLabels[leg][h]));
    at.numberRight = left + widestNumber;
    at.label = left + p.TextWidth("15 ");
    at.points = at.label + widestLabel + p.TextWidth("   ");
    at.percent = at.points + (on.points ? p.TextWidth("Po\xC3\xA4ng  ") : 0);
    at.scaled = at.percent + (on.percent ? p.TextWidth("Streck  ") : 0);
    at.odds = at.scaled + (on.scaled ? p.TextWidth("Str100  ") : 0);
    return at;
}

class BoardPage {
public:
    BoardPage(PrintSurface& p, const SystemData& d, const PrintFont& font, int top, int left, int step)
        : p_(p), d_(d), font_(font), top_(top), left_(left), step_(step) {}

    int Y(int line) const { return top_ + line * step_; }

    void Header() {
        p_.TextOut(left_, Y(0), d_.StartListTrack);
        p_.TextOut(left_, Y(1), d_.StartListFetchedAt);
    }

    // The leg's race-information line, its first ten characters in bold.
    void LegHeading(int line, const std::string& info) {
        // The rest of the text starts right after the bold part's width, from the character where
        // the cut text ends.
        const std::string bold = CutText(info, 10);
        PrintFont heavy = font_;
        heavy.bold = true;
        p_.SetFont(heavy);
        p_.TextOut(left_, Y(line), bold);
        const int width = p_.TextWidth(bold);
        p_.SetFont(font_);
        p_.TextOut(left_ + width, Y(line), info.substr(bold.size()));
    }

    // A number right-aligned on the right edge of a column's header.
    void UnderHeader(int line, int x, const char* header, const std::string& text) {
        // The text ends where the header ends, at x plus the header's width.
        p_.TextOut(x + p_.TextWidth(header) - p_.TextWidth(text), Y(line), text);
    }

    void TextAt(int line, int x, const std::string& text) { p_.TextOut(x, Y(line), text); }
    int Width(const std::string& text) const { return p_.TextWidth(text); }
    void StrikeOut(bool on) {
        PrintFont f = font_;
        // The font's own strike-out is kept, so StrikeOut(false) returns to the plain font.
        f.strikeOut = f.strikeOut || on;
        p_.SetFont(f);
    }

private:
    PrintSurface& p_;
    const SystemData& d_;
    const PrintFont& font_;
    int top_, left_, step_;
};

const char* const kPointsHeader = "Po\xC3\xA4ng";

}  // namespace

int ScaledPercent(std::int64_t percent, std::int64_t legSum) {
    // For example, 12 of a leg sum of 80 gives 15. 1 of 300 gives 0.33, which rounds to 0 and is
    // raised to 1. A leg with no percentages counts its sum as 100.
    const std::int64_t sum = legSum == 0 ? 100 : legSum;
    // Held within the int range: percentages of a damaged import may be huge
    // or of either sign.
    const double ratio = std::clamp(double(percent) * 100.0 / double(sum), -1e9, 1e9);
    const int scaled = RoundHalfEven(ratio);
    return scaled == 0 ? 1 : scaled;
}

BoardPrintResult PrintBoard(PrintSurface& printer, const SystemData& d, const BoardColumns& columns,
                            const PrintFont& font) {
    const PageMetrics m = ReadPageMetrics(printer);
    // The line pitch follows the font the lists are printed in.
    const double lineHeight = m.LineHeight(font.size);
    // The pitch is a sixth above the line height: 48 gives 56. The page holds as many whole lines
    // as fit between the 10 mm margins, counted with the unrounded pitch.
    const double pitch = lineHeight + lineHeight / 6;
    const int step = RoundHalfEven(pitch);
    const int top = m.MmToPxV(10), left = m.MmToPxH(10);
    const int linesPerPage = pitch > 0 ? int(std::trunc((m.height - 2 * top) / pitch)) : 0;

    // The font is set first so that PlaceColumns measures in it. Both refusals come before
    // BeginDoc, so no print job is started.
    printer.SetFont(font);
    if (d.StartListEverImported == 0) return BoardPrintResult::NothingImported;
    if (linesPerPage < kMinimumLines) return BoardPrintResult::NoRoom;
    const BoardColumnsAt at = PlaceColumns(printer, d, columns, left);
    if (!printer.BeginDoc("L\xC3\xA4ht\xC3\xB6listat")) return BoardPrintResult::NotStarted;

    BoardPage page(printer, d, font, top, left, step);
    page.Header();
    int line = kFirstLegLine;
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::int64_t legSum = 0;
        int present = 0;
        for (int h = 1; h <= kHorses; ++h) legSum += d.LegPercentages[leg][h];
        // Only start numbers 1..15 count toward the fit, while the leg sum takes all 16.
        for (int h = 1; h <= 15; ++h) present += d.HorsePresent[leg][h] == 1;
        // A leg block is never split over two pages.
        if (line + present + 2 > linesPerPage) {
            printer.NewPage();
            page.Header();
            line = kFirstLegLine;
        }

        page.LegHeading(line, d.RaceInfoLines[leg][1]);
        if (columns.points) page.TextAt(line, at.points, kPointsHeader);
        if (columns.percent) page.TextAt(line, at.percent, "Streck");
        if (columns.scaled) page.TextAt(line, at.scaled, "Str100");
        if (columns.odds) page.TextAt(line, at.odds, "Odds");
        ++line;

        for (int slot = 1; slot <= kHorses; ++slot) {
            int h = 1;
            while (h <= kHorses && d.HorseDisplaySlot[leg][h] != slot) ++h;
            if (h > kHorses || d.HorsePresent[leg][h] != 1) continue;
            page.StrikeOut(d.HorseScratched[leg][h] == 1);
            const std::string number = std::to_string(h);
            page.TextAt(line, at.numberRight - page.Width(number), number);
            page.TextAt(line, at.label, d.HorseLabels[leg][h]);
            const int percent = d.LegPercentages[leg][h];
            if (columns.points) page.UnderHeader(line, at.points, kPointsHeader, std::to_string(d.HorsePoints[leg][h]));
            if (columns.percent) page.UnderHeader(line, at.percent, "Streck", std::to_string(percent) + " %");
            if (columns.scaled)
                page.UnderHeader(line, at.scaled, "Str100", std::to_string(ScaledPercent(percent, legSum)) + " %");
            if (columns.odds) page.UnderHeader(line, at.odds, "Odds", std::to_string(d.HorseOdds[leg][h]));
            page.StrikeOut(false);
            ++line;
        }
        ++line;  // one empty line between legs
    }
    printer.EndDoc();
    return BoardPrintResult::Printed;
}

std::vector<std::string> BoardCsvLines(const SystemData& d) {
    // Every field between double quotes, a quote inside it doubled, the
    // fields separated by commas: a spreadsheet reads back the very texts.
    auto join = [](std::initializer_list<std::string> fields) {
        std::string line;
        for (const std::string& f : fields) {
            if (!line.empty()) line += ',';
            line += '"';
            for (const char c : f) {
                // A quote is doubled, so a"b is written as "a""b".
                if (c == '"') line += '"';
                line += c;
            }
            line += '"';
        }
        return line;
    };
    std::vector<std::string> lines;
    lines.push_back(join({"", d.StartListTrack}));
    lines.push_back(join({"", "H\xC3\xA4mtad " + d.StartListFetchedAt}));
    for (int leg = 1; leg <= kLegs; ++leg) {
        const std::string heading = CutText(d.RaceInfoLines[leg][1], 10);
        // Only the first leg's heading line carries the column names. Each leg ends with a line
        // holding one empty quoted field.
        if (leg == 1) lines.push_back(join({"", heading, "Streck", "Odds", kPointsHeader, "Strukna"}));
        else lines.push_back(join({"", heading}));
        for (int j = 1; j <= 15; ++j) {
            if (d.HorsePresent[leg][j] != 1) continue;
            lines.push_back(join({std::to_string(j), d.HorseLabels[leg][j], std::to_string(d.LegPercentages[leg][j]),
                                  std::to_string(d.HorseOdds[leg][j]), std::to_string(d.HorsePoints[leg][j]),
                                  d.HorseScratched[leg][j] == 1 ? std::to_string(j) : std::string()}));
        }
        lines.push_back(join({""}));
    }
    return lines;
}

std::string ForceCsvExtension(const std::string& path) { return ForceExtension(path, ".csv"); }

}  // namespace trabol
