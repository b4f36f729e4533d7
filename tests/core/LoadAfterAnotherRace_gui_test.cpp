// A saved system loaded in a program started afresh and in one that worked on
// another race before (another game's list of another day or a list of no
// day, the board sorted, the graph window open, a first leg and an own track
// code typed and a bet file written, a reduced system built and a result
// graded with an absent horse and saved) looks and writes the same: every
// caption, the board's slots and order, the bet-file window's fields and the
// bet file it writes, the result window's winners, absent horses, reserve
// order and what "Laske" counts and wins, and the reduce window's columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "another_race.h"
#include "race_view.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "core/system_fixture.h"
#include "gui_support.h"
#include "output/BetFileFixture.h"
#include "output/TATGFilform.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

void Capture(const std::string& page, QPushButton* TATGBrowser::*button) {
    Copy(page);
    test::Press(Forms().ATGBrowser->*button);
}

// Types the race's own fields into the bet-file window and writes its bet
// file, as the player does before saving the system.
void TypeBetFileFields(const QString& folder, const QString& date, const QString& firstLeg, const QString& code) {
    TATGFilform* w = Forms().ATGFilform;
    w->Show();
    test::TypeBetFileFields(w, date, firstLeg, code);
    Dialogs().fileNames = {QDir(folder).filePath(QStringLiteral("oma.txt"))};
    w->Button1->click();
    w->Close();
}

struct SavedRace {
    const char* name;
    std::function<void(const QString& folder)> bring;
    // Saves the system itself at the path given, with its own rows and
    // result; otherwise two marks and a coupon are added and "Tallenna" saves.
    std::function<void(const QString& saved)> gradeAndSave = nullptr;
};

// A page of the Toto 75 set of 14.12 run at Lahti, a track the bet-file
// window does not list.
std::string LahtiSetPage(int left) { return test::TotoSetPageAt("Lahti (15)", left); }

void CopyTotoDistribution(const std::string& heading) {
    Copy(test::ThreeHorseDistributionPage(heading));
    Forms().Data->Button28Click();
}

