// Which game a start list is of: the game code and the game kind the program
// keeps for it, and the captions of the Toto 75 lists, from which a loaded
// system tells where its list came from.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/SystemData.h"

namespace trabol {

// Every import leaves a code that names the game of the list it brought; only
// "v75" and "gs75" make the game a Swedish one.
inline constexpr const char* kFinnishGameCode = "t75";
inline constexpr const char* kV75GameCode = "v75";
inline constexpr const char* kGs75GameCode = "gs75";

// GameKind: 0 no game chosen, then the Finnish T75/T76 game, V75 and GS75.
inline constexpr int32 kFinnishGameKind = 1;
inline constexpr int32 kV75GameKind = 2;
inline constexpr int32 kGs75GameKind = 3;

// K of the payout estimate of a game kind: the estimated 7-right payout is K
// divided by the product of the row's public percentages.
constexpr double PayoutConstant(int32 gameKind) { return gameKind == kV75GameKind ? 1.3e12 : 1.625e12; }

// The game kind of a game code; 0 for a code of no game.
int32 GameKindOfCode(std::string_view code);
// The game code of a game kind; empty for 0 or an unknown kind.
std::string GameCodeOfKind(int32 kind);
// The game of a list brought in: its code and its kind, which the system
// file keeps and the payout constant follows.
void SetListGame(SystemTables& d, std::string_view code);

// The game a system file's captions name, for a file that keeps no game kind
// (an earlier version's): V75 or GS75 when a caption names that game as a
// word, GS75 first (the tab page's main caption begins "Trabol för V75" for
// both games); 0 when none does.
int32 GameKindOfCaptions(std::initializer_list<std::string_view> captions);

// The game name a list of a game kind shows in the captions: "V75", "GS75",
// "Toto 75" for the Finnish game when its list came from the Toto 75 pages;
// empty for any other.
std::string ListGameName(int32 kind, bool totoList);

// The race date a list brings, as day "." month: the date of the list and
// the date its bet file is written for until the user types another.
void SetListRaceDate(SystemTables& d, const std::string& dayMonth);

// A date written year "-" month "-" day ("2024-12-07") as day "." month
// without leading zeros ("7.12"); empty when the text is no such date.
std::string DayMonthOfDate(std::string_view date);

// The race date a list's captions show, from the day, the month and the
// year its page gives: year "-" two-digit month "-" two-digit day
// ("2024-12-07") where the page gives a year, day "." month without leading
// zeros ("7.12") where it gives none, and empty where the day or the month
// is no number of a date: the captions never show a day the list did not
// give.
std::string ListCaptionDate(std::string_view year, std::string_view month, std::string_view day);

// The day a list's page gives, from its year (when it gives one), month and
// day: the date its captions show (ListCaptionDate) and its race date, day
// "." month as the page writes the day; neither where they make no day of
// the calendar ("31 feb 2024", "la 31.2.").
void SetListDay(SystemTables& d, std::string_view year, std::string_view month, std::string_view day);

// Whether a date is written year "-" month "-" day (four digits, two, two).
// No list and no user gives a bet-file date in that form ("pv.kk"): a
// system file of an earlier version holds it only where the program's
// guess of the coming Saturday was saved as the race day.
bool IsYearMonthDayDate(std::string_view date);

// Whether a date, year "-" month "-" day (four digits, two, two) or day "."
// month (one or two digits each), names a day of the calendar: "31.2",
// "2024-02-30" and "2023-02-29" do not; "29.2" does, in a leap year.
bool IsDayOfTheCalendar(std::string_view date);

// A field without the blanks at either end, which are no part of it.
std::string_view WithoutEndBlanks(std::string_view text);

// The race date as the bet file takes it ("pv.kk"), from a date typed into
// the bet-file window: the blanks at either end dropped, day "." month of a
// day of the calendar as it stands, with a closing dot or a year as its day
// and month ("14.12.", "14.12.2026" and "14.12.26" -> "14.12"; "29.2.2025"
// and "29.2.25" are no day),
// a year-month-day of such a day as its day and month ("2026-12-19" ->
// "19.12"); empty for any other text.
std::string BetFileDayMonth(std::string_view text);

// The bet-file date a system file brings, as BetFileDayMonth takes it; none
// for a year-month-day (what an earlier version guessed at start, never a
// day of the list or of the user) and for a text that is no day.
std::string SavedBetFileDate(std::string_view date);

// A race day as day "." month without leading zeros, from a day written
// either way ("2024-12-07" or "07.12" give "7.12"), blanks at the ends and a
// closing point aside (" 19.12 " and "19.12." give "19.12"); empty when the
// text is no day.  Two dates name the same day when these agree.
std::string RaceDayMonth(std::string_view day);

// The day a list's main caption names: the last word of the list's part of
// the caption (between the two ten-blank gaps that follow the program's
// name and precede the maker's address) where that word is a day, written
// year-month-day or day.month; empty where the caption names none (the
// start-up caption, a teletext list's).
std::string CaptionListDay(std::string_view mainCaption);

// The track a list's main caption names: what stands between the game's
// name `gameName` and the day (CaptionListDay) or the end of the list's part
// of the caption, as the captions join them ("V75 Solvalla 14.12" gives
// "Solvalla", "Toto 75  28.11" none); nullopt where the caption names no
// list of that game.
std::optional<std::string> CaptionListTrack(std::string_view mainCaption, std::string_view gameName);

// The race number on the day's card of the list's first leg, where its
// heading (LegHeadings) names one ("Lopp 4 ...", "LOPP 4 ...") or its Toto 75
// page does (TotoFirstLegRace); 0 where it names none.
int ListFirstLegRace(const SystemTables& d);

// A main caption with the day it names (CaptionListDay) replaced by
// `newDay`; unchanged when it names none.
std::string WithListDay(std::string_view mainCaption, std::string_view newDay);

// A board or graph caption with its last word `day` replaced by `newDay` (an empty newDay
// leaves the blank before it, as a list of no day shows); unchanged when
// `day` is empty or stands in it as no word.
std::string WithCaptionDay(std::string_view caption, std::string_view day, std::string_view newDay);

// The race a held list is of, as far as the bet file goes: its game and its
// day; a list of no day is a race of its own, told by its number.  A typed
// first leg and own track code belong to it (SystemTables::
// TypedBetFieldsByRace).
std::string RaceOfList(const SystemTables& d);

// A list brought in afresh, not a page added to the list held (an import, a
// new Toto 75 set, a loaded system): it takes the next ListNumber, so that
// nothing typed for another list of no day shows with it.
void NumberNewList(SystemTables& d);

// The bet-file fields a system file keeps for the race held: those typed
// for it, and where none is typed the first leg its Toto 75 page named,
// which the file keeps nowhere else (the leg headings of the operator's
// lists are saved with their race lines).
TypedBetFields SavedBetFields(const SystemTables& d);

// What the user typed in the bet-file window for the race of the list held.
TypedBetFields TypedBetFieldsOf(const SystemTables& d);
// Records it for that race; empty fields forget it.
void SetTypedBetFields(SystemTables& d, const TypedBetFields& fields);

// The captions of the Toto 75 lists: the main and graph captions of a pasted
// set start "Trabol T7 ", name the game after ten blanks; those of the
// teletext pages start "Trabol T76 ".
inline constexpr std::string_view kMainCaptionStart = "Trabol T7 ";
inline constexpr std::string_view kTeletextCaptionStart = "Trabol T76 ";
inline constexpr std::string_view kCaptionGameGap = "          ";
inline constexpr std::string_view kTotoGame = "Toto 75";

// Whether the main window's caption a system file keeps shows that its start
// lists came from the Toto 75 pages, pasted or read from teletext: only their
// captions name that game or that program.  The file says nothing else of
// where its lists came from.
bool CaptionShowsTotoList(std::string_view mainCaption);

}  // namespace trabol
