#include "startlists/OperatorPage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/NumberText.h"
#include "startlists/StartListBackup.h"

namespace trabol {

namespace {

const char* const kLowerMonths[12] = {"jan", "feb", "mar", "apr", "maj", "jun",
                                      "jul", "aug", "sep", "okt", "nov", "dec"};
const char* const kUpperMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAJ", "JUN",
                                      "JUL", "AUG", "SEP", "OKT", "NOV", "DEC"};

PageString Marker(PageGame game, int leg) { return ToPage(LegMarker(game, leg)); }

// The text up to (not including) the first blank; empty when there is none.
PageString BeforeFirstBlank(const PageString& s) {
    std::size_t b = Pos(U" ", s);
    return b == 0 ? PageString() : Copy(s, 1, (long long)b - 1);
}

// Removes everything up to and including the first blank.
void DropFirstWord(PageString& s) { Delete(s, 1, (long long)Pos(U" ", s)); }

// Up to two leading decimal digits off a name or row.
void DropLeadingStartNumber(PageString& s) {
    for (int k = 0; k < 2; ++k)
        if (!s.empty() && IsDecimalDigit(s.front())) s.erase(0, 1);
}

void SetGameWords(SystemData& d, PageGame game) {
    d.StartListGame = PageGameName(game);
    SetListGame(d, PageGameCode(game));
}

// Percentages and odds read, once every leg is in.
void FinishPercentages(SystemData& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            d.LegPercentages[leg][h] = PercentValue(d.PercentTexts[leg][h]);
            d.OddsTextCopies[leg][h] = d.OddsTexts[leg][h];
        }
    }
}

// A layout's reader of a page opened by ImportCopiedPage: `before` holds the
// tables as they were, for a refusal further on.
using CopiedPageReader = ImportReport (*)(SystemData& d, const PageString& text, const StartListBackup& before,
                                          PageGame game, const std::string& wrongPage);

// What both layouts do before they write: the bound and the marker of leg 1
// checked (refused with `wrongPage`, nothing changed), the tables kept for a
// refusal further on, and the game words set; then the layout reads.
ImportReport ImportCopiedPage(SystemData& d, std::string_view copiedText, PageGame game,
                              const std::string& wrongPage, CopiedPageReader read) {
    if (copiedText.size() > kPageTextLimit) return Refused(wrongPage);
    const PageString text = ToPage(copiedText);
    if (!ContainsAfterStart(text, Marker(game, 1))) return Refused(wrongPage);
    const StartListBackup before(d);
    SetGameWords(d, game);
    const ImportReport report = read(d, text, before, game, wrongPage);
    if (!report.refused) NumberNewList(d);
    return report;
}

// ---- Line layout ----------------------------------------------------------------

// The section of leg `leg`: from inside the marker's second occurrence (its
// only one when it occurs once) to the next leg's marker.
PageString CutLegSection(const PageString& text, PageGame game, int leg) {
    const PageString m = Marker(game, leg);
    PageString s = text;
    for (int k = 0; k < 2; ++k) {
        if (ContainsAfterStart(s, m)) s = CopyFrom(s, (long long)Pos(m, s) + 2);
    }
    const PageString end = leg < kLegs ? Marker(game, leg + 1) : P("Omsättning");
    if (ContainsAfterStart(s, end)) s = Copy(s, 1, (long long)Pos(end, s) - 1);
    return s;
}

// Percentage digits before the "%" at `p` of a data line.  A decimal number
// ("7,5") is rounded to a whole percent; otherwise the digits among the seven
// characters before the "%" are taken as they stand.  Returns the text to
// store and how many characters it used up before the "%".
struct PercentDigits {
    PageString text;
    long long used = 0;
};

// A percentage shown with decimals ("7,5" or "7.5": digits, one separator,
// digits) as a whole percent, halves to the even neighbour.  False for any
// other text, and for a number whose whole percent no 32-bit number holds
// (2147483647,5 and up), which is no percentage either.
bool RoundDecimalPercent(const PageString& text, PageString& whole) {
    const std::size_t sep = text.find_first_of(U",.");
    if (sep == PageString::npos || sep == 0 || sep + 1 == text.size()) return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (k != sep && !IsDecimalDigit(text[k])) return false;
    double value = 0;
    if (!ParseReal(FromPage(text), value)) return false;
    if (!(value < double(std::numeric_limits<std::int32_t>::max()) + 0.5)) return false;
    whole = PageNumber((long long)std::nearbyint(value));
    return true;
}

