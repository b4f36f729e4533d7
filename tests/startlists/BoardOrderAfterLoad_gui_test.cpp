// The board's rows after a system is loaded: the loaded horses from the first
// slot down, with no empty row between them, in the own order the file
// brought under "oma", in a program started afresh and in one that held
// another race's list sorted its own way; each order button then orders them
// from the top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "another_race.h"
#include "core/system_fixture.h"
#include "race_view.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "startlists/BoardOrder.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

// The percentages of the saved list: five horses in leg 1, three in the
// others, every leg ordered otherwise by number, percentage and odds.
const std::vector<int> kLeg1Percent = {10, 5, 30, 15, 40};
const std::vector<int> kLegPercent = {25, 45, 30};

// The V75 list of the tab layout, 14 December 2024, with those percentages.
std::string SavedList() {
    std::string t = "ATG\nSpela V75-1 V75-2 V75-3 V75-4 V75-5 V75-6 V75-7\n";
    for (int leg = 1; leg <= 7; ++leg) {
        const std::string l = std::to_string(leg);
        t += "V75-" + l + "\n" + (leg == 1 ? "14 DEC 2024 LÖRDAG\nSOLVALLA\n" : "x\ny\n");
        t += "LOPP " + l + " GULDDIVISIONEN\nHÄST\tKUSK\tSTRECK\tV-ODDS\n";
        const std::vector<int>& percent = leg == 1 ? kLeg1Percent : kLegPercent;
        for (std::size_t k = 0; k < percent.size(); ++k) {
            const std::string n = std::to_string(k + 1);
            t += n + "Tallen " + l + "-" + n + "\tKusk " + n + "\t" + std::to_string(percent[k]) + "%\t" +
                 std::to_string(10 - k) + ",50\t\n";
        }
    }
    return t + "OMSÄTTNING 41 234 567 KR\n";
}

// The own order saved with it: in leg 1 the absent horse 6 stands between
// the first two horses, as an order dragged on another list can leave it.
void SetSavedOwnOrder(SystemData& d) {
    const std::vector<int> leg1 = {4, 6, 1, 2, 3, 5}, other = {3, 1, 2};
    for (int leg = 1; leg <= kLegs; ++leg) {
        const std::vector<int>& first = leg == 1 ? leg1 : other;
        std::vector<int> order = first;
        for (int h = 1; h <= kHorses; ++h)
            if (std::find(first.begin(), first.end(), h) == first.end()) order.push_back(h);
        for (int s = 1; s <= kHorses; ++s) d.OwnOrder[leg][s] = order[std::size_t(s - 1)];
    }
}

// Slot by slot from the top, the start number of the horse shown there; 0
// for a slot that shows no horse.
std::vector<int> ShownSlots(int leg) {
    std::vector<int> shown(kHorses, 0);
    const TData* board = Forms().Data;
    for (int h = 1; h <= kHorses; ++h)
        if (!board->HorsePanel[leg][h]->isHidden())
            if (const int s = SlotAt(board->HorsePanel[leg][h]->y()); s != 0) shown[std::size_t(s - 1)] = h;
    return shown;
}

// `first` from the top, then empty slots.
std::vector<int> FromTheTop(std::vector<int> first) {
    first.resize(kHorses, 0);
    return first;
}

struct Order {
    const char* label;
    const char* button;
    std::vector<int> leg1, otherLegs;
};

// Odds are not kept in the file: every loaded horse has none, and the odds
// order of a leg without odds runs from the highest number down.
const Order kOrders[] = {
    {"oma", "Button5", {4, 1, 2, 3, 5}, {3, 1, 2}},
    {"n:o", "Button3", {1, 2, 3, 4, 5}, {1, 2, 3}},
    {"prosentti", "Button2", {5, 3, 4, 1, 2}, {2, 3, 1}},
    {"odds", "Button17", {5, 4, 3, 2, 1}, {3, 2, 1}},
};

enum class Before { Afresh, Gs75Race, TotoRace };
const char* Name(Before b) {
    return b == Before::Afresh ? "afresh" : b == Before::Gs75Race ? "after a GS75 race" : "after a Toto 75 race";
}

class BoardOrderAfterLoad : public test::FreshProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QApplication::clipboard()->setText(QString::fromStdString(SavedList()));
        test::Press(Forms().ATGBrowser->KnV75);
        ASSERT_EQ(Sys().HorseLabels[1][5], "5 Tallen 1-5");
        SetSavedOwnOrder(Sys());
        Dialogs().fileNames = {path()};
        test::Press(Find<QPushButton>(Forms().V75x, "Button9"));
    }
    void Bring(Before b) {
        test::FreshProgram();
        if (b != Before::Afresh)
            test::ShowAnotherRace(dir.path(), b == Before::Gs75Race ? test::AnotherRace::Gs75 : test::AnotherRace::Toto75);
        Forms().Data->Show();
    }
    void Load() {
        Dialogs().fileNames = {path()};
        test::Press(Find<QPushButton>(Forms().V75x, "Button8"));
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }
    QString path() const { return dir.filePath(QStringLiteral("lauantai.Tr7")); }

    QTemporaryDir dir;
};

