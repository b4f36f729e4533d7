// The system file (*.Tr7): a whole betting system as text lines, one value a
// line, found only by its position.  Writing builds the line list from the
// system's tables and the states of a few controls; reading checks the whole
// list into a separate value first, so a damaged file never touches the
// program's system.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SystemData.h"

namespace trabol {

inline constexpr const char* kSystemFileHeader = "Trabol 7";
inline constexpr const char* kSystemFileTrailer = "Sist ZQ";
inline constexpr const char* kSystemFileExtension = ".Tr7";

// States of controls that the file carries beside the tables.  The windows
// fill it before a save and set their controls from it after a load.
struct SystemFileWindowState {
    std::string mainCaption;   // the main window
    std::string boardCaption;  // the start-list board
    std::string graphCaption;  // the graph window
    // Restriction boxes of the reduce window, in file order: CBVinnare,
    // CBVillkor, CBovrigt, CBABCD, CBStartnr, CBChans.
    std::array<bool, 6> reduceBoxes{};
    // The ticked row-difference button 1..5 of the reduce window; 0 = none.
    int rowDifference = 1;
    // The "Aktiiv." boxes of the main window, in file order: VlkstartnrJA,
    // VlkvinstchJA, ADlistaJa, CBUtdelning, Vlkovrigt.
    std::array<bool, 5> gates{};
    // The stake boxes, in the order of kStakeBoxes.
    std::array<bool, 12> stakes{};
    // Captions of Lsnvlk, Lvchvlk, LabelPris, Antalkusar and Maxrader.
    std::array<std::string, 5> labels;
    // Texts of the grading window's payout edits for 7, 6 and 5 right.
    std::array<std::string, 3> payoutTexts;
    // The first leg and the own track code typed in the bet-file window for
    // the system's race.  The file keeps them in its spare text, behind a
    // mark that also tells a file of this version from an earlier one.
    TypedBetFields betFields;

