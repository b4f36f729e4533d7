// A system saved and loaded into a program started afresh is the system that
// was saved: what the file keeps, and what the program knows again from it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StartlistImportFixtures.h"
#include "conditions/AbcdDistributions.h"
#include "core/RowEngine.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "core/SystemFileExample.h"
#include "core/system_fixture.h"
#include "output/SystemTextReport.h"
#include "reduction/PayoutDistribution.h"
#include "reduction/ReducedBuilder.h"
#include "startlists/BoardOrder.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"

using namespace trabol;
using trabol::test::StartListPage;

namespace {

// The data as a program starts: the board's own order is the start numbers.
std::unique_ptr<SystemData> FreshProgram() {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int s = 0; s <= kHorses; ++s) d->OwnOrder[leg][s] = s;
    return d;
}

// `d` saved with `window`, then loaded into `program`.
void SaveAndLoad(const SystemData& d, SystemData& program, const SystemFileWindowState& window = {}) {
    LoadedSystem loaded;
    const SystemFileError error = ReadSystemFile(WriteSystemFile(d, window), program, loaded);
    ASSERT_TRUE(error.ok()) << SystemFileErrorText(error);
    ApplyLoadedSystem(program, loaded);
}

std::unique_ptr<SystemData> LoadedAfresh(const SystemData& d, const SystemFileWindowState& window = {}) {
    auto program = FreshProgram();
    SaveAndLoad(d, *program, window);
    return program;
}

// The Toto 75 distribution page: start numbers 1..`horses`, each leg's
// percentage in columns 5t+3 and 5t+4.
std::string TotoDistribution(int horses) {
    std::string page = " TOTO75-PELIN PELIJAKAUMA la 14.12.\n";
    for (int n = 1; n <= horses; ++n) {
        std::string row(40, ' ');
        const std::string nr = std::to_string(n);
        row.replace(3 - nr.size(), nr.size(), nr);
        for (int leg = 1; leg <= kLegs; ++leg) row.replace(std::size_t(5 * leg + 2), 2, std::to_string(10 + n + leg));
        page += row + "\n";
    }
    return page;
}

struct ListImport {
    const char* name;
    std::function<bool(SystemData&)> bring;  // false: refused
};

const ListImport kV75Line{"V75 line layout",
                          [](SystemData& d) { return !ImportLinePage(d, test::LinePageV75(), PageGame::V75).refused; }};
const ListImport kV75Tab{"V75 tab layout",
                         [](SystemData& d) { return !ImportTabPage(d, test::TabPage("V75", ""), PageGame::V75).refused; }};
const ListImport kGs75Tab{"GS75 tab layout", [](SystemData& d) {
                              return !ImportTabPage(d, test::TabPage("GS75", ""), PageGame::GS75).refused;
                          }};
const ListImport kTotoList{"Toto 75 start-list page", [](SystemData& d) {
                               return !PasteTotoStartListText(d, StartListPage(1, 2, 3, 3), 12).refused;
                           }};
const ListImport kTotoPercentages{
    "Toto 75 distribution", [](SystemData& d) { return !PasteTotoDistributionText(d, TotoDistribution(4)).refused; }};

}  // namespace

// A Toto 75 set of percentages alone keeps its main window's caption of the
// start, which names no Toto 75 list; loaded again it is still added to.
TEST(LoadedSystem, AToto75SetOfPercentagesAloneKeepsThemWhenItsStartListsArePasted) {
    auto d = FreshProgram();
    ASSERT_FALSE(PasteTotoDistributionText(*d, TotoDistribution(4)).refused);
    SystemFileWindowState window;
    window.mainCaption = "Trabol T7  v. 10.14";
    auto loaded = LoadedAfresh(*d, window);

    ASSERT_FALSE(PasteTotoStartListText(*loaded, StartListPage(1, 2, 4, 4), 12).refused);
    EXPECT_EQ(loaded->HorseLabels[1][1], " 1 Left Horse 1    ");
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= 4; ++h) {
            EXPECT_EQ(loaded->PercentTexts[leg][h], d->PercentTexts[leg][h]) << leg << "," << h;
            EXPECT_EQ(loaded->LegPercentages[leg][h], 10 + h + leg) << leg << "," << h;
        }
    EXPECT_EQ(loaded->PercentagesExist, 1);
}

// Every import names the game of its list by code and by kind; the kind is
// what the file keeps, and a load gives the code back, whatever game the
// program held before.
TEST(LoadedSystem, EveryListIsOfItsGameAfterTheImportAndAfterALoad) {
    const struct Case {
        const ListImport& import;
        int32 kind;
        const char* code;
        PayoutGame payoutGame;
    } cases[] = {
        {kV75Line, 2, "v75", PayoutGame::V75},          {kV75Tab, 2, "v75", PayoutGame::V75},
        {kGs75Tab, 3, "gs75", PayoutGame::GS75},        {kTotoList, 1, "t75", PayoutGame::Finnish},
        {kTotoPercentages, 1, "t75", PayoutGame::Finnish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.import.name);
        auto d = FreshProgram();
        ASSERT_TRUE(c.import.bring(*d));
        EXPECT_EQ(d->GameKind, c.kind);
        EXPECT_EQ(d->GameCode, c.code);
        for (const char* before : {"", "v75", "gs75", "t75"}) {
            auto program = FreshProgram();
            program->GameCode = before;
            SaveAndLoad(*d, *program);
            EXPECT_EQ(program->GameKind, c.kind) << before;
            EXPECT_EQ(program->GameCode, c.code) << before;
            EXPECT_EQ(PayoutGameOf(*program), c.payoutGame) << before;
        }
    }
}

