#include "startlists/PastedToto.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ListGame.h"
#include "reduction/ReduceRules.h"
#include "startlists/PageText.h"
#include "startlists/YlePages.h"

namespace trabol {

namespace {

constexpr int kMarkerSearchLines = 11;
constexpr int kPastedHorses = 15;

// The copied lines from the marker line on (line 0 is the marker line);
// empty when the marker is not within the first 11 lines.
PageLines FromMarker(std::string_view copiedText, const PageString& marker) {
    PageLines lines = SplitPageLines(ToPage(copiedText));
    for (int k = 0; k < kMarkerSearchLines && k < (int)lines.size(); ++k) {
        if (Pos(marker, lines[std::size_t(k)]) > 0) {
            lines.erase(lines.begin(), lines.begin() + k);
            return lines;
        }
    }
    return {};
}

// The start number 1..15 that a text names with its two characters from
// `from`, right-aligned (" 1" .. " 9", "10" .. "15"); 0 for none.
int NamedStartNumber(const PageString& s, long long from) {
    const PageString two = Copy(s, from, 2);
    if (two.size() != 2 || !IsDecimalDigit(two[1])) return 0;
    int n = 0;
    if (two[0] == U' ') n = int(two[1] - U'0');
    else if (IsDecimalDigit(two[0])) n = int(two[0] - U'0') * 10 + int(two[1] - U'0');
    if (two[0] == U'0' || n < 1 || n > kPastedHorses) return 0;
    return n;
}

// Whether a text is decimal digits, one at least.
bool AllDigits(const PageString& s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDecimalDigit); }

// Whether a word of a heading says that a clock time follows: "klo" or
// "kello", or the Swedish "kl", in any case and with or without the point of
// an abbreviation ("klo 18.05", "klo. 18.05", "kl. 18.05").
bool SaysClockTime(std::u32string_view word) {
    if (word.ends_with(U'.')) word.remove_suffix(1);
    auto is = [word](std::u32string_view lower) {
        if (word.size() != lower.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if ((word[k] >= U'A' && word[k] <= U'Z' ? word[k] - U'A' + U'a' : word[k]) != lower[k]) return false;
        return true;
    };
    return is(U"klo") || is(U"kello") || is(U"kl");
}

// The day a page's heading names, as day "." month: the first word written
// day "." month "." (a year may follow: "14.12.", "14.12.2024", "14.12.26")
// that is a day of the calendar, else the first such word without the last
// point ("14.12"); empty when the heading names none.  Any word may hold the
// day, as any page writes it: a track "St. Michel" or a clock time is no
// day, and Finnish writes a time with a point too ("klo 18.05").  Read word
// by word, once: a heading of any length is read in time of its length.
std::string HeadingDay(const PageString& marker) {
    const std::u32string_view heading(marker);
    auto blank = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; };
    std::string loose;
    bool clockTime = false;  // the word before said a time follows
    for (std::size_t i = 0; i < heading.size();) {
        if (blank(heading[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < heading.size() && !blank(heading[i])) ++i;
        std::u32string_view word = heading.substr(start, i - start);
        word.remove_prefix(std::min(word.size(), word.find_first_not_of(U'(')));
        while (!word.empty() && (word.back() == U',' || word.back() == U')')) word.remove_suffix(1);
        if (std::exchange(clockTime, SaysClockTime(word))) continue;
        const std::size_t first = word.find(U'.');
        const std::size_t second = first == PageString::npos ? first : word.find(U'.', first + 1);
        const PageString day(word.substr(0, first));
        const PageString month = first == PageString::npos ? PageString() : PageString(word.substr(first + 1, second - first - 1));
        PageString year = second == PageString::npos ? PageString() : PageString(word.substr(second + 1));
        if (!year.empty() && year.back() == U'.') year.pop_back();
        if (day.size() > 2 || month.size() > 2 || !AllDigits(day) || !AllDigits(month)) continue;
        if (!year.empty() && (!AllDigits(year) || (year.size() != 2 && year.size() != 4))) continue;
        const std::string dayMonth = FromPage(day) + "." + FromPage(month);
        if (ListCaptionDate({}, FromPage(month), FromPage(day)).empty()) continue;
        if (second != PageString::npos) return dayMonth;
        if (loose.empty()) loose = dayMonth;
    }
    return loose;
}

// What a page does to the set held.
enum class SetStart { NotPasted, Joins, BeginsAnotherDay };

// Before a page writes: whether it joins the set held (also a set begun in
// place of another source's list), begins the set of another day, or is not
// pasted.  The first Toto 75 page after a list of another source (an
// operator's page, the export, a system loaded with one) clears that list
// whole, with its headings, track and date: a page fills only what it names,
// and what it does not name would otherwise stand beside it from another
// race day.  A page whose heading names another day than the set held would
// throw that set away: `askAnotherDay` is asked first, and its no leaves the
// set as it was and the page unpasted.  A heading whose day cannot be read
// joins the set held.
SetStart BeginTotoSet(SystemData& d, const PageString& marker, const AskAnotherDaysSet& askAnotherDay) {
    const std::string heldDay = RaceDayMonth(d.StartListDate), pageDay = RaceDayMonth(HeadingDay(marker));
    const bool anotherDay = d.ListSource == StartListSource::Toto75 && !heldDay.empty() && !pageDay.empty() &&
                            heldDay != pageDay;
    if (anotherDay && askAnotherDay && !askAnotherDay(heldDay, pageDay)) return SetStart::NotPasted;
    if (d.ListSource == StartListSource::Other || anotherDay) {
        for (int leg = 1; leg <= kLegs; ++leg) {
            for (int h = 1; h <= kHorses; ++h) ClearHorse(d, leg, h);
            for (std::string& line : d.RaceInfoLines[leg]) line.clear();
            d.LegHeadings[leg].clear();
        }
        for (std::string* s : {&d.StartListTrack, &d.TrackName, &d.StartListDate, &d.StartListFetchedAt, &d.TurnoverText})
            s->clear();
        d.StartListsExist = 0;
        d.PercentagesExist = 0;
        d.AllLegsHavePercentages = 0;
        d.StartListGame = std::string(kTotoGame);
        d.BoardReloadPending = 1;
    }
    // A set of its own: nothing typed for another list, nor its race date,
    // goes with it until its pages name its day.
    if (d.ListSource != StartListSource::Toto75 || anotherDay) {
        SetListRaceDate(d, std::string());
        NumberNewList(d);
    }
    d.ListSource = StartListSource::Toto75;
    return anotherDay ? SetStart::BeginsAnotherDay : SetStart::Joins;
}

// The race number on the day's card of leg 1, from the column headings of
// "L 1-2": the number after the "Lähtö " that precedes "T75-1" ("Lähtö 3
// T75-1 2100 m"); 0 where the heading names none.
int FirstLegRace(const PageString& headings) {
    const long long leg = (long long)Pos(P("T75-1"), headings);
    if (leg == 0) return 0;
    const PageString before = Copy(headings, 1, leg - 1);
    const long long race = (long long)Pos(P("Lähtö "), before);
    if (race == 0) return 0;
    const PageString number = TrimLeadingBlanks(TrimTrailingBlanks(CopyFrom(before, race + 6)));
    if (number.size() > 2 || !AllDigits(number)) return 0;
    int n = 0;
    for (char32_t c : number) n = n * 10 + int(c - U'0');
    return n;
}

// The set's day from a page's heading, which gives the day and the month,
// no year; a heading whose day cannot be read leaves the day as it was.
void ReadSetDay(SystemData& d, const PageString& marker) {
    const std::string dayMonth = HeadingDay(marker);
    const std::size_t point = dayMonth.find('.');
    if (point == std::string::npos) return;
    const std::string_view text(dayMonth);
    SetListDay(d, {}, text.substr(point + 1), text.substr(0, point));
}

// The track and the day of a set, from the heading of a start-list page.
void ReadSetHeading(SystemData& d, const PageString& marker) {
    const long long from = (long long)Pos(P("Lähtölistat"), marker) + 12;
    d.TrackName = FromPage(Copy(marker, from, (long long)Pos(U"(", marker) - from));
    ReadSetDay(d, marker);
}

ImportReport NotPasted() {
    ImportReport r;
    r.refused = true;
    return r;
}

}  // namespace

ImportReport PasteTotoDistributionText(SystemData& d, std::string_view copiedText, const AskAnotherDaysSet& askAnotherDay) {
    if (copiedText.size() > kPageTextLimit) return Refused("Fel i kopieringen.");
    const PageLines lines = FromMarker(copiedText, P("OTO75-PELIN"));
    if (lines.empty()) return Refused("Fel i kopieringen.");
    // A page that names no start number is a copy gone wrong: it must not
    // clear the list there is.
    std::vector<std::pair<int, const PageString*>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (const int n = NamedStartNumber(lines[i], 2)) rows.emplace_back(n, &lines[i]);
    if (rows.empty()) return Refused("Fel i kopieringen.");
    if (BeginTotoSet(d, lines[0], askAnotherDay) == SetStart::NotPasted) return NotPasted();
    // The distribution names the day of a set that has none (also one it
    // begins), as every page does.
    if (RaceDayMonth(d.StartListDate).empty()) ReadSetDay(d, lines[0]);
    for (const auto& [n, line] : rows) {
        for (int leg = 1; leg <= kLegs; ++leg) {
            d.PercentTexts[leg][n] = FromPage(Copy(*line, 5 * leg + 3, 2));
            // The percentages the order and the estimates compute with.
            d.LegPercentages[leg][n] = PercentValue(d.PercentTexts[leg][n]);
        }
    }
    d.AllLegsHavePercentages = LegsHavePercentages(d);
    if (d.AllLegsHavePercentages == 1) d.PercentagesExist = 1;
    SetListGame(d, kFinnishGameCode);
    return {};
}

ImportReport PasteTotoStartListText(SystemData& d, std::string_view copiedText, int pageCode,
                                    const AskAnotherDaysSet& askAnotherDay) {
    if (copiedText.size() > kPageTextLimit) return Refused("Fel i listan.");
    const int left = pageCode == 12 ? 1 : pageCode == 34 ? 3 : pageCode == 56 ? 5 : pageCode == 7 ? 7 : 0;
    const int right = left < 7 ? left + 1 : 0;
    const PageLines lines = left == 0 ? PageLines() : FromMarker(copiedText, P("ähtölistat"));
    // Where the right leg's column begins: from its heading "T75-<leg>".
    long long split = 0;
    if (right > 0 && !lines.empty()) {
        const PageString& headings = LineAt(lines, 2);
        const long long p = (long long)Pos(P("T75-") + PageNumber(right), headings);
        if (p > 0) split = Copy(headings, p - 9, 1) == U" " ? p - 8 : p - 9;
        if (split < 2) split = 0;
    }
    if (lines.empty() || (right > 0 && split == 0)) return Refused("Fel i listan.");

    // The rows the page names, read before anything changes: a page of none
    // is a copy gone wrong and must not clear the set there is.
    struct Row {
        int leg, n;
        std::string label;
    };
    std::vector<Row> rows;
    for (long long i = 5; i <= 21; ++i) {
        const PageString& line = LineAt(lines, i);
        const PageString leftPart = right > 0 ? Copy(line, 2, split - 2) : CopyFrom(line, 2);
        if (const int n = NamedStartNumber(leftPart, 1)) rows.push_back({left, n, FromPage(leftPart)});
        if (right > 0) {
            const PageString rightPart = Copy(line, split, 25);
            if (const int n = NamedStartNumber(rightPart, 1)) rows.push_back({right, n, FromPage(rightPart)});
        }
    }
    if (rows.empty()) return Refused("Fel i listan.");

    const SetStart start = BeginTotoSet(d, lines[0], askAnotherDay);
    if (start == SetStart::NotPasted) return NotPasted();
    // No page lists a sixteenth horse: what stands there is left from
    // another source's list and must go with it.
    ClearHorse(d, left, kHorses);
    if (right > 0) ClearHorse(d, right, kHorses);
    // "L 1-2" names the set's track and day; so does any page that begins a
    // set of another day, which later pages of that day then keep.  Any page
    // names the day of a set that has none yet, whichever comes first.
    if (pageCode == 12 || start == SetStart::BeginsAnotherDay) ReadSetHeading(d, lines[0]);
    if (pageCode == 12) d.TotoFirstLegRace = FirstLegRace(LineAt(lines, 2));
    else if (RaceDayMonth(d.StartListDate).empty()) ReadSetDay(d, lines[0]);
    for (const Row& row : rows) d.HorseLabels[row.leg][row.n] = row.label;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kPastedHorses; ++h)
            if (!d.HorseLabels[leg][h].empty()) d.HorsePresent[leg][h] = 1;
    d.StartListEverImported = 1;
    d.StartListsExist = 1;
    for (int leg = 1; leg <= kLegs; ++leg) d.RaceInfoLines[leg][1] = d.LegHeadings[leg];
    d.StartListGame = std::string(kTotoGame);
    SetListGame(d, kFinnishGameCode);
    d.BoardReloadPending = 1;
    d.OwnOrderMode = 0;
    return {};
}

std::string AnotherDaysSetQuestion(const std::string& heldDay, const std::string& pageDay) {
    return "Sivu on toisen päivän listasta. Aloitetaanko uusi lista " + pageDay + " listan " + heldDay +
           " tilalle? Listan " + heldDay + " hevoset ja pelijakauma poistetaan.";
}

ImportCaptions TotoCaptions(const SystemData& d, const std::string& makerAddress) {
    const std::string where = d.StartListTrack + " " + d.StartListDate + "  ";
    ImportCaptions c;
    c.board = "Lähtölistat ja pelijakauma   " + where;
    const std::string game = std::string(kMainCaptionStart) + d.VersionText + std::string(kCaptionGameGap) + d.StartListGame + " " +
                             d.StartListTrack + " " + d.StartListDate;
    c.graph = game + "  ";
    c.main = game + std::string(10, ' ') + makerAddress;
    return c;
}

}  // namespace trabol
