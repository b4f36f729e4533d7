// What a system file tells of its race: the day its captions name, and the
// first leg and own track code typed for it, which the spare text line
// carries behind the mark of this version.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "output/BetFile.h"
#include "core/SystemFileExample.h"

namespace trabol {
namespace {

const std::string kGap(10, ' ');

TEST(RaceOfTheFile, TheCaptionNamesTheDayOfItsList) {
    const struct Case {
        std::string caption, day;
    } cases[] = {
        {"Trabol T7 v. 10.14" + kGap + "V75 Solvalla 2024-12-14" + kGap + "www.example.fi", "2024-12-14"},
        {"Trabol T7 v. 10.14" + kGap + "Toto 75 Vermo  14.12" + kGap, "14.12"},
        {"Trabol för V75 v. 10.14" + kGap + "V75 SOLVALLA 2024-12-07" + kGap, "2024-12-07"},
        {"Trabol T7  v. 10.14" + kGap + "GS75 Solvalla 2024-12-14" + kGap + "7.12", "2024-12-14"},
        // No day: a list of none, a day that is none, the caption at start
        // (with the maker's address), a teletext list's.
        {"Trabol T7 v. 10.14" + kGap + "V75 Solvalla " + kGap, ""},
        {"Trabol T7 v. 10.14" + kGap + "Toto 75  31.13" + kGap, ""},
        {"Trabol T7  v. 10.14" + kGap + "14.12", ""},
        {"Trabol T76 v. 10.14     TOTO75 la 14.12.     12.45" + kGap + "14.12" + kGap, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CaptionListDay(c.caption), c.day);
    }
    EXPECT_EQ(WithListDay("Trabol T7 v. 10.14" + kGap + "V75 Solvalla 2026-12-19" + kGap + "2026-12-19", "14.12"),
              "Trabol T7 v. 10.14" + kGap + "V75 Solvalla 14.12" + kGap + "2026-12-19");
    EXPECT_EQ(WithCaptionDay("Startlistor hämtade 2026-12-19 10:00    V75 Solvalla 2026-12-19", "2026-12-19", ""),
              "Startlistor hämtade 2026-12-19 10:00    V75 Solvalla ");
}

// The track a caption names between its game and its day, the race its
// first leg is headed with, and a day written with blanks or a closing point.
TEST(RaceOfTheFile, TheCaptionNamesTheTrackOfItsList) {
    const struct Case {
        std::string caption, game;
        std::optional<std::string> track;
    } cases[] = {
        {"Trabol T7 v. 10.14" + kGap + "V75 Solvalla 14.12" + kGap + "www.example.fi", "V75", "Solvalla"},
        {"Trabol T7 v. 10.14" + kGap + "Toto 75  28.11" + kGap, "Toto 75", ""},
        {"Trabol T7 v. 10.14" + kGap + "Toto 75 Vermo  28.11" + kGap, "Toto 75", "Vermo "},
        {"Trabol för V75 v. 10.14" + kGap + "V75 SOLVALLA 2024-12-07" + kGap, "V75", "SOLVALLA"},
        {"Trabol T7 v. 10.14" + kGap + "GS75 Bjerke" + kGap, "GS75", "Bjerke"},
        // No list of that game: another game's, the caption at start, a
        // teletext list's.
        {"Trabol T7 v. 10.14" + kGap + "V75 Solvalla 14.12" + kGap, "GS75", std::nullopt},
        {"Trabol T7  v. 10.14", "V75", std::nullopt},
        {"Trabol T76 v. 10.14     TOTO75 la 14.12." + kGap + "x" + kGap, "Toto 75", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CaptionListTrack(c.caption, c.game), c.track);
    }
    const struct Heading {
        const char* line;
        int race;
    } headings[] = {{"Lopp 4 Bro", 4}, {"LOPP 10 BR", 10}, {"lopp 7", 7}, {"Lopp", 0}, {"Lopp x", 0}, {"VM", 0}, {"", 0}};
    for (const Heading& h : headings) {
        SystemTables d;
        d.LegHeadings[1] = h.line;
        EXPECT_EQ(ListFirstLegRace(d), h.race) << h.line;
    }
    for (const char* day : {"19.12", " 19.12 ", "19.12.", "19.12. "}) EXPECT_EQ(RaceDayMonth(day), "19.12") << day;
    for (const char* none : {"19.", "19.12..", "2026-12-19."}) EXPECT_EQ(RaceDayMonth(none), "") << none;
    EXPECT_FALSE(IsDayOfTheCalendar("19.12."));  // what the bet file takes is written as it goes
}

// The spare text line carries the typed fields behind its mark; the spare
// text itself still passes through, and an earlier version's line is all
// spare text.
TEST(RaceOfTheFile, TheSpareTextLineCarriesTheTypedFields) {
    const struct Case {
        TypedBetFields typed;
        std::string spare, line;
    } cases[] = {
        {{}, "", "T7-lista;;;"},
        {{"6", "LP"}, "", "T7-lista;6;LP;"},
        {{"5;6", "%3B"}, "a;b", "T7-lista;5%3B6;%253B;a;b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SpareTextLine(c.typed, c.spare), c.line);
        TypedBetFields typed{"x", "y"};
        std::string spare = "z";
        EXPECT_TRUE(ReadSpareTextLine(c.line, typed, spare));
        EXPECT_EQ(typed, c.typed);
        EXPECT_EQ(spare, c.spare);
    }
    for (const std::string earlier : {"", "vapaa teksti", "T7-lista;6"}) {
        TypedBetFields typed{"x", "y"};
        std::string spare;
        EXPECT_FALSE(ReadSpareTextLine(earlier, typed, spare));
        EXPECT_EQ(typed, TypedBetFields());
        EXPECT_EQ(spare, earlier);
    }
}

// The fields typed belong to the race of the list held, its game and day.
TEST(RaceOfTheFile, TypedFieldsBelongToTheRaceOfTheList) {
    SystemTables d;
    d.GameKind = kFinnishGameKind;
    d.StartListDate = "21.12";
    SetTypedBetFields(d, {"6", "LP"});
    d.StartListDate = "14.12";
    EXPECT_EQ(TypedBetFieldsOf(d), TypedBetFields());
    d.StartListDate = "21.12";
    EXPECT_EQ(TypedBetFieldsOf(d), (TypedBetFields{"6", "LP"}));
    d.GameKind = kGs75GameKind;
    EXPECT_EQ(TypedBetFieldsOf(d), TypedBetFields());
    d.GameKind = kV75GameKind;
    d.StartListDate = "2024-12-14";
    SetTypedBetFields(d, {"3", ""});
    d.StartListDate = "14.12";
    EXPECT_EQ(TypedBetFieldsOf(d).firstLeg, "3");
    SetTypedBetFields(d, {});
    EXPECT_TRUE(d.TypedBetFieldsByRace.count(RaceOfList(d)) == 0);
}

// An earlier version kept an own track code typed in the bet-file window on
// the file's track line.  Only a line written as the tote writes its codes
// (capital letters A-Z, no longer than the longest code of the window) that
// is not the track the captions name is such a code; it comes back as the
// own code, and the list's track is then the captions'.  Any other line is
// the list's track as it stands.
TEST(RaceOfTheFile, OnlyATrackLineWrittenAsACodeIsAnOwnCode) {
    const std::string toto = "Trabol T7 v. 10.14" + kGap + "Toto 75  28.11" + kGap;
    const std::string totoAtLah = "Trabol T7 v. 10.14" + kGap + "Toto 75 LAH  28.11" + kGap;
    const std::string v75 = "Trabol T7 v. 10.14" + kGap + "V75 Solvalla 14.12" + kGap;
    const struct Case {
        const char* name;
        std::string trackLine;
        int32 game;
        std::string caption;
        std::string ownCode, track;  // as loaded
    } cases[] = {
        {"a code of its own", "QX", kFinnishGameKind, toto, "QX", ""},
        {"a code as long as the window's longest", "QXY", kFinnishGameKind, toto, "QXY", ""},
        {"a listed track's code", "SV", kV75GameKind, v75, "SV", "Solvalla"},
        {"Vermo's code", "H", kFinnishGameKind, toto, "H", ""},
        {"small letters", "lp", kFinnishGameKind, toto, "", "lp"},
        {"capitals and small letters", "Lp", kFinnishGameKind, toto, "", "Lp"},
        {"a digit", "L1", kFinnishGameKind, toto, "", "L1"},
        {"four capitals", "QXYZ", kFinnishGameKind, toto, "", "QXYZ"},
        {"a track's name in capitals", "PORI", kFinnishGameKind, toto, "", "PORI"},
        {"a Swedish track's name in capitals", "BODEN", kV75GameKind, v75, "", "BODEN"},
        {"the track the captions name", "LAH", kFinnishGameKind, totoAtLah, "", "LAH"},
        {"a name the list gives its track", "Lahti", kFinnishGameKind, toto, "", "Lahti"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = test::FreshSystemData();
        d->GameKind = c.game;
        d->TrackName = c.trackLine;
        SystemFileWindowState window;
        window.mainCaption = window.graphCaption = c.caption;
        const auto current = test::FreshSystemData();
        LoadedSystem loaded;
        ASSERT_TRUE(ReadSystemFile(WriteSystemFile(*d, window), *current, loaded, IsOwnTrackCode).ok());
        EXPECT_EQ(loaded.window.betFields.ownTrackCode, c.ownCode);
        EXPECT_EQ(WithoutEndBlanks(loaded.tables->TrackName), c.track);
    }
}

}  // namespace
}  // namespace trabol
