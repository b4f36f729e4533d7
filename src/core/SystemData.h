// The whole state of one betting system and of the program around it.
//
// Every table keeps the index ranges the rest of the program is written
// against: legs 1..7, start numbers 1..16, groups 1..4 (0 = none),
// conditions 1..100, distributions 1..120, hit counts 0..7.  Tables that
// start at 1 keep their unused 0 slot so formulas read literally.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace trabol {

using flag = std::uint8_t;
using byte = std::uint8_t;
using int32 = std::int32_t;

constexpr int kLegs = 7;
constexpr int kHorses = 16;
constexpr int kGroups = 4;
constexpr int kConditions = 100;
constexpr int kDistributions = 120;
constexpr int kNumberGroups = 20;
constexpr int kRowCapacity = 1000000;
constexpr int kCommentLength = 40;

// Zeroed memory for a row table, straight from the system: its pages stay
// untouched, and cost nothing, until they are written.  (A heap block of
// this size may be a reused one that calloc has to clear page by page.)
void* AllocateRowCells(std::size_t bytes);
void FreeRowCells(void* cells, std::size_t bytes);

// One of the three big row tables: slices 0..7, entries 0..1 000 000.
template <typename T>
class RowSlices {
public:
    static constexpr std::size_t kStride = kRowCapacity + 1;
    static constexpr std::size_t kCells = 8 * kStride;
    RowSlices() : cells_(static_cast<T*>(AllocateRowCells(kCells * sizeof(T)))) {}
    RowSlices(const RowSlices& other) : RowSlices() { std::memcpy(cells_.get(), other.cells_.get(), kCells * sizeof(T)); }
    RowSlices& operator=(const RowSlices& other) {
        if (this != &other) std::memcpy(cells_.get(), other.cells_.get(), kCells * sizeof(T));
        return *this;
    }
    // A move takes the cells without copying them and leaves a usable table
    // behind: a fresh zeroed one, or after an assignment the other's cells.
    RowSlices(RowSlices&& other) : RowSlices() { cells_.swap(other.cells_); }
    RowSlices& operator=(RowSlices&& other) noexcept {
        cells_.swap(other.cells_);
        return *this;
    }
    T* operator[](int slice) { return cells_.get() + std::size_t(slice) * kStride; }
    const T* operator[](int slice) const { return cells_.get() + std::size_t(slice) * kStride; }
    // Every cell zero, writing each page.
    void clear() { std::memset(cells_.get(), 0, kCells * sizeof(T)); }
    // Every cell zero on fresh pages: the old ones go back to the system,
    // and the table is as light as a new one.
    void reset() { cells_.reset(static_cast<T*>(AllocateRowCells(kCells * sizeof(T)))); }
    bool operator==(const RowSlices& other) const {
        return std::memcmp(cells_.get(), other.cells_.get(), kCells * sizeof(T)) == 0;
    }

private:
    struct Free {
        void operator()(T* p) const { FreeRowCells(p, kCells * sizeof(T)); }
    };
    std::unique_ptr<T[], Free> cells_;
};

template <typename T, std::size_t A, std::size_t B>
using Table2 = std::array<std::array<T, B>, A>;
template <typename T, std::size_t A, std::size_t B, std::size_t C>
using Table3 = std::array<Table2<T, B, C>, A>;

// The 5-, 6- and 7-right rows of one graded coupon, and whether it won.
struct CouponGradeRecord {
    int32 five = 0, six = 0, seven = 0;
    int32 win = 0;
    bool operator==(const CouponGradeRecord&) const = default;
};

// Where the start lists came from: nowhere since start, the Toto 75 teletext
// pages (pasted or fetched), or elsewhere (an operator's list, the export).
// A loaded system's lists count as the Toto 75 pages' when its saved caption
// shows they came from there, else as from elsewhere.
enum class StartListSource : byte { None, Toto75, Other };

// What the user typed in the bet-file window for a race; empty = nothing
// typed, the window shows the game's own first leg and the list's track.
struct TypedBetFields {
    std::string firstLeg;
    std::string ownTrackCode;
    bool empty() const { return firstLeg.empty() && ownTrackCode.empty(); }
    bool operator==(const TypedBetFields&) const = default;
};

// Everything but the three big row tables.
struct SystemTables {

    // ---- Marks -----------------------------------------------------------
    Table3<byte, 8, 5, 17> Marks{};            // [leg][0][h] group; [leg][g][h] member; [leg][g][0] count
    int32 FullSystemSize = 0;
    std::array<flag, 8> LegMarksChanged{};     // default 1 in every leg
    int32 ClickedMarkCode = 0;
    int32 ClickedWinnerCount = 0;