PercentDigits ReadPercentDigits(const PageString& data, long long p) {
    const long long lo = std::max(1LL, p - 7);
    PageString run;
    bool separator = false;
    for (long long k = p - 1; k >= lo; --k) {
        const char32_t c = data[std::size_t(k - 1)];
        if (IsDecimalDigit(c)) {
            run.insert(run.begin(), c);
        } else if ((c == U',' || c == U'.') && !separator && !run.empty() && k - 1 >= lo &&
                   IsDecimalDigit(data[std::size_t(k - 2)])) {
            separator = true;
            run.insert(run.begin(), c);
        } else {
            break;
        }
    }
    PercentDigits out;
    if (separator && RoundDecimalPercent(run, out.text)) {
        out.used = (long long)run.size();
        return out;
    }
    for (long long k = lo; k <= p - 1; ++k) {
        const char32_t c = data[std::size_t(k - 1)];
        if (IsDecimalDigit(c)) out.text.push_back(c);
    }
    out.used = (long long)out.text.size();
    return out;
}

void ReadDateAndTrack(SystemData& d, const PageLines& section) {
    const PageString& date = LineAt(section, 1);
    const PageString day = BeforeFirstBlank(date);
    const PageString head = Copy(date, 1, 10);
    std::string month;
    for (int m = 0; m < 12; ++m)
        if (ContainsAfterStart(head, P(kLowerMonths[m]))) month = std::to_string(m + 1);
    PageString rest = date;
    DropFirstWord(rest);
    DropFirstWord(rest);
    // The line goes on with the year: the captions show the list's own day.
    const std::size_t yearEnd = Pos(U" ", rest);
    const PageString year = yearEnd == 0 ? rest : Copy(rest, 1, (long long)yearEnd - 1);
    SetListDay(d, FromPage(year), month, FromPage(day));
    d.StartListFetchedAt = FromPage(Copy(rest, (long long)yearEnd + 1, 8));
    d.TrackName = FromPage(LineAt(section, 2));
    d.StartListTrack = d.TrackName;
}

// ---- Tab layout -------------------------------------------------------------------

constexpr long long kLastSearchedLine = 1000;

// The first line from `from` on (up to line 1000) that equals `marker`;
// line 1000 when there is none.
long long FindMarkerLine(const PageLines& lines, long long from, const PageString& marker) {
    for (long long i = from; i <= kLastSearchedLine; ++i)
        if (LineAt(lines, i) == marker) return i;
    return kLastSearchedLine;
}

void ReadTabHeadings(SystemData& d, const PageLines& lines, PageGame game) {
    long long at = FindMarkerLine(lines, 2, Marker(game, 1));
    const PageString date = Copy(LineAt(lines, at + 1), 1, 30);
    std::string month;
    for (int m = 0; m < 12; ++m)
        if (ContainsAfterStart(date, P(kUpperMonths[m]))) month = (m < 9 ? "0" : "") + std::to_string(m + 1);
    PageString day = BeforeFirstBlank(date);
    const std::size_t dayBlank = Pos(U" ", date);
    PageString year;
    if (dayBlank > 0) {
        const PageString after = CopyFrom(date, (long long)dayBlank + 1);
        const std::size_t next = Pos(U" ", after);
        if (next > 0) year = Copy(after, (long long)next + 1, 4);
    }
    if (day.size() == 1) day.insert(day.begin(), U'0');
    SetListDay(d, FromPage(year), month, FromPage(day));
    d.StartListTrack = FromPage(LineAt(lines, at + 2));
    for (int leg = 1; leg <= kLegs; ++leg) {
        if (leg > 1) at = FindMarkerLine(lines, at + 1, Marker(game, leg));
        const PageString heading = LineAt(lines, at + 3);
        d.LegHeadings[leg] = FromPage(heading);
        d.RaceInfoLines[leg][1] = FromPage(Copy(heading, 1, 10));
    }
}

