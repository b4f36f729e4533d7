#include "startlists/ExportFetch.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ListGame.h"
#include "core/NumberText.h"
#include "startlists/PageText.h"
#include "startlists/StartListBackup.h"

namespace trabol {

namespace {

constexpr int kFields = 14;
constexpr int kLineStart = 15;  // a game's lines begin alike in this many characters

std::array<PageString, kFields> SplitFields(const PageString& line) {
    std::array<PageString, kFields> f;
    std::size_t from = 0;
    int k = 0;
    while (k < kFields - 1) {
        const std::size_t sep = line.find(U';', from);
        if (sep == PageString::npos) break;
        f[std::size_t(k++)] = line.substr(from, sep - from);
        from = sep + 1;
    }
    f[kFields - 1] = line.substr(from);
    return f;
}

struct RaceCode {
    const char* code;
    const char* text;
};
constexpr RaceCode kRaceCodes[] = {{"AK", "1640m A"}, {"VK", "1640m V"}, {"AM", "2140m A"}, {"VM", "2140m V"},
                                   {"AL", "2640m A"}, {"VL", "2640m V"}, {"AS", "3140m A"}, {"VS", "3140m V"}};

}  // namespace

std::string ExportGameName(const SystemData& d) { return d.GameCode == kV75GameCode ? "V75" : "GS75"; }

ImportReport ImportStartListExport(SystemData& d, std::string_view body, const std::string& makerAddress) {
    ImportReport report;
    const std::string gameName = ExportGameName(d);
    const PageString game = ToPage(gameName);
    PageString text = ToPage(body);
    if (Pos(game, text) == 0)
        return Refused("Listorna till programmet finns inte ännu för " + gameName +
                       " eller också är något fel. Se ev. felinfo på " + makerAddress + ".");
    const StartListBackup before(d);
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            // The odds stay until a line of this export names them (a
            // scratched horse keeps its odds number); the odds copies and the
            // extra texts are the other roads' and stay as they were.
            ClearHorse(d, leg, h, kOddsFields | kOddsCopyField | kExtraTextField);
            d.SystemPercent[leg][h] = 0;
        }
    }

    // Cut the head: the game's first line begins near its first mention.
    const std::size_t c = Pos(game, text);
    if (c > 50) {
        Delete(text, 1, (long long)c - 50);
        Delete(text, 1, (long long)Pos(U"\n", text));
    }
    // The game's lines follow each other; a last piece without LF is not one.
    std::vector<PageString> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t lf = text.find(U'\n', from);
        if (lf == PageString::npos) break;
        PageString line = text.substr(from, lf - from);
        if (Pos(game, line) == 0) break;
        if (!line.empty() && line.back() == U'\r') line.pop_back();
        // A carriage return left inside would end a text line of the system
        // file that saves the label, and shift every line after it.
        std::replace(line.begin(), line.end(), U'\r', U' ');
        lines.push_back(std::move(line));
        from = lf + 1;
    }
    std::size_t end = 0;
    if (!lines.empty()) {
        const PageString head = Copy(lines[0], 1, kLineStart);
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (Copy(lines[k], 1, kLineStart) == head) end = k + 1;
    }

    Table2<flag, 8, 17> scratched{};
    for (std::size_t k = 0; k < end; ++k) {
        const auto f = SplitFields(lines[k]);
        std::int32_t leg = 0, h = 0;
        if (!PageInt(f[8], leg) || !PageInt(f[9], h)) break;
        if (leg < 1 || leg > kLegs || h < 1 || h > kHorses) continue;
        if (h == 1) d.LegHeadings[leg] = FromPage(f[5]);
        PageString number = f[9];
        if (number.size() < 2) number.insert(number.begin(), U' ');
        d.HorseLabels[leg][h] = FromPage(number + U" " + f[12]);
        d.DriverNames[leg][h] = FromPage(f[13]);
        d.HorsePresent[leg][h] = 1;
        d.OddsTexts[leg][h] = FromPage(f[10]);
        const bool out = f[10] == U"EJ";
        scratched[leg][h] = out ? 1 : 0;
        d.HorseScratched[leg][h] = out ? 1 : 0;
        std::int32_t v = 0;
        if (!out) d.HorseOdds[leg][h] = PageInt(f[10], v) ? v : 0;
        d.PercentTexts[leg][h] = FromPage(f[11]);
        d.LegPercentages[leg][h] = PageInt(f[11], v) ? v : 0;
        d.AllLegsHavePercentages = 1;
    }
    // A body that names the game but lists no horse (an error page, say)
    // must not wipe the lists the user has.
    if (!HoldsAnyHorse(d)) {
        before.RestoreTo(d);
        return Refused(kExportMissing);
    }
    if (!lines.empty()) {
        const auto f = SplitFields(lines[0]);
        // The export writes its day year-month-day; any other text, or a
        // date that is no day of the calendar, gives the list no day.
        const std::string date = FromPage(f[0]);
        d.StartListDate = IsYearMonthDayDate(date) && IsDayOfTheCalendar(date) ? date : std::string();
        d.StartListTrack = FromPage(f[2]);
        d.StartListFetchedAt = FromPage(f[4]);
    } else {
        d.StartListDate.clear();
        d.StartListTrack.clear();
        d.StartListFetchedAt.clear();
    }
    d.AllLegsHavePercentages = 1;
    d.PercentagesExist = 1;
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            d.LegPercentages[leg][h] = PercentValue(d.PercentTexts[leg][h]);
            d.HorseScratched[leg][h] = scratched[leg][h];
        }
    }
    d.StartListEverImported = 1;
    // The bet file of the list is for its track and day, also after the
    // system is saved and loaded again.
    d.TrackName = d.StartListTrack;
    SetListRaceDate(d, DayMonthOfDate(d.StartListDate));
    d.StartListsExist = 1;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (const RaceCode& rc : kRaceCodes)
            if (d.LegHeadings[leg] == rc.code) d.RaceInfoLines[leg][1] = rc.text;
    d.BoardReloadPending = 1;
    d.ListSource = StartListSource::Other;
    NumberNewList(d);
    // The list is of the game the fetch asked for.
    d.GameKind = GameKindOfCode(d.GameCode);
    return report;
}

ImportCaptions ExportCaptions(const SystemData& d, const std::string& makerAddress) {
    ImportCaptions c;
    c.main = "Trabol T7  " + d.VersionText + std::string(10, ' ') + d.StartListGame + " " + d.StartListTrack + " " +
             d.StartListDate + std::string(10, ' ') + makerAddress;
    c.board = "Startlistor, streck och odds hämtade " + d.StartListFetchedAt + std::string(4, ' ') + d.StartListGame +
              " " + d.StartListTrack + " " + d.StartListDate;
    c.graph = "Startlistor och procent hämtade " + d.StartListFetchedAt + std::string(4, ' ') + d.StartListGame +
              "  " + d.StartListTrack + "  " + d.StartListDate;
    return c;
}

}  // namespace trabol