    // ---- Rows and coupons (the row tables themselves are in SystemData) ----
    int32 RowCount = 0;
    int32 CouponCount = 0;
    int32 MergedCouponCount = 0;
    Table2<int32, 8, 17> SystemPercent{};

    // ---- A/B/C/D conditions and distributions -----------------------------
    Table2<flag, 8, 5> WinnerCountAllowed{};    // [count 0..7][group 1..4], default 1
    Table2<flag, 8, 5> WinnerCountImpossible{}; // default 1
    Table3<flag, 8, 5, 101> AbcdConditionCells{}; // [leg][group][cond]; [0][0][c] = legs in use
    Table2<flag, 8, 101> AbcdCountForbidden{};  // [hits][cond]
    Table2<flag, 8, 101> AbcdCountUnreachable{}; // default 1
    byte ActiveAbcdConditionCount = 0;
    int32 ClickedAbcdCode = 0;
    std::array<std::string, 121> AbcdDistributionTexts{};
    std::array<flag, 121> AbcdNejFlags{};
    byte AbcdNejCount = 0;
    std::array<int32, 121> AbcdDistributionRows{};
    int32 AbcdListRowTotal = 0;
    std::array<byte, 121> AbcdListRowMap{};
    int32 AbcdGridCol = 0, AbcdGridRow = 0;

    // ---- Conditions by horse number --------------------------------------
    Table3<flag, 8, 17, 101> HorseConditionCells{}; // [leg][horse][cond]
    Table2<flag, 8, 101> HorseCountForbidden{};
    Table2<flag, 8, 101> HorseCountUnreachable{};    // default 1
    std::array<flag, 101> HorseCondInUse{};
    std::array<flag, 101> HorseCondActive{};
    int32 HorseCondUsedCount = 0;
    int32 HorseCondActiveCount = 0;
    std::array<std::string, 101> HorseCondComment{};
    int32 HorseCondClickedCode = 0;
    flag HorseCondClipboardValid = 0;
    std::array<flag, 8> HorseCondClipboardForbidden{};
    std::array<flag, 8> HorseCondClipboardUnreachable{};
    Table2<flag, 8, 17> HorseCondClipboardCells{};
    std::string HorseCondClipboardComment;

    // ---- Scoring conditions ----------------------------------------------
    Table3<byte, 8, 17, 101> ScoringPoints{};   // [leg][horse][cond]
    std::array<int32, 101> ScoringSumMax{};     // 700
    std::array<int32, 101> ScoringSumMin{};
    std::array<int32, 101> ScoringSumMode{};    // 1
    std::array<int32, 101> ScoringProductMode{}; // 1
    std::array<int32, 101> ScoringSumActive{};
    std::array<int32, 101> ScoringProductActive{};
    std::array<int32, 101> ScoringCondActive{};
    byte ScoringActiveCount = 0;
    std::array<int32, 101> ScoringProductMaxMantissa{}; // 100
    std::array<int32, 101> ScoringProductMinMantissa{}; // 1
    std::array<int32, 101> ScoringProductMaxZeros{};    // 12
    std::array<int32, 101> ScoringProductMinZeros{};    // 0
    std::array<double, 101> ScoringProductMax{};        // 1e14
    std::array<double, 101> ScoringProductMin{};        // 0
    byte ScoringCurrent = 1;
    std::array<std::string, 101> ScoringComment{};
    flag ScoringClipboardValid = 0;
    Table2<byte, 8, 17> ScoringClipboardPoints{};
    int32 ScoringClipboardSumMax = 0, ScoringClipboardSumMin = 0;
    double ScoringClipboardProductMax = 0, ScoringClipboardProductMin = 0;
    byte ScoringClipboardSumActive = 0, ScoringClipboardProductActive = 0;
    byte ScoringClipboardSumMode = 0, ScoringClipboardProductMode = 0;
    std::string ScoringClipboardComment;

    // ---- Other conditions, group conditions, payout limits ---------------
    Table2<flag, 17, 8> NumberCountForbidden{};      // [number 1..16][count 0..7]
    Table2<flag, 17, 21> NumberGroupMember{};        // [number 1..16][group 1..20]
    std::array<byte, 21> NumberGroupMax{};           // 7
    std::array<byte, 21> NumberGroupMin{};           // 0
    std::array<flag, 21> NumberGroupRequired{};
    std::array<flag, 21> NumberGroupRemoved{};
    byte NumberGroupUsedCount = 0;
    std::array<int32, 8> SameNumberForbidden{};
    std::array<int32, 8> OddCountForbidden{};
    std::array<int32, 4> PairModes{};
    std::array<byte, 4> GroupCondLow{};              // 0
    std::array<byte, 4> GroupCondHigh{};             // 100
    // The group conditions as their window holds them, for the row engines:
    // CBA1..CBA3, CB11..CB3100 and the texts of E1L..E3L / E1H..E3H as typed.
    std::array<flag, 4> GroupCondOn{};
    Table2<flag, 4, 101> GroupCondMember{};          // [group 1..3][cond]
    std::array<std::string, 4> GroupCondLowText{};   // "0"
    std::array<std::string, 4> GroupCondHighText{};  // "100"
    int32 PayoutLowerLimit = 0;
    int32 PayoutUpperLimit = 100000000;