// The pool turnover of the tab layout: what follows "OMSÄTTNING" on the line
// that ends the list; none when the page shows none.  A list's captions name
// its own turnover or none, never that of a list brought before it.
std::string TabPageTurnover(const PageLines& lines) {
    const PageString word = P("OMSÄTTNING");
    for (const PageString& line : lines) {
        const PageString head = TrimLeadingBlanks(line);
        if (Copy(head, 1, (long long)word.size()) == word)
            return FromPage(TrimTrailingBlanks(TrimLeadingBlanks(CopyFrom(head, (long long)word.size() + 1))));
    }
    return {};
}

// The next tab-ended field of a row, tab included; the rest of the row when
// no tab ends it.
PageString TakeField(PageString& row) {
    const std::size_t t = Pos(U"\t", row);
    PageString field = t == 0 ? row : Copy(row, 1, (long long)t);
    row = t == 0 ? PageString() : CopyFrom(row, (long long)t + 1);
    return field;
}

PageString WithoutTab(PageString field) {
    if (!field.empty() && field.back() == U'\t') field.pop_back();
    return field;
}

// The section of leg `leg` in the working copy, which keeps its changes from
// one leg to the next.
PageString CutTabSection(PageString& work, PageGame game, int leg) {
    const PageString m = Marker(game, leg);
    std::size_t first = Pos(m, work);
    if (first == 0) return {};
    // The marker occurs again further on (a tab of the page before the
    // list itself): break its first occurrence so that the second is used.
    if (Pos(m, CopyFrom(work, (long long)first + 1)) >= 4) Delete(work, (long long)first - 1, first >= 2 ? 2 : 1);
    first = Pos(m, work);
    if (first == 0) return {};
    const PageString section = CopyFrom(work, (long long)first - 1);
    const PageString end = leg < kLegs ? Marker(game, leg + 1) : P("OMSÄTTNING");
    const std::size_t e = Pos(end, section);
    if (e == 0) return {};
    return Copy(section, 1, (long long)e - 1);
}

}  // namespace

void ClearHorse(SystemTables& d, int leg, int h, unsigned keep) {
    d.HorseLabels[leg][h].clear();
    d.DriverNames[leg][h].clear();
    if (!(keep & kExtraTextField)) d.HorseExtraTexts[leg][h].clear();
    d.PercentTexts[leg][h].clear();
    if (!(keep & kOddsFields)) {
        d.OddsTexts[leg][h].clear();
        d.HorseOdds[leg][h] = 0;
    }
    if (!(keep & kOddsCopyField)) d.OddsTextCopies[leg][h].clear();
    d.HorsePresent[leg][h] = 0;
    d.HorseScratched[leg][h] = 0;
    d.LegPercentages[leg][h] = 0;
}

std::string ShownOddsText(std::string_view stored) {
    auto cuts = [](char c) { return (unsigned char)c < 0x20 || c == 0x7F || c == '%'; };
    while (!stored.empty() && cuts(stored.back())) stored.remove_suffix(1);
    for (std::size_t k = stored.size(); k > 0; --k) {
        if (cuts(stored[k - 1])) {
            stored.remove_prefix(k);
            break;
        }
    }
    return std::string(stored);
}

std::int32_t PercentValue(const std::string& text) {
    std::int32_t v = 0;
    return ParseInt32(text, v) ? v : 0;
}

bool HoldsAnyHorse(const SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (d.HorsePresent[leg][h] == 1 || !d.HorseLabels[leg][h].empty()) return true;
    return false;
}

std::string PageGameName(PageGame game) { return game == PageGame::V75 ? "V75" : "GS75"; }
std::string PageGameCode(PageGame game) { return game == PageGame::V75 ? kV75GameCode : kGs75GameCode; }
std::string LegMarker(PageGame game, int leg) { return PageGameName(game) + "-" + std::to_string(leg); }

