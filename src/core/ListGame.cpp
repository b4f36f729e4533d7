/*
 * Maps a list's game between its code, its kind and its name, and reads and rewrites the dates,
 * the track and the first race that captions and headings carry. Dates come as year-month-day or
 * as day.month, with or without a closing dot or a year, and are checked against the calendar
 * before use; the normalized day.month drops leading zeros. The game kind and the list's day (or,
 * without a day, its list number) make the key under which each list's typed bet fields are kept
 * in the SystemTables. So SetListDay and NumberNewList change which fields TypedBetFieldsOf finds.
 */
#include "core/ListGame.h"

#include <algorithm>
#include <utility>

#include "core/NumberText.h"

namespace trabol {

int32 GameKindOfCode(std::string_view code) {
    if (code == kFinnishGameCode) return kFinnishGameKind;
    if (code == kV75GameCode) return kV75GameKind;
    if (code == kGs75GameCode) return kGs75GameKind;
    // Any other code gives kind 0, which GameCodeOfKind turns back into an empty code.
    return 0;
}

std::string GameCodeOfKind(int32 kind) {
    switch (kind) {
    case kFinnishGameKind: return kFinnishGameCode;
    case kV75GameKind: return kV75GameCode;
    case kGs75GameKind: return kGs75GameCode;
    default: return {};
    }
}

void SetListGame(SystemTables& d, std::string_view code) {
    d.GameCode = std::string(code);
    // An unknown code is still stored as it stands, with kind 0 beside it.
    d.GameKind = GameKindOfCode(code);
}

namespace {

// Whether `text` holds `word` with a blank or an end on either side.
bool NamesWord(std::string_view text, std::string_view word) {
    // Each next search starts one byte after the last hit, so a hit without blanks on its sides
    // does not hide a later one.
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' ')) return true;
    }
    return false;
}

