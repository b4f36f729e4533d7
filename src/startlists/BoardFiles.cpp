#include "startlists/BoardFiles.h"

#include "conditions/ScoringFile.h"
#include "core/NumberText.h"

namespace trabol {

BoardColumnSettings ParseBoardColumnSettings(const std::vector<std::string>& lines) {
    BoardColumnSettings s;
    auto line = [&lines](std::size_t n, const char* keyword) -> std::optional<bool> {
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
            const int n = kHorses * (leg - 1) + h;
            if (!ParseInt32(lines[std::size_t(n - 1)], read.points[leg][h])) {
                error = "Rivi " + std::to_string(n) + ": '" + QuotedField(lines[std::size_t(n - 1)]) +
                        "' ei ole kokonaisluku.";
                return false;
            }
        }
    }
    read.comment = lines[std::size_t(kScoringFileLines - 1)];
    out = std::move(read);
    return true;
}

void ClearStartLists(SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        d.HorsePresent[leg][16] = 0;
        for (int h = 1; h <= 15; ++h) {
            d.HorsePresent[leg][h] = 0;
            d.HorseLabels[leg][h].clear();
            d.DriverNames[leg][h].clear();
            d.OddsTexts[leg][h] = "0";
            d.OddsTextCopies[leg][h].clear();
            d.HorseOdds[leg][h] = 0;
            d.PercentTexts[leg][h].clear();
            d.LegPercentages[leg][h] = 0;
            d.HorseScratched[leg][h] = 0;
        }
        d.LegHeadings[leg].clear();
    }
    d.AllLegsHavePercentages = 0;
    d.StartListsExist = 0;
    d.TrackName.clear();
}

}  // namespace trabol