// The payout interval of a V75 list is reckoned with V75's pool constant,
// before a save and after a load.
TEST(LoadedSystem, AV75ListsPayoutIntervalIsCountedWithTheV75Constant) {
    auto d = FreshProgram();
    ASSERT_TRUE(kV75Tab.bring(*d));
    // Every listed horse, 3 x 2^6 = 192 rows, leg 1 at 23, 70 and 7 %, the
    // other legs at 40 and 60 %; a 7-right payout of at least 10 euro.
    test::MarkRange(*d, 1, 1, 3, 1);
    for (int leg = 2; leg <= kLegs; ++leg) test::MarkRange(*d, leg, 1, 2, 1);
    d->PayoutLowerLimit = 10;
    RowFilterSettings s;
    s.payoutInterval = true;
    const auto rows = [&s](const SystemData& system) {
        auto run = std::make_unique<SystemData>(system);
        return ComputeSystemRows(*run, s).rowCount;
    };
    // K = 1.3 x 10^12 keeps 43 rows; the Finnish 1.625 x 10^12 would keep 64.
    EXPECT_EQ(rows(*d), 43);
    EXPECT_EQ(rows(*LoadedAfresh(*d)), 43);
}

// Whether every leg has percentages is not in the file: a load knows it
// again from the percentages it brings.
TEST(LoadedSystem, KnowsWhetherEveryLegHasPercentages) {
    const struct Case {
        const ListImport& import;
        flag all;
    } cases[] = {{kV75Tab, 1}, {kTotoPercentages, 1}, {kTotoList, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.import.name);
        auto d = FreshProgram();
        ASSERT_TRUE(c.import.bring(*d));
        ASSERT_EQ(d->AllLegsHavePercentages, c.all);
        auto program = FreshProgram();
        program->AllLegsHavePercentages = flag(1 - c.all);  // as a list of this run left it
        SaveAndLoad(*d, *program);
        EXPECT_EQ(program->AllLegsHavePercentages, c.all);
    }
}

// The board's first sort by percentage in a new run seeds the own order
// from the percentages, unless the loaded file brought a whole own order.
TEST(LoadedSystem, ASavedOwnOrderStandsThroughTheBoardsFirstSort) {
    auto d = FreshProgram();
    ASSERT_TRUE(kV75Tab.bring(*d));  // leg 1 by percentage: 2, 1, 3
    PanelTops tops = StartNumberTops();
    SortByStreck(*d, tops);
    const int own[] = {3, 1, 4, 2};
    for (int s = 1; s <= 4; ++s) d->OwnOrder[1][s] = own[s - 1];

    auto loaded = LoadedAfresh(*d);
    tops = StartNumberTops();
    SortByStreck(*loaded, tops);
    for (int s = 1; s <= kHorses; ++s) EXPECT_EQ(loaded->OwnOrder[1][s], d->OwnOrder[1][s]) << s;
    EXPECT_EQ(tops[1][2], SlotTop(1));  // the board itself shows the percentages

    // An order that places some slot nowhere is none: the sort seeds it.
    d->OwnOrder[4][7] = 0;
    loaded = LoadedAfresh(*d);
    SortByStreck(*loaded, tops);
    EXPECT_EQ(loaded->OwnOrder[1][1], 2);
    EXPECT_EQ(loaded->OwnOrder[4][7], 7);
}

// The draw percentages of a reduced system are the win probabilities of its
// marked horses, which the file keeps: the report of a loaded system shows
// them as the report before the save did.
TEST(LoadedSystem, AReducedSystemsReportShowsItsDrawPercentagesAgain) {
    auto d = FreshProgram();
    test::BuildComputedExample(*d);  // leg 1 and 2: horses 1 and 2; the others horse 1
    d->ReducedSystemExists = 1;
    for (int leg = 1; leg <= kLegs; ++leg) d->WinProbability[leg][1] = 40;
    d->WinProbability[1][2] = 20;
    d->WinProbability[1][3] = 50;  // not marked: no weight
    NormaliseWinProbabilities(*d);  // as the build left them

    const TextReportOptions options;
    std::vector<std::string> before, after;
    ASSERT_TRUE(BuildTextReport(*d, options, before));
    ASSERT_TRUE(BuildTextReport(*LoadedAfresh(*d), options, after));
    std::vector<std::string> drawLines;
    for (const std::string& line : before)
        if (line.starts_with("Lähtö ") && line.ends_with(" %")) drawLines.push_back(line);
    ASSERT_EQ(drawLines.size(), 7u);
    EXPECT_EQ(drawLines[0], "Lähtö 1   1-67 %  2-33 %");
    EXPECT_EQ(drawLines[1], "Lähtö 2   1-100 %");  // horse 2 marked without a chance
    EXPECT_EQ(after, before);
}
