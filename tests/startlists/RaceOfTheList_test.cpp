// The game, the track and the race date of the system: what each list brings,
// what a load brings back, and the track the bet file is written for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "StartlistImportFixtures.h"
#include "conditions/AbcdDistributions.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "output/BetFile.h"
#include "reduction/PayoutDistribution.h"
#include "startlists/ExportFetch.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"
#include "startlists/YlePages.h"

using namespace trabol;

namespace {

std::unique_ptr<SystemData> FreshProgram() {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    return d;
}

// A program that holds the list of another race day and track.
std::unique_ptr<SystemData> HoldingAnotherRace() {
    auto d = FreshProgram();
    EXPECT_FALSE(ImportTabPage(*d, test::TabPage("GS75", ""), PageGame::GS75).refused);
    d->TrackName = d->StartListTrack = "Åby";
    d->RaceDateDayMonth = d->BetFileDate = "1.1";
    return d;
}

// Where a load lands: a program that holds another list, one started afresh.
std::unique_ptr<SystemData> (*const kProgramStarts[])() = {HoldingAnotherRace, FreshProgram};

void SaveAndLoad(const SystemData& saved, const SystemFileWindowState& window, SystemData& program) {
    LoadedSystem loaded;
    const SystemFileError error = ReadSystemFile(WriteSystemFile(saved, window), program, loaded);
    ASSERT_TRUE(error.ok()) << SystemFileErrorText(error);
    ApplyLoadedSystem(program, loaded);
}

std::string TrackCode(const SystemTables& d) {
    const BetTrack* track = BetFileTrackOf(d);
    return track ? track->code : "(none)";
}

std::string ExportBody() {
    return "2024-12-07;V75;Solvalla;S;06.12 18:00;VM;x;y;1;1;435;23;Ultion Face;Kusk\n";
}

}  // namespace

