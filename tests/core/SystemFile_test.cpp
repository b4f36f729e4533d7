/*
 * Tests of the system file without windows. WriteSystemFile turns a SystemData and a window state
 * into text lines. ReadSystemFile parses such lines over the current program's data into a
 * LoadedSystem, or returns an error that carries a kind and a 1-based line. ApplyLoadedSystem then
 * copies a loaded system into a program and rebuilds the values derived from it. The tests pin
 * line counts and positions, placeholder and separator rules, and round trips. They also check
 * that refused files leave both the result and the current data untouched, and that a file name
 * always gets the system extension.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SystemFileExample.h"
#include "conditions/AbcdDistributions.h"
#include "core/FileEncoding.h"
#include "core/LineFile.h"
#include "core/ListGame.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"

using namespace trabol;
using trabol::test::BuildComputedExample;
using trabol::test::BuildRichSystem;
using trabol::test::ExampleWindowState;
using trabol::test::Mark;

namespace {

using Kind = SystemFileError::Kind;

// Program data as at start: the defaults and the A/B/C/D distribution texts.
std::unique_ptr<SystemData> FreshProgram() {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    return d;
}

// The computed example with the default window state; it is 9854 lines long and holds two coupons
// and no conditions in use.
std::vector<std::string> ComputedExampleFile() {
    auto d = FreshProgram();
    BuildComputedExample(*d);
    return WriteSystemFile(*d, ExampleWindowState());
}

// A read's outcome: the error, and on success the loaded system.
struct ReadResult {
    SystemFileError error;
    LoadedSystem loaded;
};

// Reads over a program at its start-up values.
ReadResult Read(const std::vector<std::string>& lines) {
    // Built once and shared by every call; each read here is checked against a program at its
    // start-up values.
    static const std::unique_ptr<SystemData> fresh = FreshProgram();
    ReadResult r;
    // On failure loaded.tables stays empty, which the damage tests check.
    r.error = ReadSystemFile(lines, *fresh, r.loaded);
    return r;
}

}  // namespace

TEST(SystemFileWrite, EmptySystemHas9840Lines) {
    auto d = FreshProgram();
    std::vector<std::string> lines = WriteSystemFile(*d, SystemFileWindowState{});
    ASSERT_EQ(lines.size(), 9840u);
    EXPECT_EQ(lines.front(), "Trabol 7");
    EXPECT_EQ(lines.back(), "Sist ZQ");
    // "NN" and "DD" stand in for an empty name and an empty date.
    EXPECT_EQ(lines[8], "NN");                 // empty name
    EXPECT_EQ(lines[9], "DD");                 // empty date
    EXPECT_EQ(lines[10], "0");                 // no coupons ...
    // The coupon masks come between the coupon count and the row count, so zero coupons make the
    // two counts adjacent.
    EXPECT_EQ(lines[11], "0");                 // ... so the row count follows at once
    EXPECT_EQ(lines[lines.size() - 2], "0");   // empty comment
}

TEST(SystemFileWrite, ComputedExampleHas9854LinesWithCouponsAndPrice) {
    std::vector<std::string> lines = ComputedExampleFile();
    ASSERT_EQ(lines.size(), 9854u);
    EXPECT_EQ(lines.front(), "Trabol 7");
    EXPECT_EQ(lines.back(), "Sist ZQ");
    // Coupon count 2, then 14 masks: legs 1-7 in turn, each with its two coupons.
    EXPECT_EQ(lines[10], "2");
    // Leg by leg, coupon by coupon.
    const std::vector<std::string> coupons(lines.begin() + 11, lines.begin() + 25);
    // Leg 1 holds masks 1 and 2 (horse 1 in coupon 1, horse 2 in coupon 2), and leg 2 holds 3 and
    // 1 (horses 1 and 2, then horse 1). The coupons give rows (1,1) and (1,2) and row (2,1).
    EXPECT_EQ(coupons, (std::vector<std::string>{"1", "2", "3", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(lines[25], "3");
    // The price line sits 218 lines from the end, whatever the variable blocks before it add.
    EXPECT_EQ(lines[lines.size() - 218], "0,15 €");
    EXPECT_EQ(EncodeLines({lines[lines.size() - 218]}), "0,15 \x80\r\n");
}

TEST(SystemFileWrite, VariableBlocksFollowTheConditionsInUse) {
    SystemFileWindowState w;
    auto d = FreshProgram();
    BuildRichSystem(*d, w);
    // Two coupons, two horse-number conditions and two scoring conditions in use.
    EXPECT_EQ(WriteSystemFile(*d, w).size(), 9840u + 7 * 2 + 100 + 152 * 2 + 114 * 2);
}

TEST(SystemFileWrite, TextsStayOnOneLineAndRealsUseTheUsersSeparator) {
    auto d = FreshProgram();
    d->SystemName = "kaksi\nriviä";
    d->HorseCondComment[1] = "a\r\nb";
    d->RowPayout[7] = 1234.5;
    d->RowPayout[6] = 1000;
    // Sets the separator for this process; the write formats reals with it.
    SetDecimalSeparator(',');
    std::vector<std::string> lines = WriteSystemFile(*d, SystemFileWindowState{});
    ASSERT_EQ(lines.size(), 9840u);
    // The line break becomes a space, so the name stays on one line.
    EXPECT_EQ(lines[8], "kaksi riviä");
    // Each of the two control characters becomes its own space, giving two spaces.
    EXPECT_EQ(lines[lines.size() - 201], "a  b");
    // A whole payout is written without a decimal part.
    EXPECT_EQ(lines[lines.size() - 206], "1000");
    EXPECT_EQ(lines[lines.size() - 205], "1234,5");

    // Either separator reads back.
    lines[lines.size() - 205] = "1234.5";
    ReadResult r = Read(lines);
    ASSERT_TRUE(r.error.ok());
    EXPECT_EQ(r.loaded.tables->RowPayout[7], 1234.5);
    EXPECT_EQ(r.loaded.tables->RowPayout[6], 1000);
    EXPECT_EQ(r.loaded.tables->SystemName, "kaksi riviä");
}

TEST(SystemFileRoundTrip, ALoadedSystemIsTheSavedOneAndSavesToTheSameLines) {
    SystemFileWindowState window;
    auto original = FreshProgram();
    BuildRichSystem(*original, window);
    // The rich system fills every kind of block, so the round trip reaches each of them.
    const std::vector<std::string> lines = WriteSystemFile(*original, window);

    ReadResult r = Read(lines);
    ASSERT_TRUE(r.error.ok()) << int(r.error.kind) << " at " << r.error.line;
    // The window state survives the file unchanged.
    EXPECT_EQ(r.loaded.window, window);
    auto loaded = FreshProgram();
    // The load is applied to another fresh program, not to the one that wrote the file.
    ApplyLoadedSystem(*loaded, r.loaded);

    EXPECT_EQ(loaded->PayoutUpperLimit, 100000000);
    EXPECT_EQ(loaded->LoadedCorrectRow, original->CorrectRow);
    EXPECT_EQ(loaded->FullSystemSize, 4);
    EXPECT_EQ(loaded->ActiveAbcdConditionCount, 1);
    EXPECT_EQ(loaded->AbcdNejCount, 2);
    EXPECT_EQ(loaded->HorseCondActiveCount, 1);
    EXPECT_EQ(loaded->ReserveLabelHorse[2][1], 15);  // the horse at position 2 of leg 2
    EXPECT_EQ(loaded->ReserveLayoutLoaded, 1);

    // Everything else is exactly the saved system; the correct row waits in
    // LoadedCorrectRow for the grading window.
    SystemTables expected = *original;
    expected.LoadedCorrectRow = original->CorrectRow;
    // A load leaves CorrectRow empty; the row waits in LoadedCorrectRow.
    expected.CorrectRow = {};
    expected.ActiveAbcdConditionCount = loaded->ActiveAbcdConditionCount;
    expected.AbcdNejCount = loaded->AbcdNejCount;
    expected.HorseCondActiveCount = loaded->HorseCondActiveCount;
    expected.ReserveLabelHorse = loaded->ReserveLabelHorse;
    expected.ReserveLayoutLoaded = 1;
    expected.ListSource = StartListSource::Other;  // its captions name no Toto 75 list
    expected.GameCode = "v75";                     // the code of the saved game
    expected.StartListGame = "V75";                // and its name
    expected.StartListTrack = original->TrackName;  // the race of the saved system
    expected.RaceDateDayMonth = original->BetFileDate;
    // The first leg and track code typed for its race, in a program that
    // knew of none.
    EXPECT_EQ(TypedBetFieldsOf(*loaded), (TypedBetFields{"6", "LP"}));
    expected.TypedBetFieldsByRace = loaded->TypedBetFieldsByRace;
    expected.StartListDate = "";  // the day its captions name: none, not the bet-file date nor the held list's
    expected.OwnOrderSeeded = 1;                   // the saved own order stands
    expected.ListNumber = loaded->ListNumber;      // a list of its own in the program
    // Another list than the fresh program's: the leg headings are the loaded race lines.
    for (int leg = 1; leg <= kLegs; ++leg) expected.LegHeadings[leg] = original->RaceInfoLines[leg][1];
    // Only the SystemTables part is compared as a whole; RowTable and SingleRowCopy are checked
    // below.
    EXPECT_TRUE(static_cast<const SystemTables&>(*loaded) == expected);
    for (int leg = 0; leg <= kLegs; ++leg)
        for (int k = 1; k <= 2; ++k) EXPECT_EQ(loaded->RowTable[leg][k], original->RowTable[leg][k]);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(loaded->SingleRowCopy[leg][r], original->SingleRowCopy[leg][r]) << leg << "," << r;

    // Moving the correct row back, as grading would, is needed before the rewrite can reproduce
    // the lines.
    loaded->CorrectRow = loaded->LoadedCorrectRow;
    EXPECT_EQ(WriteSystemFile(*loaded, r.loaded.window), lines);
}

TEST(SystemFileRead, PlaceholdersAndLongCommentsReadBack) {
    auto d = FreshProgram();
    // A name that equals its placeholder reads back as empty, the same as a name that is empty.
    d->SystemName = "NN";
    d->ScoringComment[4] = "0";
    // Longer than the 40 characters that the read keeps.
    d->HorseCondComment[5] = std::string(45, 'x');
    ReadResult r = Read(WriteSystemFile(*d, SystemFileWindowState{}));
    ASSERT_TRUE(r.error.ok());
    EXPECT_EQ(r.loaded.tables->SystemName, "");
    EXPECT_EQ(r.loaded.tables->ScoringComment[4], "");
    EXPECT_EQ(r.loaded.tables->HorseCondComment[5], std::string(40, 'x'));
}

TEST(SystemFileRead, ConditionsNotInTheFileAreResetAndOtherDataKept) {
    auto current = FreshProgram();
    // Data in use in the current program that the example file does not carry.
    current->HorseCondUsedCount = 1;
    current->HorseCondInUse[8] = 1;
    current->HorseConditionCells[2][3][8] = 1;
    current->HorseCountUnreachable[4][8] = 0;
    current->ScoringPoints[1][1][9] = 5;
    current->ScoringSumMax[9] = 100;
    current->ScoringCurrent = 9;
    // DriverNames is not in the file, so the read keeps the current value.
    current->DriverNames[1][1] = "Ohjastaja";  // not in the file
    Mark(*current, 4, 4, 3);

    LoadedSystem loaded;
    ASSERT_TRUE(ReadSystemFile(ComputedExampleFile(), *current, loaded).ok());
    const SystemTables& t = *loaded.tables;
    EXPECT_EQ(t.HorseCondInUse[8], 0);
    EXPECT_EQ(t.HorseConditionCells[2][3][8], 0);
    EXPECT_EQ(t.HorseCountUnreachable[4][8], 1);
    EXPECT_EQ(t.ScoringPoints[1][1][9], 0);
    // Reset to its start-up value of 700, not kept from the current program.
    EXPECT_EQ(t.ScoringSumMax[9], 700);
    EXPECT_EQ(t.ScoringCurrent, 1);
    EXPECT_EQ(t.DriverNames[1][1], "Ohjastaja");
    // The mark from the current program is gone; the marks come only from the file.
    EXPECT_EQ(t.Marks[4][0][4], 0);
    // Horse 2 of leg 1 is in group B, as in the file.
    EXPECT_EQ(t.Marks[1][0][2], 2);
    // The current system itself is untouched.
    EXPECT_EQ(current->HorseCondInUse[8], 1);
    EXPECT_EQ(current->Marks[4][0][4], 3);
}

TEST(SystemFileRead, DamagedFilesAreRefusedAtTheFaultyLine) {
    const std::vector<std::string> good = ComputedExampleFile();
    const int n = int(good.size());
    // 1-based lines of the example file (two coupons, no conditions in use).
    const int couponCount = 11, firstMask = 12, firstGroup = 28;
    const int reserveMode = 26 + 595 + 64 + 120 + 4040 + 1616 + 1;
    const int firstLabelSlot = reserveMode + 8, firstOrder = firstLabelSlot + 1;
    // Fixed distances from the end, since the variable blocks come before them.
    const int firstCorrectRow = n - 214, firstPayout = n - 207;
    const struct {
        int line;
        const char* text;
        Kind kind;
    } cases[] = {
        {1, "Trabol 6", Kind::BadHeader},
        {3, "abc", Kind::NotANumber},
        {couponCount, "1000001", Kind::OutOfRange},
        {couponCount, "-1", Kind::OutOfRange},
        {firstMask, "65536", Kind::OutOfRange},
        {firstMask, "1,5", Kind::NotANumber},
        {firstGroup, "5", Kind::OutOfRange},
        {reserveMode, "0", Kind::OutOfRange},
        {reserveMode, "5", Kind::OutOfRange},
        {firstLabelSlot, "17", Kind::OutOfRange},
        {firstOrder, "0", Kind::OutOfRange},
        {firstCorrectRow, "17", Kind::OutOfRange},
        {firstPayout, "x", Kind::NotANumber},
        {n, "Sist QZ", Kind::BadTrailer},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = good;
        // c.line is 1-based, while the vector is 0-based.
        lines[std::size_t(c.line - 1)] = c.text;
        ReadResult r = Read(lines);
        EXPECT_EQ(r.error.kind, c.kind) << "line " << c.line << " = " << c.text;
        EXPECT_EQ(r.error.line, c.line) << c.text;
        // A refused file yields no tables.
        EXPECT_FALSE(r.loaded.tables) << c.text;
    }
    // Coupons holding more single rows than the row tables take.
    std::vector<std::string> lines = good;
    // Every leg of both coupons marks all 16 horses, so each coupon holds 16^7 rows. The error
    // names the coupon-count line, not one of the mask lines.
    for (int i = firstMask; i < firstMask + 14; ++i) lines[std::size_t(i - 1)] = "65535";
    EXPECT_EQ(Read(lines).error.kind, Kind::OutOfRange);
    EXPECT_EQ(Read(lines).error.line, couponCount);
}

TEST(SystemFileRead, ATruncatedFileIsRefusedWhereverItEnds) {
    const std::vector<std::string> good = ComputedExampleFile();
    // Cuts the file at zero lines, the header alone, the middle of the masks, deep inside the file
    // and just before the trailer.
    for (std::size_t keep : {std::size_t(0), std::size_t(1), std::size_t(12), std::size_t(5000), good.size() - 1}) {
        std::vector<std::string> lines(good.begin(), good.begin() + std::ptrdiff_t(keep));
        ReadResult r = Read(lines);
        EXPECT_EQ(r.error.kind, keep == 0 ? Kind::BadHeader : Kind::Truncated) << keep;
        if (keep > 0) {
            EXPECT_EQ(r.error.line, int(keep) + 1) << keep;
        }
    }
    // Lines after the trailer do not matter.
    std::vector<std::string> longer = good;
    longer.push_back("jotain");
    EXPECT_TRUE(Read(longer).error.ok());
}

TEST(SystemFileRead, FixturesAreRefusedWithTheirMessagesAndChangeNothing) {
    const struct {
        const char* file;
        Kind kind;
        int line;
        const char* message;
    } cases[] = {
        {"system_wrong_header.Tr7", Kind::BadHeader, 1, "Tiedostoa ei voi avata."},
        {"system_truncated.Tr7", Kind::Truncated, 33, "Tiedosto loppuu kesken: rivi 33 puuttuu. Järjestelmää ei ladattu."},
        {"system_not_a_number.Tr7", Kind::NotANumber, 11, "Tiedoston rivillä 11 ei ole luku. Järjestelmää ei ladattu."},
        // Seventeen marked horses in leg 1: nine in A, then eight in B.
        {"system_leg_over_16_marks.Tr7", Kind::OutOfRange, 47,
         "Tiedoston rivin 47 arvo on sallittujen rajojen ulkopuolella. Järjestelmää ei ladattu."},
    };
    SystemFileWindowState window;
    auto current = FreshProgram();
    BuildRichSystem(*current, window);
    const auto before = std::make_unique<SystemTables>(*current);
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        // SIZE_MAX sets no size limit on the fixture.
        ASSERT_TRUE(ReadTextLines(std::string(TRABOL_FIXTURES) + "/" + c.file, lines, SIZE_MAX)) << c.file;
        LoadedSystem loaded;
        SystemFileError error = ReadSystemFile(lines, *current, loaded);
        EXPECT_EQ(error.kind, c.kind) << c.file;
        EXPECT_EQ(error.line, c.line) << c.file;
        EXPECT_EQ(SystemFileErrorText(error), c.message);
        EXPECT_FALSE(loaded.tables) << c.file;
        // The read leaves the current program exactly as it was.
        EXPECT_TRUE(static_cast<const SystemTables&>(*current) == *before) << c.file;
    }
}

TEST(SystemFileApply, SingleRowsAreRebuiltFromTheCouponsInRowOrder) {
    ReadResult r = Read(ComputedExampleFile());
    ASSERT_TRUE(r.error.ok());
    LoadedSystem& loaded = r.loaded;
    auto d = FreshProgram();
    // Rows of an earlier system must not survive the load.
    for (int r = 1; r <= 10; ++r)
        for (int leg = 1; leg <= kLegs; ++leg) d->SingleRowCopy[leg][r] = 9;
    // Put the coupons in the other order: the rows still come out sorted.
    std::swap(loaded.coupons[1][0], loaded.coupons[1][1]);
    std::swap(loaded.coupons[2][0], loaded.coupons[2][1]);
    ApplyLoadedSystem(*d, loaded);
    // The rows come out sorted whatever the coupon order: (1,1), (1,2), (2,1).
    const int expected[4][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 1}};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(d->SingleRowCopy[1][r], expected[r][0]) << r;
        EXPECT_EQ(d->SingleRowCopy[2][r], expected[r][1]) << r;
        for (int leg = 3; leg <= kLegs; ++leg) EXPECT_EQ(d->SingleRowCopy[leg][r], 1);
    }
    // Row 4 is cleared instead of keeping the earlier 9s.
    for (int leg = 1; leg <= kLegs; ++leg) EXPECT_EQ(d->SingleRowCopy[leg][4], 0);
    // The coupons stay in their swapped order: coupon 1 now holds leg-1 mask 2.
    EXPECT_EQ(d->RowTable[1][1], 2);
    EXPECT_EQ(d->RowTable[0][2], 1);
}

TEST(SystemFileNames, TheExtensionIsForcedOnTheLastComponentOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "abc.Tr7"},
        {"x.txt", "x.Tr7"},
        {"/tmp/a.system", "/tmp/a.Tr7"},
        {"/tmp/v1.2/abc", "/tmp/v1.2/abc.Tr7"},
        {"/tmp/abc.Tr7", "/tmp/abc.Tr7"},
    };
    for (const auto& [path, forced] : cases) EXPECT_EQ(ForceSystemFileExtension(path), forced) << path;
    // FileNameOf returns the last path component, or the whole name when there is no folder.
    EXPECT_EQ(FileNameOf("/tmp/v1.2/abc.Tr7"), "abc.Tr7");
    EXPECT_EQ(FileNameOf("abc.Tr7"), "abc.Tr7");
}