    // ---- Start lists ------------------------------------------------------
    Table2<std::string, 8, 17> HorseLabels{};
    Table2<std::string, 8, 17> DriverNames{};
    Table2<std::string, 8, 17> OddsTexts{};
    Table2<int32, 8, 17> HorseOdds{};
    Table2<std::string, 8, 17> PercentTexts{};       // "  0"
    Table2<int32, 8, 17> LegPercentages{};
    Table2<int32, 8, 17> HorseScratched{};
    Table2<int32, 8, 17> HorsePresent{};
    Table2<std::string, 8, 17> HorseExtraTexts{};
    Table2<std::string, 8, 17> HorseSpareTexts{};
    Table2<int32, 8, 17> HorsePoints{};
    Table2<std::string, 8, 17> OddsTextCopies{};
    Table2<int32, 8, 17> HorseDisplaySlot{};
    Table2<std::string, 8, 11> RaceInfoLines{};      // [leg][line 1..10]
    std::array<std::string, 8> LegHeadings{};
    std::string StartListTrack, TrackName, StartListDate, RaceDateDayMonth;
    std::string StartListFetchedAt, StartListGame, TeletextPageTitle, TeletextStatus, TurnoverText;
    flag StartListsExist = 0;
    flag PercentagesExist = 0;
    flag AllLegsHavePercentages = 0;
    flag StartListEverImported = 0;
    flag Streck100Mode = 0;
    Table2<int32, 8, 17> Streck100Percent{};        // leg-normalised public percentages
    flag PointsFileLoaded = 0;
    int32 FirstPageLoadCount = 0;
    int32 PastePageCode = 0;
    // Where the lists the tables hold came from: a Toto 75 page pasted on a
    // list of another source clears that list first, so that the tables never
    // mix two race days.
    StartListSource ListSource = StartListSource::None;
    // Which list since the start the tables hold: every list brought in
    // afresh (not a page added to the set held) takes the next number, so
    // that a list of no day is told from every other (RaceOfList).
    int32 ListNumber = 0;
    // The race number on the day's card of the first leg of a Toto 75 set,
    // where its "L 1-2" page names it ("Lähtö 3 T75-1"); 0 where none does.
    // The operator's lists name theirs in their leg headings.
    int32 TotoFirstLegRace = 0;

    // ---- Start-list board order and work state ----------------------------
    Table2<int32, 8, 17> OwnOrder{};                 // identity from the board's creation
    flag OwnOrderMode = 1;
    flag OwnOrderSeeded = 0;
    flag BoardReloadPending = 0, BrowserBoardReloadPending = 0;
    flag BoardFilled = 0;
    std::array<flag, 8> LegPopupOpen{};
    int32 DraggedPanelCode = 0;                     // 11 from the board's creation
    int32 DragSlot = 0, DropTargetSlot = 0;
    int32 DropY = 0, DragStartTop = 0;
    int32 BoardPanelHeight = 0, BoardPanelGap = 0;
    int32 MoveDirection = 0;                        // 1 up, 2 down
    flag RelayoutAllLegs = 0;
    // The press on a board mark square that its release finishes (leg 0: none).
    int32 MarkPressLeg = 0, MarkPressGroup = 0, MarkPressHorse = 0;
    int32 MarkReleaseX = 0, MarkReleaseY = 0;

    // ---- Result, grading and payouts --------------------------------------
    std::array<byte, 8> CorrectRow{};
    std::array<byte, 8> LoadedCorrectRow{};
    Table2<flag, 8, 17> Scratched{};
    std::array<double, 9> RowPayout{};               // [right 4..8]
    std::array<double, 9> ClassWinnings{};
    flag RowsGraded = 0;
    int32 ResultSaved = 0;
    int32 ResultReapplied = 0;
    byte NextLegNumber = 0;
    byte NextLegClass = 0;
    std::array<std::int64_t, 8> GradeTotals{};        // rows of the system by legs right, [0..7]
    std::vector<CouponGradeRecord> CouponGradeRecords; // [coupon 1..CouponCount] of the last grading
    int32 ListedWinnerCount = 0;
    std::array<byte, 8> ChanceRow{};