bool ParseCopiedLegSection(SystemData& d, int leg, const PageLines& section) {
    const long long L = (long long)section.size();
    if (leg == 1) ReadDateAndTrack(d, section);
    d.LegHeadings[leg] = FromPage(Copy(LineAt(section, 3), 1, 10));

    long long first = 0;
    for (long long n = 4; n <= 14 && first == 0; ++n)
        if (ContainsAfterStart(LineAt(section, n), U"%")) first = n;
    if (first == 0) return true;  // no horse rows in this leg

    long long i = first - 1;
    int r = 1;
    do {
        if (ContainsAfterStart(LineAt(section, i), P("lägg"))) ++i;
        PageString name = LineAt(section, i);
        DropLeadingStartNumber(name);
        const PageString label = PageNumber(r) + U" " + name;
        d.HorseLabels[leg][r] = FromPage(label);
        if (label.size() > 2) d.HorsePresent[leg][r] = 1;

        PageString data = CopyFrom(LineAt(section, i + 1), 2);
        if (Pos(U"EJ", data) >= 4) d.HorseScratched[leg][r] = 1;
        data = TrimLeadingSpace(data);

        const long long p = (long long)Pos(U"%", data);
        const PercentDigits digits = p > 0 ? ReadPercentDigits(data, p) : PercentDigits{};
        // A row without its percentage: the page is not one this reader
        // knows, and reading on would only repeat the fault row by row.
        if (digits.text.empty()) return false;
        d.PercentTexts[leg][r] = FromPage(digits.text);
        std::int32_t value = 0;
        d.LegPercentages[leg][r] = PageInt(digits.text, value) ? value : 0;
        if (p > 0) {
            d.DriverNames[leg][r] = FromPage(Copy(data, 1, p - 1 - digits.used));
            const PageString w = Copy(data, p - 1, 50);
            const std::size_t comma = Pos(U",", w);
            d.OddsTexts[leg][r] = FromPage(Copy(w, comma > 3 ? (long long)comma - 3 : 1, 6));
        } else {
            d.DriverNames[leg][r] = FromPage(data);
        }
        i += 2;
        ++r;
    } while (i <= L - 2 && r <= kHorses);
    return true;
}

namespace {

ImportReport ReadLinePage(SystemData& d, const PageString& text, const StartListBackup& before, PageGame game,
                          const std::string& wrongPage) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            ClearHorse(d, leg, h);
            // A horse this layout does not list keeps the odds text "0", as
            // the board's own clearing leaves it.
            d.OddsTexts[leg][h] = "0";
        }
        d.LegHeadings[leg].clear();
    }
    d.AllLegsHavePercentages = 0;
    d.StartListsExist = 0;
    d.TrackName.clear();

    for (int leg = 1; leg <= kLegs; ++leg) {
        if (!ParseCopiedLegSection(d, leg, SplitPageLines(CutLegSection(text, game, leg)))) {
            before.RestoreTo(d);
            return Refused("Något blev fel. Avbryt!");
        }
    }
    if (!HoldsAnyHorse(d)) {
        before.RestoreTo(d);
        return Refused(wrongPage);
    }

    // The pool turnover: the text from the game word up to "System".
    const PageString key = game == PageGame::V75 ? P("Omsättning: V75") : P("Omsättning: Grand Slam 75");
    const PageString taken = Copy(text, (long long)Pos(key, text) + 12, game == PageGame::V75 ? 50 : 60);
    const std::size_t system = Pos(U"System", taken);
    d.TurnoverText = system == 0 ? std::string() : FromPage(Copy(taken, 1, (long long)system - 1));

    d.AllLegsHavePercentages = 1;
    FinishPercentages(d);
    d.StartListEverImported = 1;
    d.PercentagesExist = 1;
    d.StartListsExist = 1;
    for (int leg = 1; leg <= kLegs; ++leg) d.RaceInfoLines[leg][1] = d.LegHeadings[leg];
    d.BoardReloadPending = 1;
    d.OwnOrderMode = 0;
    d.ListSource = StartListSource::Other;
    return {};
}