// A run of 1..most decimal digits.
bool Digits(std::string_view s, std::size_t most) {
    return !s.empty() && s.size() <= most && s.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsYear(std::string_view year) { return year.size() == 4 && Digits(year, 4); }

// A day and a month, each of one or two digits, that make a day of the
// calendar in `year` (four digits), or in some year when it is empty: 29
// February only in a leap year, or where no year is given.
bool DayAndMonth(std::string_view day, std::string_view month, std::string_view year = {}) {
    std::int32_t m = 0, dd = 0, y = 0;
    if (!Digits(month, 2) || !Digits(day, 2) || !ParseInt32(month, m) || !ParseInt32(day, dd) || m < 1 || m > 12)
        return false;
    // A year that fails to parse counts as not leap. Example: 2100 divides by 100 and not by 400,
    // so 29.2 in 2100 is refused, while 2024 and 2000 allow it.
    const bool leap = year.empty() || (ParseInt32(year, y) && y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
    constexpr std::int32_t kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // kDays keeps 29 for February; only a known non-leap year lowers it to 28.
    return dd >= 1 && dd <= (m == 2 && !leap ? 28 : kDays[m - 1]);
}

// A number of one or two digits, without a leading zero.
std::string WithoutLeadingZero(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // "07" gives "7"; "00" gives "0", as the loop keeps at least one digit.
    return std::string(digits);
}

}  // namespace

std::string_view WithoutEndBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

int32 GameKindOfCaptions(std::initializer_list<std::string_view> captions) {
    // GS75 is tried in every caption before V75 is tried in any, so a later caption naming GS75
    // wins over an earlier one naming V75.
    for (const auto& [word, kind] : {std::pair{std::string_view("GS75"), kGs75GameKind}, std::pair{std::string_view("V75"), kV75GameKind}})
        for (std::string_view caption : captions)
            if (NamesWord(caption, word)) return kind;
    return 0;
}

std::string ListGameName(int32 kind, bool totoList) {
    switch (kind) {
    // The Finnish game has a name only on a toto list.
    case kFinnishGameKind: return totoList ? std::string(kTotoGame) : std::string();
    case kV75GameKind: return "V75";
    case kGs75GameKind: return "GS75";
    default: return {};
    }
}

void SetListRaceDate(SystemTables& d, const std::string& dayMonth) {
    d.RaceDateDayMonth = dayMonth;
    d.BetFileDate = dayMonth;
}

std::string DayMonthOfDate(std::string_view date) {
    const std::size_t first = date.find('-');
    const std::size_t second = first == std::string_view::npos ? first : date.find('-', first + 1);
    if (second == std::string_view::npos) return {};
    const std::string_view year = date.substr(0, first);
    const std::string_view month = date.substr(first + 1, second - first - 1);
    const std::string_view day = date.substr(second + 1);
    if (!IsYear(year) || !DayAndMonth(day, month, year)) return {};
    // Example: "2024-02-09" gives "9.2"; "2026-02-29" gives empty, as 2026 is not leap.
    return WithoutLeadingZero(day) + "." + WithoutLeadingZero(month);
}

std::string ListCaptionDate(std::string_view year, std::string_view month, std::string_view day) {
    if (!IsYear(year)) year = {};
    // A year that is not four digits has been dropped, so the day is then checked as in some year
    // and written without one.
    if (!DayAndMonth(day, month, year)) return {};
    if (year.empty()) return WithoutLeadingZero(day) + "." + WithoutLeadingZero(month);
    // Pads a one-digit part with one zero: ("2026", "3", "7") gives "2026-03-07".
    auto twoDigits = [](std::string_view s) { return std::string(s.size() < 2 ? 1 : 0, '0') + std::string(s); };
    return std::string(year) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

void SetListDay(SystemTables& d, std::string_view year, std::string_view month, std::string_view day) {
    d.StartListDate = ListCaptionDate(year, month, day);
    // The race date keeps the day as passed and drops only the month's leading zero; it is empty
    // whenever the caption date was refused.
    SetListRaceDate(d, d.StartListDate.empty() ? std::string() : std::string(day) + "." + WithoutLeadingZero(month));
}

bool IsYearMonthDayDate(std::string_view date) {
    // Checks the shape only; DayMonthOfDate does the calendar check.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    return Digits(date.substr(0, 4), 4) && Digits(date.substr(5, 2), 2) && Digits(date.substr(8, 2), 2);
}

std::string BetFileDayMonth(std::string_view text) {
    text = WithoutEndBlanks(text);
    if (IsYearMonthDayDate(text)) return DayMonthOfDate(text);
    // Day "." month, as it stands or as a Finn writes a date: with the
    // closing dot of the Toto 75 pages ("14.12.") or with the year
    // ("14.12.2026", or short: "14.12.26", of this century), which then
    // tells whether 29 February is a day.
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return {};
    const std::size_t end = text.find('.', point + 1);
    const std::string_view dayMonth = text.substr(0, end);
    // After a second dot comes the year: "14.12." leaves it empty, and "14.12.26" gives "2026"
    // below.
    std::string year(end == std::string_view::npos ? std::string_view() : text.substr(end + 1));
    if (year.size() == 2 && Digits(year, 2)) year = "20" + year;
    if (!year.empty() && !IsYear(year)) return {};
    if (!DayAndMonth(dayMonth.substr(0, point), dayMonth.substr(point + 1), year)) return {};
    // Returned as written, leading zeros kept: "07.03." gives "07.03".
    return std::string(dayMonth);
}

std::string SavedBetFileDate(std::string_view date) {
    // A date already in year-month-day form gives empty here; other forms are read as
    // BetFileDayMonth reads them.
    return IsYearMonthDayDate(WithoutEndBlanks(date)) ? std::string() : BetFileDayMonth(date);
}

namespace {

// The day a date names, written exactly year-month-day or day.month.
std::string DayMonthAsWritten(std::string_view day) {
    if (IsYearMonthDayDate(day)) return DayMonthOfDate(day);
    const std::size_t point = day.find('.');
    if (point == std::string_view::npos) return {};
    // Without a year, 29.2 is accepted; a second dot stays in the month part, which Digits
    // refuses.
    const std::string_view dd = day.substr(0, point), month = day.substr(point + 1);
    if (!DayAndMonth(dd, month)) return {};
    return WithoutLeadingZero(dd) + "." + WithoutLeadingZero(month);
}

}  // namespace

std::string RaceDayMonth(std::string_view day) {
    day = WithoutEndBlanks(day);
    // "la 14.12." writes the day with a closing point.
    if (day.ends_with('.') && day.find('.') + 1 != day.size()) day.remove_suffix(1);
    // Only a closing dot that follows an earlier one is dropped: "14.12." becomes "14.12", while
    // "14." stays and is refused.
    return DayMonthAsWritten(day);
}

bool IsDayOfTheCalendar(std::string_view date) { return !DayMonthAsWritten(date).empty(); }

namespace {

// Where the list's day stands in a main caption: its offset and length, or
// npos when the caption names none.
std::pair<std::size_t, std::size_t> ListDayIn(std::string_view mainCaption) {
    constexpr std::pair<std::size_t, std::size_t> none{std::string_view::npos, 0};
    if (mainCaption.starts_with(kTeletextCaptionStart)) return none;
    const std::size_t gap = mainCaption.find(kCaptionGameGap);
    if (gap == std::string_view::npos) return none;
    const std::size_t from = gap + kCaptionGameGap.size();
    const std::size_t end = mainCaption.find(kCaptionGameGap, from);
    if (end == std::string_view::npos) return none;
    std::string_view list = mainCaption.substr(from, end - from);
    while (!list.empty() && list.back() == ' ') list.remove_suffix(1);
    // With no blank, rfind gives npos and adding one wraps it to 0, so the whole list part is
    // taken as the word.
    const std::size_t word = list.rfind(' ') + 1;
    if (RaceDayMonth(list.substr(word)).empty()) return none;
    // The length is that of the trimmed word and keeps its closing dot, so WithListDay replaces
    // "14.12." whole.
    return {from + word, list.size() - word};
}

}  // namespace

std::string CaptionListDay(std::string_view mainCaption) {
    const auto [at, size] = ListDayIn(mainCaption);
    // The day as the caption writes it, not normalized.
    return at == std::string_view::npos ? std::string() : std::string(mainCaption.substr(at, size));
}

std::optional<std::string> CaptionListTrack(std::string_view mainCaption, std::string_view gameName) {
    if (gameName.empty() || mainCaption.starts_with(kTeletextCaptionStart)) return std::nullopt;
    const std::size_t gap = mainCaption.find(kCaptionGameGap);
    if (gap == std::string_view::npos) return std::nullopt;
    const std::size_t from = gap + kCaptionGameGap.size();
    const std::size_t end = mainCaption.find(kCaptionGameGap, from);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view list = mainCaption.substr(from, end - from);
    const std::string game = std::string(gameName) + " ";
    // The game and its blank start the list part and the day is its last word, so the day's offset
    // is never before the track's start and the subtraction below cannot wrap.
    if (!list.starts_with(game)) return std::nullopt;
    std::string_view track = list.substr(game.size());
    // The day closes the list's part after one blank.
    if (const auto [at, size] = ListDayIn(mainCaption); at != std::string_view::npos)
        track = mainCaption.substr(from + game.size(), at - from - game.size());
    // A list part holding just the game and the day gives an empty track, not nullopt; only one
    // trailing blank is taken off.
    if (!track.empty() && track.back() == ' ') track.remove_suffix(1);
    return std::string(track);
}

namespace {

// The race a leg heading names ("Lopp 4 ...", "LOPP 4 ..."); 0 for none.
int HeadingRace(std::string_view heading) {
    heading = WithoutEndBlanks(heading);
    constexpr std::string_view kRace = "lopp ";
    if (heading.size() <= kRace.size()) return 0;
    for (std::size_t i = 0; i < kRace.size(); ++i)
        if (char(heading[i] | 0x20) != kRace[i]) return 0;
    // OR with 0x20 lowers ASCII capitals and leaves the blank a blank, so "LOPP " and "Lopp " both
    // matched.
    heading.remove_prefix(kRace.size());
    const std::size_t digits = std::min(heading.find_first_not_of("0123456789"), heading.size());
    std::int32_t race = 0;
    // Only one or two digits right after the word count: "Lopp 4 Solvalla" gives 4, while "Lopp
    // 123" and "Lopp x" give 0, and "Lopp 0" also reads as none.
    if (!Digits(heading.substr(0, digits), 2) || !ParseInt32(heading.substr(0, digits), race)) return 0;
    return race;
}

}  // namespace

int ListFirstLegRace(const SystemTables& d) {
    // The heading of the list held: a load makes the saved race line of
    // another list the heading, and a list that names none leaves none.
    if (const int race = HeadingRace(d.LegHeadings[1])) return race;
    // TotoFirstLegRace counts only when the heading names no race.
    return d.TotoFirstLegRace;
}

std::string WithListDay(std::string_view mainCaption, std::string_view newDay) {
    std::string text(mainCaption);
    const auto [at, size] = ListDayIn(mainCaption);
    return at == std::string_view::npos ? text : text.replace(at, size, newDay);
}

std::string WithCaptionDay(std::string_view caption, std::string_view day, std::string_view newDay) {
    std::string text(caption);
    // An empty day would match anywhere, so the caption is left as it is.
    if (day.empty()) return text;
    // Searches from the end for a match with a blank or an end on each side and replaces the last
    // one only; the at == 0 test ends the search before at - 1 would wrap.
    for (std::size_t at = text.rfind(day); at != std::string::npos; at = at == 0 ? std::string::npos : text.rfind(day, at - 1)) {
        const std::size_t end = at + day.size();
        if ((at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' '))
            return text.replace(at, day.size(), newDay);
    }
    return text;
}

std::string RaceOfList(const SystemTables& d) {
    const std::string day = RaceDayMonth(d.StartListDate);
    // Example: a StartListDate of "2026-03-07" gives the kind, a blank and "7.3"; with no readable
    // day the key ends in "list " and the number instead.
    return std::to_string(d.GameKind) + " " + (day.empty() ? "list " + std::to_string(d.ListNumber) : day);
}

void NumberNewList(SystemTables& d) {
    // A new list number gives an undated list a fresh key for its typed bet fields.
    ++d.ListNumber;
    d.TotoFirstLegRace = 0;
}

TypedBetFields SavedBetFields(const SystemTables& d) {
    TypedBetFields fields = TypedBetFieldsOf(d);
    // The stored first race fills an empty first leg only when the heading names no race or names
    // the same one, since ListFirstLegRace falls back to TotoFirstLegRace.
    if (fields.firstLeg.empty() && d.TotoFirstLegRace != 0 && ListFirstLegRace(d) == d.TotoFirstLegRace)
        fields.firstLeg = std::to_string(d.TotoFirstLegRace);
    return fields;
}

TypedBetFields TypedBetFieldsOf(const SystemTables& d) {
    const auto typed = d.TypedBetFieldsByRace.find(RaceOfList(d));
    return typed == d.TypedBetFieldsByRace.end() ? TypedBetFields() : typed->second;
}

void SetTypedBetFields(SystemTables& d, const TypedBetFields& fields) {
    // Empty fields erase the entry, so the map keeps no empty ones and TypedBetFieldsOf then
    // returns default fields.
    if (fields.empty()) d.TypedBetFieldsByRace.erase(RaceOfList(d));
    else d.TypedBetFieldsByRace[RaceOfList(d)] = fields;
}

bool CaptionShowsTotoList(std::string_view mainCaption) {
    if (mainCaption.starts_with(kTeletextCaptionStart)) return true;
    if (!mainCaption.starts_with(kMainCaptionStart)) return false;
    // Needs the main caption start and, after a gap, the toto game name followed by a blank; a
    // teletext caption counts without either.
    const std::string gameAfterGap = std::string(kCaptionGameGap) + std::string(kTotoGame) + " ";
    return mainCaption.find(gameAfterGap) != std::string_view::npos;
}

}  // namespace trabol