    // ---- Reserves -----------------------------------------------------------
    byte ReserveMode = 1;
    Table2<byte, 8, 17> ReserveOrder{};              // identity
    Table2<byte, 8, 17> ReserveLabelSlot{};          // identity
    Table2<byte, 8, 17> ReserveLabelHorse{};         // identity
    Table2<byte, 8, 3> FixedReserves{};              // (1, 2)
    flag ReserveLayoutLoaded = 0;
    Table2<byte, 8, 17> ResultReserveOrder{};        // identity
    int32 ReserveDragLabel = 0;
    byte ReserveDragFromSlot = 0, ReserveDropSlot = 0;
    int32 ReserveSlotOrigin = 0, ReserveSlotOffset = 0;
    std::array<int32, 17> ReserveSlotLeft{};

    // ---- Reduced systems and estimates -------------------------------------
    int32 RandomSeed = 765;
    int32 RowTarget = 0;
    int32 BuiltRowCount = 0;
    Table2<byte, 8, 17> WinProbability{};
    int32 EstimateRowCount = 0;      // N of the win-chance estimate
    Table2<byte, 8, 17> DrawPercent{};
    Table2<byte, 8, 17> BuiltRowPercent{};
    std::uint32_t RandomState = 0;   // state of the builder's generator
    flag NameHintsShown = 0;         // the reduce window's cells show horse and driver names

    // ---- Game, names and texts ------------------------------------------------
    int32 GameKind = 0;
    std::string GameCode;
    std::string SystemName;
    std::string SystemDate;
    std::string VersionText = "v. 10.14";
    std::string ProgramDir;
    std::string BetFileDate;
    std::string SystemFileSpareText;
    // The first leg and the own track code the user typed in the bet-file
    // window, by the race they were typed for (RaceOfList): a race that
    // comes back brings them back, another race never sees them.
    std::map<std::string, TypedBetFields> TypedBetFieldsByRace;

    // ---- Flags of the computed system ------------------------------------------
    flag SystemExists = 0;
    flag ReducedSystemExists = 0;
    flag SystemPercentValid = 0;
    flag KeepSystemOnce = 0;
    flag ComputedResultCleared = 0;
    flag SystemSaved = 0;

    // ---- Settings of windows held here ----------------------------------------
    flag PaperPrintPortrait = 1;
    flag CouponPrintPortrait = 1;
    flag ResultPrintPortrait = 1;
    int32 StakeFieldTop = 0, StakeFieldLeft = 0;
    int32 CouponNumberTop = 0, CouponNumberLeft = 0;
    int32 SevenOnlyMarkTop = 0, SevenOnlyMarkLeft = 0;
    byte CouponSettingsSpare = 1;
    flag NumberCouponsSetting = 0;
    flag FillInStakeSetting = 0;
    byte CouponLayout = 1;           // 1 "V75" or "Gammal, lång", 2 "Gammal, kort"
    int32 MergedCouponsShown = 0;
    byte TotoTrackNumber = 0;
    int32 SyndicateShares = 0;
    int32 SyndicateOwnShares = 0;
    int32 SyndicateSharesForSale = 0;

    // ---- State of single windows held here ------------------------------------
    int32 ViewedCouponIndex = 0;
    std::array<flag, 8> LegViewOpen{};
    int32 SavedNameCount = 0;

    // ---- Values fixed for the whole run ----------------------------------------
    static constexpr flag SevenLegGame = 1;
    static constexpr flag FiveLegGame = 0;
    static constexpr flag SystemChanged = 0;
    static constexpr flag SingleRowMode = 0;
    static constexpr flag RestoreOwnOrderPending = 0;
    static constexpr flag SkipPointsWidthCheck = 1;
    static constexpr int32 ReportRowCount = 0;
    static constexpr int32 ReportCouponCount = 0;
    static constexpr int32 MergedCouponCountAlt = 0;
    static constexpr int32 ResultReserveOrderSize = 16;

    bool operator==(const SystemTables&) const = default;
};

struct SystemData : SystemTables {
    SystemData();

    RowSlices<int32> RowTable;
    RowSlices<int32> CouponTable;
    RowSlices<byte> SingleRowCopy;

    bool operator==(const SystemData&) const = default;
};

// Puts every table of `d` back to its start-up value.
void SetGlobalDefaults(SystemData& d);
// The same for everything but the three row tables.
void SetTableDefaults(SystemTables& d);

// The program's one system.  Created at its defaults on first use.
SystemData& Sys();

// Start-up initialisation of the program's data: sets the defaults and seeds
// the builder's generator from the clock.  Runs once; later calls do nothing.
// No race date is set: a date is the list's or the user's, never a guess.
void InitGlobalDefaults();

}  // namespace trabol
