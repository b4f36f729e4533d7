// After a load the reduce window shows the loaded system's figures, or none,
// as in a program started afresh: never the shares or the row count of a
// reduced system built before, whatever state the program was in.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "../core/system_fixture.h"
#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "race_view.h"
#include "reduction/TReduceraF.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;
using test::Press;

// "Haravajärjest." on the main window; a computed system held is let go.
TReduceraF* OpenReduceWindow() {
    Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Bereknaerader")));
    Dialogs().clear();
    return Forms().ReduceraF;
}

// The four columns of every horse the window shows, and the rows it says
// the last build made.
std::string ReduceWindowShown() {
    const TReduceraF* r = OpenReduceWindow();
    std::string seen;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h < kHorses; ++h)
            seen += "leg " + std::to_string(leg) + " horse " + std::to_string(h) + ": " +
                    (r->SLabel[leg][h]->text() + u'|' + r->OLabel[leg][h]->text() + u'|' + r->PEdit[leg][h]->text() +
                     u'|' + r->RLabel[leg][h]->text())
                        .toStdString() +
                    "\n";
    seen += "Laskettu rivim.: " + r->LRader->text().toStdString() + "\n";
    return seen;
}

// A reduced system built as the player builds it: horses 1, 2 and 4 of leg
// 1 and 1, 2 of the other legs (whatever the race before marked), their
// unreduced shares counted ("Laske") and five rows drawn.
void BuildReducedSystem() {
    SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg) {
        test::MarkRange(d, leg, 1, kHorses, 0);
        test::MarkRange(d, leg, 1, 2, 1);
    }
    test::SetMark(d, 1, 4, 2);
    d.SystemPercentValid = 0;  // as the mark toggles leave it
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= 4; ++h) d.WinProbability[leg][h] = 10;
    TReduceraF* r = OpenReduceWindow();
    r->Button3->click();  // "Laske": the unreduced shares
    r->Editradantal->setText(QStringLiteral("5"));
    r->Konstrueraknapp->click();
    EXPECT_EQ(r->OLabel[1][4]->text(), " 33");
    EXPECT_EQ(r->LRader->text(), "5");
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
}

class ReduceWindowAfterLoad : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(ReduceWindowAfterLoad, ShowsTheLoadedSystemsFiguresOrNoneNeverTheBuiltOnes) {
    // A system of horses 1 and 2 of leg 1 and 3 of leg 2 saved without a
    // computed result, then computed (its shares valid) and saved again.
    SystemData& d = Sys();
    test::MarkRange(d, 1, 1, 2, 1);
    test::SetMark(d, 2, 3, 1);
    for (int leg = 3; leg <= kLegs; ++leg) test::SetMark(d, leg, 1, 1);
    const QString notComputed = dir.filePath(QStringLiteral("laskematon.Tr7"));
    const QString computed = dir.filePath(QStringLiteral("laskettu.Tr7"));
    test::SaveSystemAs(notComputed);
    Press(Find<QPushButton>(Forms().V75x, QStringLiteral("Berekna")));  // "Laske kupongit"
    ASSERT_EQ(d.SystemPercentValid, 1);
    test::SaveSystemAs(computed);

    std::map<QString, std::string> afresh;
    for (const QString& file : {notComputed, computed}) {
        test::FreshProgram();
        test::LoadSystemFrom(file);
        afresh[file] = ReduceWindowShown();
    }
    EXPECT_NE(afresh[notComputed].find("leg 1 horse 1:   0|   0|"), std::string::npos) << afresh[notComputed];
    EXPECT_NE(afresh[computed].find("leg 1 horse 1:   0| 50|"), std::string::npos) << afresh[computed];

    for (test::StartState start : test::kEveryStartState) {
        SCOPED_TRACE(test::Describe(start));
        for (const QString& file : {notComputed, computed}) {
            SCOPED_TRACE(file.toStdString());
            test::StartIn(start, dir.path());
            BuildReducedSystem();
            test::LoadSystemFrom(file);
            EXPECT_EQ(ReduceWindowShown(), afresh[file]);
        }
    }
}

}  // namespace
}  // namespace trabol