const SavedRace kSavedRaces[] = {
    {"V75 of the line layout", [](const QString&) { Capture(test::LinePageV75(), &TATGBrowser::LinuxV75); }},
    {"GS75 of the line layout",
     [](const QString&) {
         Capture(test::LinePage("GS75", "14 dec 2026 16:20:00 uppdaterad"), &TATGBrowser::LinuxGS75);
     }},
    {"GS75 of the tab layout", [](const QString&) { Capture(test::TabPage("GS75", ""), &TATGBrowser::KnGS75); }},
    {"V75 of the tab layout, sorted by number",
     [](const QString&) {
         Capture(test::TabPage("V75", ""), &TATGBrowser::KnV75);
         Forms().Data->Show();
         test::Press(Find<QPushButton>(Forms().Data, QStringLiteral("Button3")));  // "N:o"
     }},
    {"Toto 75 set of 14.12", [](const QString&) { test::PasteTotoSet(test::TotoSetPage); }},
    {"Toto 75 set of 14.12 at Lahti, a track the bet-file window does not list, its first leg race 3",
     [](const QString&) { test::PasteTotoSet(LahtiSetPage); }},
    {"Toto 75 set of 14.12 at Lahti with a first leg and track code typed",
     [](const QString& folder) {
         test::PasteTotoSet(LahtiSetPage);
         test::AddCoupon(Sys(), test::SingleRowCoupon(2));
         TypeBetFileFields(folder, QString(), QStringLiteral("4"), QStringLiteral("LP"));
     }},
    {"no list", [](const QString&) {}},
    {"no list with a day, first leg and track code typed, the code in small letters",
     [](const QString& folder) {
         test::AddCoupon(Sys(), test::SingleRowCoupon(2));
         TypeBetFileFields(folder, QStringLiteral("14.12."), QStringLiteral("6"), QStringLiteral("lp"));
     }},
    {"Toto 75 set with a day, first leg and track code typed",
     [](const QString& folder) {
         test::PasteTotoSet(test::TotoSetPage);
         test::AddCoupon(Sys(), test::SingleRowCoupon(2));
         TypeBetFileFields(folder, QStringLiteral("15.12"), QStringLiteral("6"), QStringLiteral("LP"));
     }},
    {"V75 of the tab layout with its own first leg and a track typed",
     [](const QString& folder) {
         Capture(test::TabPage("V75", ""), &TATGBrowser::KnV75);
         test::AddCoupon(Sys(), test::SingleRowCoupon(2));
         TypeBetFileFields(folder, QStringLiteral("7.12"), QString(), QStringLiteral("SO"));
     }},
    {"Toto 75 distribution of no day with a day, first leg and track code typed",
     [](const QString& folder) {
         CopyTotoDistribution(" TOTO75-PELIN PELIJAKAUMA (%)");
         test::AddCoupon(Sys(), test::SingleRowCoupon(2));
         TypeBetFileFields(folder, QStringLiteral("30.11"), QStringLiteral("4"), QStringLiteral("KU"));
     }},
    {"Toto 75 set of 14.12 pasted from its last page, its distribution last, under \"Prosentti\"",
     [](const QString&) {
         Forms().Data->Show();
         test::Press(Find<QPushButton>(Forms().Data, QStringLiteral("Button2")));  // "Prosentti"
         test::PasteTotoSet(test::TotoSetPage, test::PageOrder::LastToFirst);
         CopyTotoDistribution(" TOTO75-PELIN PELIJAKAUMA (%)  la 14.12.");
     }},
    {"GS75 of the tab layout, reduced, graded with its winner of leg 3 absent and saved with its result",
     [](const QString&) { Capture(test::TabPage("GS75", ""), &TATGBrowser::KnGS75); },
     [](const QString& saved) { test::GradeAndSaveResult(saved); }},
    {"no list, graded with its 5-right payout and saved with its result", [](const QString&) {},
     [](const QString& saved) { test::GradeAndSaveResult(saved, {.reduced = false}); }},
    {"V75 of the line layout, graded with no horse absent and saved with its result",
     [](const QString&) { Capture(test::LinePageV75(), &TATGBrowser::LinuxV75); },
     [](const QString& saved) { test::GradeAndSaveResult(saved, {.reduced = false, .horseAbsent = false}); }},
};

class LoadAfterAnotherRace : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(LoadAfterAnotherRace, ASavedSystemLooksAndWritesAlikeAfreshAndAfterAnotherRace) {
    int run = 0;
    for (const SavedRace& race : kSavedRaces) {
        SCOPED_TRACE(race.name);
        test::FreshProgram();
        race.bring(dir.path());
        const QString saved = dir.filePath(QStringLiteral("tallennettu%1.Tr7").arg(run));
        std::string resultBeforeTheSave, betFileBeforeTheSave;
        if (race.gradeAndSave) {
            race.gradeAndSave(saved);
            resultBeforeTheSave = test::ResultAndReduceSeen();
            betFileBeforeTheSave = test::BetFileSeen(dir.path(), ++run);
        } else {
            test::SetMark(Sys(), 1, 1, 1);
            test::SetMark(Sys(), 2, 2, 1);
            test::AddCoupon(Sys(), test::SingleRowCoupon(1));
            betFileBeforeTheSave = test::BetFileSeen(dir.path(), ++run);
            test::SaveSystemAs(saved);
        }
        test::ExpectTheSameRaceInEveryStart(dir.path(), saved, run, betFileBeforeTheSave);
        if (!race.gradeAndSave) continue;
        // The result comes back as it was saved: the same absent horses,
        // reserve order, counts and winnings, the same shares.
        test::FreshProgram();
        test::LoadSystemFrom(saved);
        EXPECT_TRUE(test::SeenAlike(test::ResultAndReduceSeen(), resultBeforeTheSave)) << "loaded afresh";
    }
}

}  // namespace
}  // namespace trabol