TEST_F(BoardOrderAfterLoad, TheLoadedHorsesStandFromTheTopInTheOwnOrderTheFileBrought) {
    const Order& own = kOrders[0];
    for (const Order& before : kOrders) {
        for (Before b : {Before::Afresh, Before::Gs75Race, Before::TotoRace}) {
            SCOPED_TRACE(std::string("board ordered by ") + before.label + ", " + Name(b));
            Bring(b);
            TData* board = Forms().Data;
            test::Press(Find<QPushButton>(board, before.button));
            ASSERT_EQ(board->Lordning->text().toStdString(), before.label);
            Load();
            EXPECT_EQ(board->Lordning->text().toStdString(), own.label);
            for (int leg = 1; leg <= kLegs; ++leg)
                EXPECT_EQ(ShownSlots(leg), FromTheTop(leg == 1 ? own.leg1 : own.otherLegs)) << "leg " << leg;
        }
    }
}

// After the load each order button orders the loaded horses from the top.
TEST_F(BoardOrderAfterLoad, EveryOrderButtonOrdersTheLoadedHorsesFromTheTop) {
    for (Before b : {Before::Afresh, Before::Gs75Race}) {
        Bring(b);
        TData* board = Forms().Data;
        test::Press(Find<QPushButton>(board, "Button2"));
        Load();
        for (const Order& o : kOrders) {
            SCOPED_TRACE(std::string(o.label) + ", " + Name(b));
            test::Press(Find<QPushButton>(board, o.button));
            EXPECT_EQ(board->Lordning->text().toStdString(), o.label);
            // "Odds" puts the rows without odds last, hidden ones among them.
            if (std::string(o.label) == "odds") continue;
            for (int leg = 1; leg <= kLegs; ++leg)
                EXPECT_EQ(ShownSlots(leg), FromTheTop(leg == 1 ? o.leg1 : o.otherLegs)) << "leg " << leg;
        }
    }
}

// Under "oma" the own order becomes the one the board shows, the absent
// horse after the loaded ones: a drag moves the horse the user sees, and a
// save keeps the order shown.
TEST_F(BoardOrderAfterLoad, TheLoadedOwnOrderClosesUpAroundAnAbsentHorse) {
    for (Before b : {Before::Afresh, Before::Gs75Race}) {
        SCOPED_TRACE(Name(b));
        Bring(b);
        TData* board = Forms().Data;
        test::Press(Find<QPushButton>(board, "Button5"));
        Load();
        const SystemData& d = Sys();
        const std::vector<int> expected = {4, 1, 2, 3, 5};
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(d.OwnOrder[1][s], expected[std::size_t(s - 1)]) << "slot " << s;
        EXPECT_EQ(d.OwnOrder[1][6], 6);

        // The horse of slot 5 dragged onto the name of the horse in slot 1.
        PressHorsePanel(Sys(), 1, 5, board->HorsePanel[1][5]->y());
        board->DropOn(board->HLabel[1][4], board->HLabel[1][4]->mapTo(board, QPoint(2, 2)));
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        EXPECT_EQ(ShownSlots(1), FromTheTop({5, 4, 1, 2, 3}));
    }
}

}  // namespace
}  // namespace trabol

namespace trabol {
namespace {

// A system of no start list, loaded where another race's list stood sorted
// on the board, leaves the board as a program that never had a list shows
// it: the start numbers 1 to 15 in their own rows, nothing else.
TEST(BoardOfNoList, ASystemOfNoListLeavesTheBoardAsBeforeAnyList) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::SetMark(Sys(), 1, 3, 1);
    const QString saved = dir.filePath(QStringLiteral("ilman_listaa.Tr7"));
    test::SaveSystemAs(saved);
    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        test::StartIn(start, dir.path());
        TData* board = Forms().Data;
        board->Show();
        test::LoadSystemFrom(saved);
        EXPECT_EQ(board->Lordning->text(), "oma");
        for (int leg = 1; leg <= kLegs; ++leg) {
            EXPECT_EQ(ShownSlots(leg), FromTheTop({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})) << leg;
            for (int h = 1; h < kHorses; ++h) {
                EXPECT_EQ(board->HLabel[leg][h]->text(), QString::number(h));
                EXPECT_EQ(board->PLabel[leg][h]->text(), "0");
                EXPECT_EQ(board->KLabel[leg][h]->text(), "");
                EXPECT_FALSE(board->HLabel[leg][h]->font().strikeOut());
            }
        }
    }
}

}  // namespace
}  // namespace trabol
