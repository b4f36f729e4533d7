/*
 * Feeds ImportStartListExport semicolon-separated export text and checks what lands in SystemData
 * (horse rows, scratchings, percentages, headings, race lines, dates and import flags), then the
 * captions ExportCaptions builds. Line() makes one horse row and Export() joins six rows that mix
 * games, dates and odd values. Refused imports are checked to leave the tables as they were.
 */
#include <gtest/gtest.h>

#include "core/SystemData.h"
#include "startlists/ExportFetch.h"
#include "StartlistImportFixtures.h"

using namespace trabol;

namespace {

// Fourteen fields: date, game, track, a fixed "S", fetch time, race code, two fillers, leg, start
// number, odds, percentage, name and "Kusk " plus the name as driver, ending in LF.
std::string Line(const std::string& date, int leg, const std::string& nr, const std::string& odds,
                 const std::string& pct, const std::string& name, const std::string& code = "VM",
                 const std::string& game = "V75") {
    return date + ";" + game + ";Solvalla;S;13.12 18:00;" + code + ";x;y;" + std::to_string(leg) + ";" + nr + ";" +
           odds + ";" + pct + ";" + name + ";Kusk " + name + "\n";
}

// Leg 1 numbers 1 and 12 (scratched by "EJ"); leg 2 number 1 with lowercase "ej" and number 16
// with percentage "x"; a leg 3 row of the next day; and a GS75 row for leg 1 number 1.
std::string Export() {
    return Line("2024-12-14", 1, "1", "435", "23", "Ultion Face") +
           Line("2024-12-14", 1, "12", "EJ", "2", "Brave Heart") +
           Line("2024-12-14", 2, "1", "ej", "40", "Alfa", "AK") + Line("2024-12-14", 2, "16", "1210", "x", "Sexton") +
           Line("2024-12-15", 3, "1", "200", "50", "Other day", "AS") +
           Line("2024-12-14", 1, "1", "100", "10", "GS horse", "AK", "GS75");
}

// Only GameCode is set; the tests pass it in lowercase.
std::unique_ptr<SystemData> WithGame(const std::string& code) {
    auto d = std::make_unique<SystemData>();
    d->GameCode = code;
    return d;
}

}  // namespace

TEST(ExportFetch, ReadsTheGameLines) {
    auto d = WithGame("v75");
    // Stale values from before the import: SystemPercent and the leg 5 label end up cleared and
    // TrackName replaced.
    d->SystemPercent[1][1] = 40;
    d->TrackName = "Vermo";
    d->HorseLabels[5][5] = "old";
    ImportReport r = ImportStartListExport(*d, Export(), "example.org");
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(ExportGameName(*d), "V75");
    // The GS75 row for leg 1 number 1 comes last, yet horse 1 keeps the V75 name, odds 435 and
    // percentage 23.
    EXPECT_EQ(d->HorseLabels[1][1], " 1 Ultion Face");
    // The label right-aligns the start number in two characters: " 1 ..." but "12 ...".
    EXPECT_EQ(d->HorseLabels[1][12], "12 Brave Heart");
    EXPECT_EQ(d->DriverNames[1][1], "Kusk Ultion Face");
    EXPECT_EQ(d->OddsTexts[1][1], "435");
    EXPECT_EQ(d->HorseOdds[1][1], 435);
    EXPECT_EQ(d->PercentTexts[1][1], "23");
    EXPECT_EQ(d->LegPercentages[1][1], 23);
    EXPECT_EQ(d->HorsePresent[1][1], 1);
    EXPECT_EQ(d->HorseScratched[1][12], 1);
    EXPECT_EQ(d->OddsTexts[1][12], "EJ");
    EXPECT_EQ(d->HorseScratched[2][1], 0);  // "ej" is no scratching
    EXPECT_EQ(d->HorseOdds[2][1], 0);
    // Start number 16: its percentage is not converted again.
    EXPECT_EQ(d->HorseLabels[2][16], "16 Sexton");
    EXPECT_EQ(d->LegPercentages[2][16], 0);
    // The line of another date after the block's last line is dropped.
    EXPECT_EQ(d->HorsePresent[3][1], 0);
    EXPECT_EQ(d->HorseLabels[5][5], "");
    EXPECT_EQ(d->SystemPercent[1][1], 0);
    EXPECT_EQ(d->LegHeadings[1], "VM");
    EXPECT_EQ(d->RaceInfoLines[1][1], "2140m V");
    EXPECT_EQ(d->RaceInfoLines[2][1], "1640m A");
    EXPECT_EQ(d->StartListDate, "2024-12-14");
    EXPECT_EQ(d->StartListTrack, "Solvalla");
    EXPECT_EQ(d->StartListFetchedAt, "13.12 18:00");
    EXPECT_EQ(d->TrackName, "Solvalla");  // the bet file's track, kept with the system
    // The day and month of 2024-12-14.
    EXPECT_EQ(d->BetFileDate, "14.12");
    EXPECT_EQ(d->StartListsExist, 1);
    EXPECT_EQ(d->PercentagesExist, 1);
    EXPECT_EQ(d->AllLegsHavePercentages, 1);
    EXPECT_EQ(d->StartListEverImported, 1);
    EXPECT_EQ(d->BoardReloadPending, 1);

    d->StartListGame = "V75";
    ImportCaptions c = ExportCaptions(*d, "example.org");
    EXPECT_EQ(c.main, "Trabol T7  v. 10.14          V75 Solvalla 2024-12-14          example.org");
    EXPECT_EQ(c.board, "Startlistor, streck och odds hämtade 13.12 18:00    V75 Solvalla 2024-12-14");
    EXPECT_EQ(c.graph, "Startlistor och procent hämtade 13.12 18:00    V75  Solvalla  2024-12-14");
}

