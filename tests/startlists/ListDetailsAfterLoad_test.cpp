// What a load leaves of the list details the system file does not keep.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"

using namespace trabol;

namespace {

// A list of one race day: every detail the file keeps and every one it does
// not, each told apart by `day`.
void FillList(SystemData& d, const std::string& day) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        d.RaceInfoLines[leg][1] = day + " lopp " + std::to_string(leg);
        d.RaceInfoLines[leg][2] = "2140 m";
        d.LegHeadings[leg] = day + " heading " + std::to_string(leg);
        for (int h = 1; h <= 3; ++h) {
            d.HorseLabels[leg][h] = " " + std::to_string(h) + " " + day + " horse";
            d.HorsePresent[leg][h] = 1;
            d.PercentTexts[leg][h] = " 30";
            d.LegPercentages[leg][h] = 30;
            d.DriverNames[leg][h] = day + " driver";
            d.OddsTexts[leg][h] = "4,35";
            d.OddsTextCopies[leg][h] = "4,35";
            d.HorseOdds[leg][h] = 4;
            d.HorsePoints[leg][h] = 7;
        }
    }
    d.StartListsExist = 1;
    d.PointsFileLoaded = 1;
    d.StartListFetchedAt = day + " 16:20:00";
    d.TeletextPageTitle = day + " title";
    d.TeletextStatus = day + " status";
    d.TurnoverText = day + " 41 234 567 kr";
}

// The details the file does not keep, as one text to compare.
std::string Details(const SystemData& d) {
    std::string s;
    for (int leg = 1; leg <= kLegs; ++leg) {
        s += d.LegHeadings[leg] + "|";
        for (int h = 1; h <= kHorses; ++h)
            s += d.DriverNames[leg][h] + "," + d.OddsTexts[leg][h] + "," + d.OddsTextCopies[leg][h] + "," +
                 std::to_string(d.HorseOdds[leg][h]) + "," + std::to_string(d.HorsePoints[leg][h]) + ";";
    }
    return s + d.StartListFetchedAt + "|" + d.TeletextPageTitle + "|" + d.TeletextStatus + "|" + d.TurnoverText +
           "|" + std::to_string(d.PointsFileLoaded);
}

// `saved` written to a file and loaded over `held`.
void SaveAndLoadOver(const SystemData& saved, SystemData& held) {
    const std::vector<std::string> lines = WriteSystemFile(saved, SystemFileWindowState{});
    LoadedSystem loaded;
    ASSERT_TRUE(ReadSystemFile(lines, held, loaded).ok());
    ApplyLoadedSystem(held, loaded);
}

}  // namespace

TEST(ListDetailsAfterLoad, AnotherListsDetailsGoAndTheSameListKeepsThem) {
    auto saved = std::make_unique<SystemData>();
    FillList(*saved, "Saturday");

    // The list in memory is the saved one: its details stay.
    auto same = std::make_unique<SystemData>();
    FillList(*same, "Saturday");
    const std::string before = Details(*same);
    SaveAndLoadOver(*saved, *same);
    EXPECT_EQ(Details(*same), before);

    // Another day's list, and a program that holds none: nothing of what the
    // file does not keep is left, and the headings are the loaded race lines.
    auto empty = std::make_unique<SystemData>();
    auto expected = std::make_unique<SystemData>();
    for (int leg = 1; leg <= kLegs; ++leg) expected->LegHeadings[leg] = saved->RaceInfoLines[leg][1];
    for (const std::string held : {"Wednesday", ""}) {
        SCOPED_TRACE("held: " + held);
        auto program = std::make_unique<SystemData>();
        if (!held.empty()) FillList(*program, held);
        SaveAndLoadOver(*saved, *program);
        EXPECT_EQ(Details(*program), Details(*expected));
        EXPECT_EQ(program->HorseLabels[1][2], " 2 Saturday horse");
        EXPECT_EQ(program->LegPercentages[1][2], 30);
    }

    // One horse of one leg told apart is another list.
    auto oneHorse = std::make_unique<SystemData>();
    FillList(*oneHorse, "Saturday");
    oneHorse->HorseLabels[7][3] = " 3 Someone else";
    SaveAndLoadOver(*saved, *oneHorse);
    EXPECT_EQ(oneHorse->DriverNames[1][1], "");
    EXPECT_EQ(oneHorse->StartListFetchedAt, "");
}

TEST(ListDetailsAfterLoad, TheGraphHeadingsNameTheLoadedGame) {
    // The saved game and list over a program that holds a V75 list: the game
    // name the graph headings show is the loaded one.
    const struct {
        int32 kind;
        std::string_view caption;
        const char* name;
    } cases[] = {
        {kV75GameKind, "", "V75"},
        {kGs75GameKind, "", "GS75"},
        {kFinnishGameKind, kTeletextCaptionStart, "Toto 75"},
        {kFinnishGameKind, "", ""},
        {0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto saved = std::make_unique<SystemData>();
        FillList(*saved, "Saturday");
        saved->GameKind = c.kind;
        SystemFileWindowState window;
        window.mainCaption = std::string(c.caption);
        auto program = std::make_unique<SystemData>();
        FillList(*program, "Wednesday");
        program->GameKind = kV75GameKind;
        program->GameCode = kV75GameCode;
        program->StartListGame = "V75";
        LoadedSystem loaded;
        ASSERT_TRUE(ReadSystemFile(WriteSystemFile(*saved, window), *program, loaded).ok());
        ApplyLoadedSystem(*program, loaded);
        EXPECT_EQ(program->StartListGame, c.name);
    }
}
