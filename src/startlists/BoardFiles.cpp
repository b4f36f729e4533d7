#include "startlists/BoardFiles.h"

#include "conditions/ScoringFile.h"
#include "core/NumberText.h"
#include "startlists/OperatorPage.h"

namespace trabol {

BoardColumnSettings ParseBoardColumnSettings(const std::vector<std::string>& lines) {
    BoardColumnSettings s;
    auto line = [&lines](std::size_t n, const char* keyword) -> std::optional<bool> {
        // If the file is too short to reach line n, that setting stays unset rather than false. A
        // line that is present counts as true only when it matches the keyword exactly.
        if (lines.size() < n) return std::nullopt;
        return lines[n - 1] == keyword;
    };
    s.odds = line(2, "Odds");
    s.streck = line(3, "Streck");
    s.str100 = line(4, "Str100");
    s.startnr = line(5, "Startnr");
    return s;
}

bool ParseBoardPoints(const std::vector<std::string>& lines, BoardPoints& out, std::string& error) {
    if (lines.size() < std::size_t(kScoringFileLines)) {
        error = "Tiedostossa on vain " + std::to_string(lines.size()) + " riviä.";
        return false;
    }
    BoardPoints read;
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            // Lines run leg by leg, kHorses to a leg. For example, leg 2, horse 1 is line kHorses
            // + 1.
            const int n = kHorses * (leg - 1) + h;
            if (!ParseInt32(lines[std::size_t(n - 1)], read.points[leg][h])) {
                error = "Rivi " + std::to_string(n) + ": '" + QuotedField(lines[std::size_t(n - 1)]) +
                        "' ei ole kokonaisluku.";
                return false;
            }
        }
    }
    // The comment is taken from line kScoringFileLines, after all the points.
    read.comment = lines[std::size_t(kScoringFileLines - 1)];
    // Points are parsed into a local copy and reach out only once every line has parsed, so a
    // failure leaves out unchanged and only sets error.
    out = std::move(read);
    return true;
}

void ClearStartLists(SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= 15; ++h) {
            // "Ta bort" leaves the extra texts (they go with the teletext
            // lists, which it does not clear) and shows the odds as "0".
            ClearHorse(d, leg, h, kExtraTextField);
            // Each cleared odds text is set to "0" rather than left empty.
            d.OddsTexts[leg][h] = "0";
        }
        // Start number 16 keeps its texts and numbers; it only counts as absent.
        d.HorsePresent[leg][16] = 0;
        d.LegHeadings[leg].clear();
    }
    // Clearing the percentages flag keeps Button1Click of the payout window from drawing public
    // bars until new lists are read.
    d.AllLegsHavePercentages = 0;
    d.StartListsExist = 0;
    d.TrackName.clear();
}

}  // namespace trabol