    bool operator==(const SystemFileWindowState&) const = default;
};

// The bound of a system file read: the largest the program writes, every
// coupon of 1,000,000 holding every horse and every number at its widest,
// holds 49.1 MB; the rest is room for long texts.
inline constexpr std::size_t kSystemFileLimit = std::size_t(64) << 20;

// The lines of the system file of `d` (coupons 1..CouponCount of RowTable).
std::vector<std::string> WriteSystemFile(const SystemData& d, const SystemFileWindowState& window);

struct SystemFileError {
    enum class Kind { None, BadHeader, Truncated, NotANumber, OutOfRange, BadTrailer };
    Kind kind = Kind::None;
    int line = 0;  // 1-based line of the fault
    bool ok() const { return kind == Kind::None; }
};

// The message shown for a file that could not be used.
std::string SystemFileErrorText(const SystemFileError& error);

// A file read and checked, not yet made the current system.
struct LoadedSystem {
    // The tables as they stand after the load: the current ones with the
    // resets that precede a load, overwritten by the file's values.
    std::unique_ptr<SystemTables> tables;
    // Coupon masks: coupons[leg][k] for leg 1..7, k = 0..CouponCount-1.
    std::array<std::vector<int32>, 8> coupons;
    SystemFileWindowState window;
    // Whether the file was written by this version: its captions name the
    // list's own day.  An earlier version's could name the day it guessed at
    // start.
    bool thisVersion = false;
    // The day of the loaded list: the day its captions name, but where an
    // earlier version's file names a year-month-day that its bet-file date
    // does not name (the captions are set to name that date, or none).
    std::string listDay;
    // The track of the loaded list, as its captions name it.
    std::string listTrack;
};

// Whether a track line (without blanks at its ends), with the game of that
// kind, holds an own track code an earlier version kept there rather than a
// track.  The codes and tracks of the bet-file window are the bet file's
// business: the reader of the file is told them (IsOwnTrackCode).
using OwnTrackCodeTest = std::function<bool(const std::string& trackLine, int32 gameKind)>;

// Reads `lines` over a copy of `current`.  On success fills `out`; on any
// fault returns it and leaves `out` unusable.  `current` is never changed.
//
// The track line holds the list's track or the track the user chose, but an
// earlier version kept there the own track code the user typed: a track line
// that `isOwnTrackCode` takes for such a code (written as a code, naming no
// track of the bet-file window) and that is not the track the captions name
// comes back as the typed own code; the list's track is then the captions'.
// A list's name for its track (a Toto 75 set's "Lahti") is never such a
// code, whatever track it names: the file's typed fields, first leg and
// track come back as saved.  A mark of this version whose own code is not
// the code on the track line was left by an earlier version that saved the
// file again: the file is an earlier version's.  Without `isOwnTrackCode`
// every track line is a track.
SystemFileError ReadSystemFile(const std::vector<std::string>& lines, const SystemTables& current,
                               LoadedSystem& out, const OwnTrackCodeTest& isOwnTrackCode = {});

// The resets of the data that precede every load: marks, winner counts,
// A/B/C/D conditions and distribution flags, payout limits and the computed
// system's flags and counts.
void ResetSystemDataBeforeLoad(SystemTables& t);

// Makes a checked file the current system: its tables, its coupons in
// RowTable (alive in slice 0), SingleRowCopy rebuilt from the coupons, and
// the counts a load recomputes.  What the file does not keep but tells is
// set from it: where the start lists came from, the game and the race of
// the saved system, whether every leg has percentages, and that the saved own
// order is the board's.  Where the file brings another list than the one
// held, the details it does not keep are emptied (ClearListDetailsNotSaved).
// The list's day is the loaded one (LoadedSystem::listDay), and the first
// leg and own track code typed for the race come back with it.
// CorrectRow is left to the grading window, which takes LoadedCorrectRow;
// the horses absent and the reserve order of the grading are the file's
// (none where it keeps none: TakeResultInputsOfFile), never another
// system's.
void ApplyLoadedSystem(SystemData& d, const LoadedSystem& loaded);

// What a load makes of the race the system is for: the game from the saved
// game kind (from the saved captions when it is 0), its game code and name;
// the track of the list from its captions (LoadedSystem::listTrack) and the
// bet file's date from the saved BetFileDate, where a year-month-day
// BetFileDate (an earlier version's guess) is no day.  Nothing of another
// list in memory stays.
void ApplyLoadedRaceIdentity(SystemData& d, const LoadedSystem& loaded);

// Whether the start lists a file brings are the ones the program holds: the
// same race lines and the same horse at every start number of every leg, on
// the same day.
bool HoldsSameStartLists(const SystemTables& held, const LoadedSystem& loaded);

// The spare text line of the system file: the mark of this version with the
// typed bet-file fields, then the spare text that passes through.
std::string SpareTextLine(const TypedBetFields& typed, const std::string& spareText);
// Reads such a line back; false (the line all spare text, no fields) for a
// line of an earlier version.
bool ReadSpareTextLine(const std::string& line, TypedBetFields& typed, std::string& spareText);

// What the file does not keep of a start list belongs to the list it was
// taken from: drivers, odds, points, the fetch time and the texts of the
// pages.  A load of another list empties them, and the leg headings become
// the loaded race lines, so that no window shows another day's race beside
// the loaded horses.  (The list's date becomes the loaded one: see
// ApplyLoadedSystem.)
void ClearListDetailsNotSaved(SystemTables& t);

// The counts a load recomputes from the loaded tables: FullSystemSize,
// ActiveAbcdConditionCount, AbcdNejCount, HorseCondActiveCount, the reserve
// labels' horse numbers (ReserveLabelHorse, ReserveLayoutLoaded) and the
// draw weights of the marked horses (DrawPercent).
void RecountAfterLoad(SystemTables& t);

// The number of marked horses over the seven legs.
int MarkedHorseCount(const SystemTables& t);

// The path with the file name's extension replaced by ".Tr7" (appended when
// the name has none).  Only the last path component is looked at.
std::string ForceSystemFileExtension(const std::string& path);


}  // namespace trabol