// Only V75 rows against a GS75 code: refused, the message names the site passed in, and the tables
// stay as they were.
TEST(ExportFetch, GameMissingIsRefusedWithNothingChanged) {
    auto d = WithGame("gs75");
    d->HorseLabels[1][1] = "keep";
    const std::string v75Only = Line("2024-12-14", 1, "1", "435", "23", "Ultion Face");
    ImportReport r = ImportStartListExport(*d, v75Only, "example.org");
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.refusal, "Listorna till programmet finns inte ännu för GS75 eller också är något fel. "
                         "Se ev. felinfo på example.org.");
    EXPECT_EQ(d->HorseLabels[1][1], "keep");
    EXPECT_EQ(d->StartListsExist, 0);
}

TEST(ExportFetch, ANewListClearsStartNumber16OfTheLastOne) {
    auto d = WithGame("v75");
    test::SeedStartNumber16(*d);
    ASSERT_FALSE(ImportStartListExport(*d, Export(), "").refused);
    // Legs 1 and 3 to 7 have no number 16 row in Export(), so the seeded entry is cleared in each.
    for (const int leg : {1, 3, 4, 5, 6, 7}) EXPECT_TRUE(test::StartNumber16Cleared(*d, leg));
    // Leg 2 lists a sixteenth horse: read like any other.
    EXPECT_EQ(d->HorseLabels[2][16], "16 Sexton");
    EXPECT_EQ(d->HorseScratched[2][16], 0);
}

TEST(ExportFetch, ABodyWithoutAnyHorseIsRefusedWithNothingChanged) {
    auto d = WithGame("v75");
    ImportStartListExport(*d, Export(), "");
    // A first import fills the tables; each refused body must leave them equal to this copy,
    // compared through the SystemTables part.
    const auto before = std::make_unique<SystemData>(*d);
    for (const std::string& body : {
             // An error page, a line without a leg, and a header naming V75 within the first 50
             // characters each yield no horse.
             std::string("<html><title>V75 - 503 Service Unavailable</title></html>\n"),
             std::string("V75;no;horse;lines;here\n"),
             "Export of V75\n" + Export(),
         }) {
        ImportReport r = ImportStartListExport(*d, body, "example.org");
        EXPECT_TRUE(r.refused) << body;
        EXPECT_EQ(r.refusal, "Filen med startlistor saknas.");
        EXPECT_TRUE(static_cast<const SystemTables&>(*d) == static_cast<const SystemTables&>(*before)) << body;
    }
}

TEST(ExportFetch, HeadOfTheBodyAndLineEnds) {
    // The game name within the first 50 characters of a header line: nothing
    // is cut and no game line is collected, so no horse: refused.
    auto d = WithGame("v75");
    ImportStartListExport(*d, "Export of V75\n" + Export(), "");
    EXPECT_EQ(d->HorsePresent[1][1], 0);
    EXPECT_EQ(d->StartListsExist, 0);

    // Far enough down, the header line is cut away with the text before it.
    auto e = WithGame("v75");
    // Sixty '#' push "V75" past the first 50 characters.
    ImportStartListExport(*e, std::string(60, '#') + " V75 export\n" + Export(), "");
    EXPECT_EQ(e->HorseLabels[1][1], " 1 Ultion Face");

    // CR LF line ends: the driver ends before the CR.  A last line without LF is not read.
    auto f = WithGame("v75");
    std::string crlf = Line("2024-12-14", 1, "1", "435", "23", "A");
    // The CR goes just before the final LF.
    crlf.insert(crlf.size() - 1, "\r");
    std::string last = Line("2024-12-14", 1, "2", "435", "23", "B");
    // This row loses its LF.
    last.pop_back();
    ImportStartListExport(*f, crlf + last, "");
    EXPECT_EQ(f->DriverNames[1][1], "Kusk A");
    EXPECT_EQ(f->HorsePresent[1][2], 0);
}

TEST(ExportFetch, BadNumbersAndOddLines) {
    auto d = WithGame("v75");
    // Rows with leg 9 and start number 0 come before a three-field line, with a valid row after
    // it.
    std::string t = Line("2024-12-14", 1, "1", "435", "23", "A") + Line("2024-12-14", 9, "1", "1", "1", "Leg nine") +
                    Line("2024-12-14", 1, "0", "1", "1", "Zero") + "2024-12-14;V75;x\n" +
                    Line("2024-12-14", 1, "2", "435", "23", "After");
    ImportStartListExport(*d, t, "");
    EXPECT_EQ(d->HorseLabels[1][1], " 1 A");
    // The line with too few fields has no whole-number leg: the parse ends there.
    EXPECT_EQ(d->HorsePresent[1][2], 0);
    // Field 13 keeps what follows the thirteenth ";".
    auto e = WithGame("v75");
    // The driver text holds a ';' and survives whole.
    ImportStartListExport(*e, "2024-12-14;V75;T;S;N;VM;x;y;1;3;12;5;Name;Driver; Jr\n", "");
    EXPECT_EQ(e->DriverNames[1][3], "Driver; Jr");
    EXPECT_EQ(e->HorseLabels[1][3], " 3 Name");
}
