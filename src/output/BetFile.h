// The bet file for the Finnish tote's online service (Totoline): one line
// per coupon of a range, a total line, and for a syndicate game a line with
// the shares and options.  Fields are separated by ";".
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/SystemData.h"

namespace trabol {

// The syndicate choices of the syndicate window.
struct SyndicateChoice {
    bool on = false;                // "Kyllä" selected
    bool anyCustomer = true;        // every customer may buy, not only the own player group
    bool nameShown = true;          // the organiser's name is shown to all
    bool oneSharePerBuyer = false;  // one share on sale per player
};

// What the bet-file window hands the writer besides the coupons.
struct BetFileRequest {
    bool allCoupons = true;         // else coupons first..last
    int32 first = 1, last = 1;
    std::string track;              // track code as typed
    std::string date;               // race date as typed
    std::string firstLeg;           // race number of the first leg as typed
    int32 stakeCents = 0;           // stake per row
    SyndicateChoice syndicate;
};

// Money as the service reads it: whole euros, ",", the cents without a
// leading zero except that 5 cents reads "05" (0 -> 0,0; 5 -> 0,05;
// 50 -> 0,50; 100 -> 1,0; 720 -> 7,20).
std::string BetMoney(std::int64_t cents);

// The two reserve horses written for one leg of a coupon whose horse mask in
// that leg is `mask`, by the reserve mode (2 chosen order, 3 fixed,
// 4 nearest).  Mode 1 has no reserves: {0, 0}.
std::array<int, 2> BetFileReservePair(const SystemTables& d, int leg, int32 mask);

// The legs field of one coupon: L1(R1)/.../L7(R7), or L1/.../L7 without
// reserves.
std::string BetFileLegs(const SystemData& d, int coupon);

// Single rows of one coupon: the product of its legs' horse counts.
std::int64_t CouponRowCount(const SystemData& d, int coupon);

// The coupon range actually written: all coupons, or first..last held
// within 1..CouponCount.  Empty (first > last) when there is nothing.
std::array<int32, 2> BetFileRange(const SystemData& d, const BetFileRequest& r);

// True when the syndicate line is written: the game is on and a total of
// shares has been chosen.
bool WritesSyndicateLine(const SystemTables& d, const SyndicateChoice& s);

// What a press of "Tallenna " settles before the file is chosen: the shares
// offered to others (syndicate on), and the race date as the system's
// bet-file date.  The start lists' date stays the list's own.
void PrepareBetFile(SystemTables& d, const BetFileRequest& r);

// The fields as the file carries them: the blanks at either end are no
// part of a field, a race date of a day of the calendar typed with a year
// or a closing dot goes as its day and month (BetFileDayMonth: "14.12."
// and "14.12.2026" -> "14.12", "2026-12-19" -> "19.12"), and a track code
// typed in small letters goes in capitals ("lp" -> "LP").
BetFileRequest WrittenBetFileFields(BetFileRequest r);

// Why the fields of a request can't go into the file as they stand, as the
// window tells the user before anything is written: the race date is a day
// of the calendar as day "." month, the first leg a race number 1..99, the
// track code capital letters A-Z as the codes of the tracks; the file's
// separator ";", a line break, a control, an invisible character and one
// Windows-1252 lacks are named as such.  The message names the field by a
// label the window shows ("Ravipäivä", "Lähtö", and "Rata", the frame of
// the code field) and says what it takes; empty when every field is sound.
std::string BetFileFieldProblem(const BetFileRequest& r);

// Every line of the file, in order.
std::vector<std::string> BetFileLines(const SystemData& d, const BetFileRequest& r);

// A path chosen in the save dialog as the file is written: the extension
// replaced by ".txt" (added when there is none), the rest as chosen.
std::string BetFilePath(const std::string& chosen);

// A track of the bet-file window: its radio, caption and the code the bet
// file carries; `number` is a Finnish track's number, 0 for a Swedish one.
struct BetTrack {
    const char* radio;
    const char* caption;
    const char* code;
    int number;
};

// The tracks in the order of the window's columns: two Finnish columns,
// two Swedish ones.
std::span<const BetTrack> BetTracks();

// The track the bet file of the system is for: the track TrackName names
// (its text before any "(", blanks and case aside), with the Finnish game
// the Finnish track of the number after its "(", else the track
// StartListTrack names; nullptr when they name none of the tracks.
const BetTrack* BetFileTrackOf(const SystemTables& d);

// Whether the track line of a system file holds an own track code that an
// earlier version kept there: written as the tote writes its codes (capital
// letters A-Z, no longer than the longest code of the window's tracks) and
// naming no track of the window.  A name a list gives its track ("Lahti",
// "Vermo, Helsinki", "Härmä") never is: it is not to be written in capitals
// as a code.  `trackLine` is the line without blanks at its ends.
bool IsOwnTrackCode(const std::string& trackLine, int32 gameKind);

// The Finnish track number named by a start list's track name: the two
// characters after its first "(" (its first two characters when it has
// none) read as a number; 6 (Forssa) when they are not one.
int TotoTrackNumberOf(const std::string& trackName);

}  // namespace trabol