ImportReport ReadTabPage(SystemData& d, const PageString& text, const StartListBackup& before, PageGame game,
                         const std::string& wrongPage) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        d.LegHeadings[leg].clear();
        for (int h = 1; h <= kHorses; ++h) ClearHorse(d, leg, h);
    }
    ReadTabHeadings(d, SplitPageLines(text), game);
    d.AllLegsHavePercentages = 0;
    d.StartListsExist = 0;
    d.TrackName = d.StartListTrack;

    PageString work = text;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const PageLines section = SplitPageLines(CutTabSection(work, game, leg));
        int r = 0;
        for (long long i = 1; i <= (long long)section.size() && r < kHorses; ++i) {
            PageString row = LineAt(section, i);
            if (!ContainsAfterStart(row, U"%")) continue;
            ++r;
            DropLeadingStartNumber(row);
            d.HorseLabels[leg][r] = FromPage(PageNumber(r) + U" " + WithoutTab(TakeField(row)));
            const PageString driver = TakeField(row);
            d.DriverNames[leg][r] = FromPage(game == PageGame::V75 ? Copy(WithoutTab(driver), 1, (long long)WithoutTab(driver).size() - 2)
                                                                   : driver);
            d.HorseScratched[leg][r] = ContainsAfterStart(row, U"EJ") ? 1 : 0;
            const PageString third = TakeField(row);
            PageString percent = Copy(third, 1, (long long)Pos(U"%", third) - 1);
            std::int32_t value = 0;
            if (!PageInt(percent, value)) {
                // A page that shows decimals ("7,5") is read as the line
                // layout reads it: rounded to a whole percent.
                PageString whole;
                if (!RoundDecimalPercent(TrimTrailingBlanks(TrimLeadingBlanks(percent)), whole) ||
                    !PageInt(whole, value)) {
                    before.RestoreTo(d);
                    return Refused("'" + QuotedField(FromPage(percent)) + "' is not a valid integer value");
                }
                percent = whole;
            }
            d.PercentTexts[leg][r] = FromPage(percent);
            d.LegPercentages[leg][r] = value;
            const PageString odds = TakeField(row);
            const std::size_t comma = Pos(U",", odds);
            d.OddsTexts[leg][r] = FromPage(Copy(odds, 1, comma == 0 ? 2 : (long long)comma + 2));
            d.HorsePresent[leg][r] = 1;
        }
    }

    if (!HoldsAnyHorse(d)) {
        before.RestoreTo(d);
        return Refused(wrongPage);
    }
    d.AllLegsHavePercentages = 1;
    FinishPercentages(d);
    d.TurnoverText = TabPageTurnover(SplitPageLines(text));
    d.StartListEverImported = 1;
    d.PercentagesExist = 1;
    d.BrowserBoardReloadPending = 1;
    d.StartListsExist = 1;
    d.ListSource = StartListSource::Other;
    return {};
}

}  // namespace

ImportReport ImportLinePage(SystemData& d, std::string_view copiedText, PageGame game) {
    return ImportCopiedPage(d, copiedText, game,
                            "Tämä on " + PageGameName(game) + " peliä varten. Noudata ohjeita 1-5.", ReadLinePage);
}

ImportReport ImportTabPage(SystemData& d, std::string_view copiedText, PageGame game) {
    return ImportCopiedPage(d, copiedText, game, "Den här delen är för " + PageGameName(game) + ". Följ ordningen 1-4.",
                            ReadTabPage);
}

ImportCaptions LinePageCaptions(const SystemData& d, const std::string& makerAddress) {
    const std::string where = d.StartListTrack + " " + d.StartListDate;
    ImportCaptions c;
    c.board = "Lähtölistat ja pelijakauma   " + where + "  " + d.TurnoverText;
    c.graph = "Trabol T7 " + d.VersionText + std::string(10, ' ') + d.StartListGame + " " + where + "  " +
              d.TurnoverText;
    c.main = "Trabol T7 " + d.VersionText + std::string(10, ' ') + d.StartListGame + " " + where +
             std::string(10, ' ') + makerAddress;
    return c;
}

ImportCaptions TabPageCaptions(const SystemData& d, const std::string& makerAddress) {
    const std::string what = d.StartListGame + " " + d.StartListTrack + " " + d.StartListDate;
    ImportCaptions c;
    c.main = "Trabol för V75 " + d.VersionText + std::string(10, ' ') + what + std::string(10, ' ') + makerAddress;
    c.board = "Startlistor, streck och odds för " + what + std::string(7, ' ') + d.TurnoverText;
    // The graph window names the list as the line layout's does.
    c.graph = "Trabol T7 " + d.VersionText + std::string(10, ' ') + what + "  " + d.TurnoverText;
    return c;
}

}  // namespace trabol