// Every list brings its own track and day, which the bet file is written for
// and the system file keeps; nothing of the race held before stays.
TEST(RaceOfTheList, EveryListBringsItsTrackAndDayForTheBetFile) {
    const struct Case {
        const char* name;
        std::function<bool(SystemData&)> bring;
        const char* trackName;
        const char* date;
        const char* code;
    } cases[] = {
        {"V75 line layout", [](SystemData& d) { return !ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused; },
         "Solvalla", "14.12", "SV"},
        {"V75 tab layout", [](SystemData& d) { return !ImportTabPage(d, test::TabPage("V75", ""), PageGame::V75).refused; },
         "SOLVALLA", "07.12", "SV"},
        {"Toto 75 page L 1-2",
         [](SystemData& d) { return !PasteTotoStartListText(d, test::StartListPage(1, 2, 3, 3), 12).refused; }, "Vermo ",
         "14.12", "H"},
        {"export", [](SystemData& d) { return !ImportStartListExport(d, ExportBody(), "example.org").refused; },
         "Solvalla", "7.12", "SV"},
        {"teletext pages",
         [](SystemData& d) {
             std::string message;
             return ReadTeletextStartListPage(d, 1, test::TeletextPageSource(true), message);
         },
         "", "", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = HoldingAnotherRace();
        if (std::string(c.name) == "export") d->GameCode = kV75GameCode;
        ASSERT_TRUE(c.bring(*d));
        EXPECT_EQ(d->TrackName, c.trackName);
        EXPECT_EQ(d->BetFileDate, c.date);
        EXPECT_EQ(d->RaceDateDayMonth, c.date);
        EXPECT_EQ(TrackCode(*d), c.code);

        // Loaded into a program that holds another race, and into one
        // started afresh: the same track and day.
        for (auto* start : kProgramStarts) {
            auto program = start();
            SaveAndLoad(*d, {}, *program);
            EXPECT_EQ(program->TrackName, c.trackName);
            EXPECT_EQ(program->StartListTrack, c.trackName);
            EXPECT_EQ(program->BetFileDate, c.date);
            EXPECT_EQ(program->RaceDateDayMonth, c.date);
            EXPECT_EQ(TrackCode(*program), c.code);
        }
    }
}

// A Toto 75 page after another source's list leaves no date of that list:
// the day its heading names, or none.
TEST(RaceOfTheList, ATotoDistributionPageAfterAnotherListLeavesNoDateOfIt) {
    for (const auto& [heading, date] : {std::pair{" la 14.12.", "14.12"}, std::pair{"", ""}}) {
        SCOPED_TRACE(heading);
        auto d = HoldingAnotherRace();
        std::string page = std::string(" TOTO75-PELIN PELIJAKAUMA") + heading + "\n";
        page += "  1  10   11   12   13   14   15   16\n";
        ASSERT_FALSE(PasteTotoDistributionText(*d, page).refused);
        EXPECT_EQ(d->BetFileDate, date);
        EXPECT_EQ(d->RaceDateDayMonth, date);
        EXPECT_EQ(TrackCode(*d), "(none)");
    }
}

// The bet file's track: the track the name names in any case and with or
// without the number the page writes after it; with the Finnish game a
// number alone; never a guess.
TEST(RaceOfTheList, TheBetFilesTrackIsTheOneTheSystemNames) {
    const struct Case {
        const char* trackName;
        const char* listTrack;
        int32 kind;
        const char* code;
    } cases[] = {
        {"Vermo ", "", kFinnishGameKind, "H"},
        {"Vermo (15)", "", kFinnishGameKind, "H"},
        {"Mikkeli (12)", "", kFinnishGameKind, "M"},
        {"(12)", "", kFinnishGameKind, "M"},
        {"(12)", "", kV75GameKind, "(none)"},
        {"Forssa (7)", "", kFinnishGameKind, "F"},
        {"Teletext (7)", "", kFinnishGameKind, "(none)"},
        {"Kotirata", "", kFinnishGameKind, "(none)"},
        {"SOLVALLA", "", kV75GameKind, "SV"},
        {"ÅBY", "", kGs75GameKind, "ABY"},
        {"östersund", "", kV75GameKind, "OSS"},
        {"", "Jägersro", kV75GameKind, "JAG"},
        {"", "BERGSÅKER", kV75GameKind, "BER"},
        {"", "", kFinnishGameKind, "(none)"},
        {"", "", 0, "(none)"},
    };
    for (const Case& c : cases) {
        SystemData d;
        d.TrackName = c.trackName;
        d.StartListTrack = c.listTrack;
        d.GameKind = c.kind;
        EXPECT_EQ(TrackCode(d), c.code) << c.trackName << " / " << c.listTrack << " / " << c.kind;
    }
}

// A load sets the game from the saved game kind; a file of an earlier
// version keeps 0 there, and its captions name a Swedish game; a system of no
// list has no list game, whatever list the program held before.
TEST(RaceOfTheList, ALoadedSystemIsOfTheGameItWasSavedWith) {
    const struct Case {
        const char* name;
        int32 savedKind;
        const char* mainCaption;
        const char* boardCaption;
        int32 kind;
        const char* code;
        const char* listGame;
        PayoutGame payoutGame;
    } cases[] = {
        {"no list", 0, "Trabol T7  v. 10.14", "", 0, "", "", PayoutGame::Finnish},
        {"earlier V75 export", 0, "Trabol T7  v. 10.14          V75 Solvalla 2024-12-14          example.org",
         "Startlistor, streck och odds hämtade 13.12 18:00    V75 Solvalla 2024-12-14", kV75GameKind, "v75", "V75",
         PayoutGame::V75},
        {"earlier GS75 tab page", 0, "Trabol för V75 v. 10.14          GS75 ÅBY 2024-12-07          example.org",
         "Startlistor, streck och odds för GS75 ÅBY 2024-12-07", kGs75GameKind, "gs75", "GS75", PayoutGame::GS75},
        {"earlier V75 tab page", 0, "Trabol för V75 v. 10.14          V75 SOLVALLA 2024-12-07          example.org", "",
         kV75GameKind, "v75", "V75", PayoutGame::V75},
        {"earlier Toto 75 set", 0, "Trabol T7 v. 10.14          Toto 75 Vermo  14.12", "", 0, "", "",
         PayoutGame::Finnish},
        {"system named V75x", 0, "Trabol T7  v. 10.14 V75x", "", 0, "", "", PayoutGame::Finnish},
        {"Toto 75 set", kFinnishGameKind, "Trabol T7 v. 10.14          Toto 75 Vermo  14.12", "", kFinnishGameKind,
         "t75", "Toto 75", PayoutGame::Finnish},
        {"V75 list", kV75GameKind, "", "", kV75GameKind, "v75", "V75", PayoutGame::V75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto saved = FreshProgram();
        saved->GameKind = c.savedKind;
        SystemFileWindowState window;
        window.mainCaption = c.mainCaption;
        window.boardCaption = c.boardCaption;
        for (auto* start : kProgramStarts) {
            auto program = start();
            program->GameCode = kV75GameCode;
            SaveAndLoad(*saved, window, *program);
            EXPECT_EQ(program->GameKind, c.kind);
            EXPECT_EQ(program->GameCode, c.code);
            EXPECT_EQ(program->StartListGame, c.listGame);
            EXPECT_EQ(PayoutGameOf(*program), c.payoutGame);
            EXPECT_EQ(PayoutConstant(program->GameKind), c.kind == kV75GameKind ? 1.3e12 : 1.625e12);
        }
    }
}

TEST(RaceOfTheList, DayAndMonthOfAnExportsDate) {
    const struct {
        const char* date;
        const char* dayMonth;
    } cases[] = {{"2024-12-07", "7.12"}, {"2024-01-31", "31.1"}, {"2025-10-10", "10.10"},
                 {"", ""},               {"2024-13-01", ""},     {"2024-12", ""},
                 {"14.12", ""},          {"2024-1x-01", ""},     {"2024-02-31", ""},
                 {"2024-02-29", "29.2"}, {"2023-02-29", ""},     {"2024-11-31", ""}};
    for (const auto& c : cases) EXPECT_EQ(DayMonthOfDate(c.date), c.dayMonth) << c.date;
}

namespace {

// A program that holds the GS75 list of another day, none of whose horses
// runs in the lists of these tests.
std::unique_ptr<SystemData> HoldingAnotherDaysList() {
    auto d = FreshProgram();
    EXPECT_FALSE(ImportTabPage(*d, test::AnotherDaysTabPage(), PageGame::GS75).refused);
    EXPECT_EQ(d->StartListDate, "2024-11-30");
    return d;
}

// The same, after a bet file was written for that list on a day of the
// user's.
std::unique_ptr<SystemData> AfterABetFileForAnotherList() {
    auto d = HoldingAnotherDaysList();
    BetFileRequest r;
    r.date = "21.12";
    PrepareBetFile(*d, r);
    return d;
}

}  // namespace

// The day the captions show is the list's own: year-month-day where its page
// gives a year, day and month where it gives none, nothing where it gives
// none; never the day another list or a bet file left.  A load brings the
// day the saved captions name.
TEST(RaceOfTheList, TheCaptionsShowTheDayTheListGives) {
    const struct Case {
        const char* name;
        std::function<bool(SystemData&)> bring;
        std::function<ImportCaptions(const SystemData&)> captions;
        const char* date;
        const char* mainCaptionEnd;
    } cases[] = {
        {"V75 line layout", [](SystemData& d) { return !ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused; },
         [](const SystemData& d) { return LinePageCaptions(d, "x"); }, "2024-12-14",
         " Solvalla 2024-12-14          x"},
        {"GS75 line layout",
         [](SystemData& d) {
             return !ImportLinePage(d, test::LinePage("GS75", "21 dec 2026 16:20:00 uppdaterad"), PageGame::GS75)
                         .refused;
         },
         [](const SystemData& d) { return LinePageCaptions(d, "x"); }, "2026-12-21",
         "GS75 Solvalla 2026-12-21          x"},
        {"line layout without a year",
         [](SystemData& d) { return !ImportLinePage(d, test::LinePage("V75", "4 jan"), PageGame::V75).refused; },
         [](const SystemData& d) { return LinePageCaptions(d, "x"); }, "4.1",
         " Solvalla 4.1          x"},
        {"line layout without a month",
         [](SystemData& d) { return !ImportLinePage(d, test::LinePage("V75", "14 xyz 2024"), PageGame::V75).refused; },
         [](const SystemData& d) { return LinePageCaptions(d, "x"); }, "",
         " Solvalla           x"},
        {"tab layout", [](SystemData& d) { return !ImportTabPage(d, test::TabPage("V75", ""), PageGame::V75).refused; },
         [](const SystemData& d) { return TabPageCaptions(d, "x"); }, "2024-12-07",
         " SOLVALLA 2024-12-07          x"},
        {"Toto 75 page L 1-2",
         [](SystemData& d) { return !PasteTotoStartListText(d, test::StartListPage(1, 2, 3, 3), 12).refused; },
         [](const SystemData& d) { return TotoCaptions(d, "x"); }, "14.12",
         "Toto 75  14.12          x"},
        {"Toto 75 page L 3-4 alone",
         [](SystemData& d) { return !PasteTotoStartListText(d, test::StartListPage(3, 4, 3, 3), 34).refused; },
         [](const SystemData& d) { return TotoCaptions(d, "x"); }, "14.12", "Toto 75  14.12          x"},
        {"Toto 75 page L 1-2 of no day",
         [](SystemData& d) {
             return !PasteTotoStartListText(d, test::ReplacedAll(test::StartListPage(1, 2, 3, 3), "la 14.12.", ""), 12)
                         .refused;
         },
         [](const SystemData& d) { return TotoCaptions(d, "x"); }, "", "Toto 75            x"},
        {"export", [](SystemData& d) { return !ImportStartListExport(d, ExportBody(), "x").refused; },
         [](const SystemData& d) { return ExportCaptions(d, "x"); }, "2024-12-07",
         " Solvalla 2024-12-07          x"},
        {"teletext pages",
         [](SystemData& d) {
             std::string message;
             return ReadTeletextStartListPage(d, 1, test::TeletextPageSource(true), message);
         },
         nullptr, "", nullptr},
    };
    std::unique_ptr<SystemData> (*const starts[])() = {FreshProgram, HoldingAnotherDaysList, AfterABetFileForAnotherList};
    for (const Case& c : cases) {
        for (auto* start : starts) {
            SCOPED_TRACE(std::string(c.name) + (start == FreshProgram ? " afresh" : " after another list"));
            auto d = start();
            d->GameCode = kV75GameCode;
            ASSERT_TRUE(c.bring(*d));
            EXPECT_EQ(d->StartListDate, c.date);
            if (c.captions) {
                const std::string main = c.captions(*d).main;
                EXPECT_TRUE(main.ends_with(c.mainCaptionEnd)) << main;
            }

            if (start != FreshProgram) continue;
            // The saved system loaded where another list, or none, is held,
            // or over the very list it brings, gives the day its captions
            // name: the list's own.
            SystemFileWindowState window;
            if (c.captions) {
                const ImportCaptions captions = c.captions(*d);
                window.mainCaption = captions.main;
                window.boardCaption = captions.board;
                window.graphCaption = captions.graph;
            }
            for (auto* loadInto : {FreshProgram, HoldingAnotherDaysList}) {
                auto program = loadInto();
                SaveAndLoad(*d, window, *program);
                EXPECT_EQ(program->StartListDate, c.date);
            }
            auto same = FreshProgram();
            same->GameCode = kV75GameCode;
            ASSERT_TRUE(c.bring(*same));
            SaveAndLoad(*d, window, *same);
            EXPECT_EQ(same->StartListDate, c.date);
        }
    }
}

// The date a list's captions show, from the parts its page gives.
TEST(RaceOfTheList, TheCaptionDateOfThePartsAPageGives) {
    const struct {
        const char *year, *month, *day, *date;
    } cases[] = {
        {"2024", "12", "14", "2024-12-14"}, {"2024", "1", "7", "2024-01-07"}, {"2024", "12", "07", "2024-12-07"},
        {"", "12", "7", "7.12"},            {"x", "01", "04", "4.1"},         {"24", "12", "7", "7.12"},
        {"2024", "", "14", ""},             {"2024", "12", "", ""},           {"2024", "13", "1", ""},
        {"2024", "12", "32", ""},           {"2024", "12", "0", ""},          {"2024", "12", "1;", ""},
        {"", "", "", ""},
        // Only a day of the calendar: 29 February in a leap year, or where
        // the page gives no year.
        {"2024", "2", "31", ""},            {"2024", "02", "30", ""},         {"2024", "2", "29", "2024-02-29"},
        {"2023", "2", "29", ""},            {"1900", "2", "29", ""},          {"2000", "2", "29", "2000-02-29"},
        {"2024", "4", "31", ""},            {"2024", "4", "30", "2024-04-30"}, {"", "2", "29", "29.2"},
        {"", "2", "30", ""},                {"", "2", "31", ""},              {"", "11", "31", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListCaptionDate(c.year, c.month, c.day), c.date) << c.year << " " << c.month << " " << c.day;
}

// A day of the calendar, as a page, a system file or the bet-file window
// gives it; and the race date the bet file takes of a text typed or saved.
TEST(RaceOfTheList, ADayOfTheCalendarAndTheRaceDateOfAText) {
    const struct {
        const char* text;
        bool day;            // a day of the calendar
        const char* typed;   // the bet file's date of the text typed
        const char* saved;   // of the text a system file brings
    } cases[] = {
        {"14.12", true, "14.12", "14.12"},
        {"7.1", true, "7.1", "7.1"},
        {"07.01", true, "07.01", "07.01"},
        {" 14.12 ", false, "14.12", "14.12"},
        {"29.2", true, "29.2", "29.2"},
        {"31.12", true, "31.12", "31.12"},
        {"2026-12-19", true, "19.12", ""},  // an earlier version's guess when saved
        {"2024-02-29", true, "29.2", ""},
        {"31.2", false, "", ""},
        {"30.2", false, "", ""},
        {"31.11", false, "", ""},
        {"0.1", false, "", ""},
        {"1.0", false, "", ""},
        {"32.1", false, "", ""},
        {"1.13", false, "", ""},
        {"123.1", false, "", ""},
        {"1.123", false, "", ""},
        {"14.12.", false, "14.12", "14.12"},  // as the Toto 75 pages write a day
        {" 7.1. ", false, "7.1", "7.1"},
        {"14.12.2026", false, "14.12", "14.12"},
        {"29.2.2024", false, "29.2", "29.2"},
        {"29.2.", false, "29.2", "29.2"},
        {"29.2.2025", false, "", ""},
        {"31.2.", false, "", ""},
        {"14.12.26", false, "14.12", "14.12"},  // the year short
        {"29.2.24", false, "29.2", "29.2"},
        {"29.2.25", false, "", ""},
        {"14.12.026", false, "", ""},
        {"14.12..", false, "", ""},
        {"14.12.2026.", false, "", ""},
        {"14..12", false, "", ""},
        {".12", false, "", ""},
        {"14.", false, "", ""},
        {"14", false, "", ""},
        {"2024-02-31", false, "", ""},
        {"2023-02-29", false, "", ""},
        {"2026-12-1", false, "", ""},
        {"14.12\xE2\x80\x8B", false, "", ""},
        {"\xC2\xA0" "14.12", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsDayOfTheCalendar(c.text), c.day) << c.text;
        EXPECT_EQ(BetFileDayMonth(c.text), c.typed) << c.text;
        EXPECT_EQ(SavedBetFileDate(c.text), c.saved) << c.text;
    }
}

// A page or an export whose date is no day of the calendar gives the list no
// day: the captions name none, and the bet file asks for one.
TEST(RaceOfTheList, APageOfNoDayOfTheCalendarGivesNoDay) {
    const struct Case {
        const char* name;
        std::function<bool(SystemData&)> bring;
        std::function<ImportCaptions(const SystemData&)> captions;
        const char* mainCaptionEnd;
    } cases[] = {
        {"line layout of 31 feb 2024",
         [](SystemData& d) {
             return !ImportLinePage(d, test::LinePage("V75", "31 feb 2024 16:20:00 uppdaterad"), PageGame::V75).refused;
         },
         [](const SystemData& d) { return LinePageCaptions(d, "x"); }, "V75 Solvalla           x"},
        {"line layout of 29 feb 2023",
         [](SystemData& d) {
             return !ImportLinePage(d, test::LinePage("V75", "29 feb 2023 16:20:00 uppdaterad"), PageGame::V75).refused;
         },
         [](const SystemData& d) { return LinePageCaptions(d, "x"); }, "V75 Solvalla           x"},
        {"tab layout of 31 NOV 2024",
         [](SystemData& d) {
             return !ImportTabPage(d, test::ReplacedAll(test::TabPage("V75", ""), "7 DEC 2024", "31 NOV 2024"),
                                   PageGame::V75)
                         .refused;
         },
         [](const SystemData& d) { return TabPageCaptions(d, "x"); }, "V75 SOLVALLA           x"},
        // A date line without its day or its month names no day at all, not
        // the year and what there is ("2024--07").
        {"tab layout of DEC 2024",
         [](SystemData& d) {
             return !ImportTabPage(d, test::ReplacedAll(test::TabPage("V75", ""), "7 DEC 2024", "DEC 2024"),
                                   PageGame::V75)
                         .refused;
         },
         [](const SystemData& d) { return TabPageCaptions(d, "x"); }, "V75 SOLVALLA           x"},
        {"tab layout of 7 XYZ 2024",
         [](SystemData& d) {
             return !ImportTabPage(d, test::ReplacedAll(test::TabPage("V75", ""), "7 DEC 2024", "7 XYZ 2024"),
                                   PageGame::V75)
                         .refused;
         },
         [](const SystemData& d) { return TabPageCaptions(d, "x"); }, "V75 SOLVALLA           x"},
        {"Toto 75 page L 1-2 of la 31.2.",
         [](SystemData& d) {
             return !PasteTotoStartListText(
                         d, test::ReplacedAll(test::StartListPage(1, 2, 3, 3), "la 14.12.", "la 31.2."), 12)
                         .refused;
         },
         [](const SystemData& d) { return TotoCaptions(d, "x"); }, "Toto 75            x"},
        {"export of 2024-02-31",
         [](SystemData& d) {
             return !ImportStartListExport(d, test::ReplacedAll(ExportBody(), "2024-12-07", "2024-02-31"), "x").refused;
         },
         [](const SystemData& d) { return ExportCaptions(d, "x"); }, " Solvalla           x"},
        {"export of 14.12.2024",
         [](SystemData& d) {
             return !ImportStartListExport(d, test::ReplacedAll(ExportBody(), "2024-12-07", "14.12.2024"), "x").refused;
         },
         [](const SystemData& d) { return ExportCaptions(d, "x"); }, " Solvalla           x"},
    };
    for (const Case& c : cases) {
        for (auto* start : {FreshProgram, AfterABetFileForAnotherList}) {
            SCOPED_TRACE(std::string(c.name) + (start == FreshProgram ? " afresh" : " after another list"));
            auto d = start();
            d->GameCode = kV75GameCode;
            ASSERT_TRUE(c.bring(*d));
            EXPECT_EQ(d->StartListDate, "");
            EXPECT_EQ(d->RaceDateDayMonth, "");
            EXPECT_EQ(d->BetFileDate, "");
            const std::string main = c.captions(*d).main;
            EXPECT_TRUE(main.ends_with(c.mainCaptionEnd)) << main;
        }
    }
}

// An earlier version saved the Saturday it guessed at start, year-month-day,
// as the race day of a system whose bet-file window was not opened after an
// import: loaded, such a system has no day, and its bet file asks for one.  A
// day of a list or of the user stays.
TEST(RaceOfTheList, AGuessedDayOfAnEarlierVersionIsNoRaceDay) {
    const struct {
        const char *saved, *loaded;
    } cases[] = {{"2026-12-19", ""}, {"2024-12-07", ""}, {"14.12", "14.12"}, {"7.1", "7.1"}, {"", ""},
                 {"2026-12-1", ""},   {"31.2", ""},       {" 14.12 ", "14.12"}, {"x9", ""}};
    for (const auto& c : cases) {
        auto saved = FreshProgram();
        ASSERT_FALSE(PasteTotoStartListText(*saved, test::StartListPage(1, 2, 3, 3), 12).refused);
        saved->BetFileDate = c.saved;
        const ImportCaptions captions = TotoCaptions(*saved, "x");
        SystemFileWindowState window;
        window.mainCaption = captions.main;
        for (auto* start : kProgramStarts) {
            auto program = start();
            SaveAndLoad(*saved, window, *program);
            EXPECT_EQ(program->BetFileDate, c.loaded) << c.saved;
            EXPECT_EQ(program->RaceDateDayMonth, c.loaded) << c.saved;
            // The list's day is the one its captions name, never the bet file's.
            EXPECT_EQ(program->StartListDate, "14.12") << c.saved;
        }
    }
}
