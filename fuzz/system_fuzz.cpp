// The system file reader (*.Tr7).  Any bytes either load as a complete,
// valid system or are refused with a message, and a refused file leaves the
// program's system as it was.  A loaded system saved and loaded again gives
// the same tables, captions (an earlier version's guessed day set right by
// the first load), list day and typed bet-file fields, and its file saved
// once more gives the same lines.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SystemFileExample.h"
#include "conditions/AbcdDistributions.h"
#include "core/FileEncoding.h"
#include "core/ListGame.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "fuzz_check.h"
#include "output/BetFile.h"

using namespace trabol;

namespace {

struct Program {
    // The program's system when a file is opened, a rich one so that a
    // half-applied file would show; never changed.
    std::unique_ptr<SystemData> current;
    // Its tables as they were, to compare with after every read.
    std::unique_ptr<SystemTables> before;
    // Where a loaded system is made the current one.
    std::unique_ptr<SystemData> work;
};

const Program& TheProgram() {
    static const Program program = [] {
        Program p;
        p.current = std::make_unique<SystemData>();
        FillAbcdDistributionTexts(*p.current);
        SystemFileWindowState window;
        test::BuildRichSystem(*p.current, window);
        p.current->DriverNames[1][1] = "not in the file";
        p.before = std::make_unique<SystemTables>(*p.current);
        p.work = std::make_unique<SystemData>();
        return p;
    }();
    return program;
}

// A scoring condition that a save counts as in use: one with a point or an
// active test.  Only such conditions carry their limits in the file.
bool ScoringInUse(const SystemTables& t, int c) {
    if (t.ScoringSumActive[c] == 1 || t.ScoringProductActive[c] == 1) return true;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (t.ScoringPoints[leg][h][c] > 0) return true;
    return false;
}

// The tables of a loaded file as a save and a load give them back: reals
// exactly, the sum limits of a scoring condition out of use to their reset
// values, a bet-file day as a load takes it (one saved year-month-day, an
// earlier version's guess, or no day of the calendar as none), and no game kind (an earlier version's file) as the game its
// captions name.
SystemTables AsSaved(const LoadedSystem& loaded) {
    const SystemTables& t = *loaded.tables;
    SystemTables s = t;
    s.BetFileDate = SavedBetFileDate(s.BetFileDate);
    if (s.GameKind == 0)
        s.GameKind = GameKindOfCaptions(
            {loaded.window.mainCaption, loaded.window.boardCaption, loaded.window.graphCaption});
    for (int c = 1; c <= kConditions; ++c)
        if (!ScoringInUse(t, c)) {
            s.ScoringSumMax[c] = 700;
            s.ScoringSumMin[c] = 0;
        }
    for (int right = 4; right <= 7; ++right) {
        double read = 0;
        FUZZ_CHECK(ParseReal(FormatReal(s.RowPayout[right]), read) && read == s.RowPayout[right]);
    }
    return s;
}

// What the reader promises of a file it accepted.
void CheckValid(const LoadedSystem& loaded) {
    FUZZ_CHECK(loaded.tables);
    const SystemTables& t = *loaded.tables;
    FUZZ_CHECK(t.CouponCount >= 0 && t.CouponCount <= kRowCapacity);
    FUZZ_CHECK(t.RowCount >= 0 && t.RowCount <= kRowCapacity);
    std::int64_t rows = 0;
    for (std::size_t k = 0; k < std::size_t(t.CouponCount); ++k) {
        std::int64_t product = 1;
        for (int leg = 1; leg <= kLegs; ++leg) {
            FUZZ_CHECK(loaded.coupons[leg].size() == std::size_t(t.CouponCount));
            const int32 mask = loaded.coupons[leg][k];
            FUZZ_CHECK(mask >= 0 && mask <= 0xFFFF);
            product *= std::popcount(std::uint32_t(mask));
        }
        rows += product;
    }
    FUZZ_CHECK(rows <= kRowCapacity);
    // Values that the program uses as indexes.
    FUZZ_CHECK(t.GameKind >= 0 && t.GameKind <= 3);
    FUZZ_CHECK(t.ReserveMode >= 1 && t.ReserveMode <= 4);
    for (int leg = 1; leg <= kLegs; ++leg) {
        int marked = 0;
        for (int h = 1; h <= kHorses; ++h) FUZZ_CHECK(t.Marks[leg][0][h] <= kGroups);
        for (int g = 1; g <= kGroups; ++g) marked += t.Marks[leg][g][0];
        FUZZ_CHECK(marked <= kHorses);
        for (int n = 1; n <= kHorses; ++n) {
            FUZZ_CHECK(t.ReserveLabelSlot[leg][n] >= 1 && t.ReserveLabelSlot[leg][n] <= kHorses);
            FUZZ_CHECK(t.ReserveOrder[leg][n] >= 1 && t.ReserveOrder[leg][n] <= kHorses);
            FUZZ_CHECK(t.OwnOrder[leg][n] <= kHorses);
        }
        FUZZ_CHECK(t.LoadedCorrectRow[leg] <= kHorses);
        // The grading's inputs: the file's own, or none.
        for (int h = 1; h <= kHorses; ++h) {
            FUZZ_CHECK(t.Scratched[leg][h] <= 1);
            FUZZ_CHECK(t.ResultReserveOrder[leg][h] <= kHorses);
        }
    }
    for (int c = 1; c <= kConditions; ++c) {
        FUZZ_CHECK(CutText(t.HorseCondComment[c], kCommentLength) == t.HorseCondComment[c]);
        FUZZ_CHECK(CutText(t.ScoringComment[c], kCommentLength) == t.ScoringComment[c]);
    }
    FUZZ_CHECK(loaded.window.rowDifference >= 0 && loaded.window.rowDifference <= 5);
}

// Reads `lines` over the program's system and checks the promise: a valid
// system, or an error that names a line of the file and changed nothing.
SystemFileError Read(const std::vector<std::string>& lines, LoadedSystem& loaded) {
    const Program& p = TheProgram();
    // The bet-file window's tracks and codes, as the main window reads a file.
    SystemFileError error = ReadSystemFile(lines, *p.current, loaded, IsOwnTrackCode);
    if (error.ok()) {
        CheckValid(loaded);
    } else {
        FUZZ_CHECK(!loaded.tables);
        FUZZ_CHECK(error.line >= 1 && std::size_t(error.line) <= lines.size() + 1);
        FUZZ_CHECK(!SystemFileErrorText(error).empty());
        FUZZ_CHECK(static_cast<const SystemTables&>(*p.current) == *p.before);
    }
    return error;
}

// Makes a loaded system the current one as the main window does, and saves it.
std::vector<std::string> ApplyAndSave(const LoadedSystem& loaded) {
    SystemData& d = *TheProgram().work;
    ApplyLoadedSystem(d, loaded);
    d.CorrectRow = d.LoadedCorrectRow;
    return WriteSystemFile(d, loaded.window);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = DecodeLines(std::string_view(reinterpret_cast<const char*>(data), size));
    LoadedSystem first;
    if (!Read(lines, first).ok()) return 0;

    // Saved and loaded again: the same system, as far as the file holds it.
    const std::vector<std::string> saved = ApplyAndSave(first);
    LoadedSystem second;
    FUZZ_CHECK(Read(saved, second).ok());
    FUZZ_CHECK(AsSaved(first) == *second.tables);
    FUZZ_CHECK(first.window == second.window);
    FUZZ_CHECK(first.coupons == second.coupons);
    // A save is of this version: its captions name the list's day as the
    // load took it (an earlier version's guess already gone), and its
    // spare text line carries the typed bet-file fields.
    FUZZ_CHECK(second.thisVersion);
    FUZZ_CHECK(second.listDay == first.listDay);
    FUZZ_CHECK(second.listDay == CaptionListDay(second.window.mainCaption));

    // Through the bytes of a file: a second save writes the same file.
    const std::vector<std::string> written = fuzz::ThroughFile(saved);
    LoadedSystem third;
    FUZZ_CHECK(Read(written, third).ok());
    FUZZ_CHECK(ApplyAndSave(third) == written);
    return 0;
}
