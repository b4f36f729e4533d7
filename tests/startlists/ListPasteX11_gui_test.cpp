// The roads that bring a list from the clipboard (the board's Toto 75 page
// buttons, the capture window's imports) on a real X desktop, where the
// clipboard belongs to another program that lists text but never sends it,
// or is killed while this program waits for it.  Qt waits 5 s for an answer
// each time it asks, and QClipboard::text() asks for the text in one form
// and then another.  The window tests run these in an entry of their own
// under a virtual X server and skip them on the offscreen platform.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "gui_support.h"
#include "other_owner.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"

using namespace trabol;
using namespace trabol::test;

namespace {

// A road into the list, and a page it takes.
struct ListRoad {
    const char* name;
    Form* (*window)();
    const char* button;
    std::string page;
};

Form* Board() { return Forms().Data; }
Form* CaptureWindow() { return Forms().ATGBrowser; }

const std::vector<ListRoad>& Roads() {
    static const std::vector<ListRoad> roads{
        {"TheBoardsL12", Board, "Button24", TotoSetPage(1)},
        {"TheBoardsPros", Board, "Button28", ThreeHorseDistributionPage(" TOTO75-PELIN PELIJAKAUMA (%)  la 14.12.")},
        {"TheLineImportOfV75", CaptureWindow, "LinuxV75", LinePageV75()},
        {"TheLineImportOfGS75", CaptureWindow, "LinuxGS75", LinePage("GS75", "14 dec 2024 16:20:00 uppdaterad")},
        {"TheTabImportOfV75", CaptureWindow, "KnV75", TabPage("V75", "")},
        {"TheTabImportOfGS75", CaptureWindow, "KnGS75", TabPage("GS75", "")},
    };
    return roads;
}

void Take(const ListRoad& road) { Press(Find<QPushButton>(road.window(), QString::fromLatin1(road.button))); }

// What the program holds of its list: every control of every window as the
// user sees it, and the list's own tables.
std::vector<std::string> ListHeld() {
    std::vector<std::string> held = DescribeAllControls();
    const SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            held.push_back(std::to_string(leg) + "/" + std::to_string(h) + ": " + d.HorseLabels[leg][h] + " | " +
                           d.DriverNames[leg][h] + " | " + d.PercentTexts[leg][h] + " | " +
                           std::to_string(d.HorsePresent[leg][h]) + std::to_string(d.HorseScratched[leg][h]));
    held.push_back("list: " + d.StartListGame + " | " + d.StartListDate + " | " + d.TrackName + " | " +
                   d.TurnoverText);
    return held;
}

// Whether the program holds what it held, telling the first line that
// differs.
::testing::AssertionResult HoldsAsBefore(const std::vector<std::string>& before) {
    const std::vector<std::string> now = ListHeld();
    const auto [was, is] = std::mismatch(before.begin(), before.end(), now.begin(), now.end());
    if (was == before.end() && is == now.end()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "was \"" << (was == before.end() ? "" : *was) << "\", now \""
                                         << (is == now.end() ? "" : *is) << "\"";
}

// Another program lists text on the clipboard but never sends it, or is
// killed a second into the wait: each road waits for it once at most (the
// bound is well past one wait, well short of two), takes nothing as from an
// empty clipboard, and the program goes on: the road takes a page copied
// after it.  One case a test, so that a case that ends the program is named.
class ListPasteOfAHungOwnerX11 : public FreshProgramTest,
                                 public ::testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: the gui_tests_x11 entry runs it under xvfb-run";
    }
    void TearDown() override {
        if (!IsSkipped()) ClearBoth();
    }
};

TEST_P(ListPasteOfAHungOwnerX11, WaitsForItOnceAndLeavesTheListAsItWas) {
    const auto [killed, k] = GetParam();
    const ListRoad& road = Roads()[std::size_t(k)];
    // Another day's list on the board, from this program's own clipboard.
    QGuiApplication::clipboard()->setText(QString::fromStdString(AnotherDaysTabPage()));
    Press(Forms().ATGBrowser->KnGS75);
    ASSERT_EQ(Sys().HorseLabels[1][1], "1 Oslo Face");
    for (Form* f : {Board(), CaptureWindow()}) {
        f->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }

    // What the road does with an empty clipboard.
    ASSERT_TRUE(ClearBoth());
    const std::vector<std::string> held = ListHeld();
    Dialogs().clear();
    Take(road);
    const QStringList refusal = Dialogs().messages;
    ASSERT_FALSE(refusal.isEmpty());
    ASSERT_TRUE(HoldsAsBefore(held));

    OtherOwner owner;
    QStringList args{QStringLiteral("hung")};
    if (killed) args << QStringLiteral("1000");  // a second into the wait
    ASSERT_TRUE(owner.Start(args));
    Dialogs().clear();
    QElapsedTimer waited;
    waited.start();
    Take(road);
    EXPECT_LT(waited.elapsed(), 7000);
    EXPECT_EQ(Dialogs().messages, refusal);
    EXPECT_TRUE(HoldsAsBefore(held));
    EXPECT_TRUE(killed ? owner.Killed() : owner.Quit());

    // The program goes on: the road takes a page copied now.
    QGuiApplication::clipboard()->setText(QString::fromStdString(road.page));
    Dialogs().clear();
    Take(road);
    EXPECT_EQ(Dialogs().messages, QStringList{});
    EXPECT_FALSE(HoldsAsBefore(held));
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, ListPasteOfAHungOwnerX11,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, int(Roads().size()))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "KilledDuringTheWait_" : "Hung_") +
                                    Roads()[std::size_t(std::get<1>(info.param))].name;
                         });

}  // namespace
