/*
 * Checks the syndicate window TPorukkapeli. Total-share tiles and_[2..50] pick the syndicate size,
 * which enables own-share tiles oma[1..n-1]. The choice is stored in Sys() and reported on the
 * bet-file window's label when Button1 closes the window. Lime marks a chosen tile and clBtnFace
 * marks the rest.
 */
#include <gtest/gtest.h>

#include "core/FormsUi.h"
#include "gui_support.h"
#include "output/TATGFilform.h"
#include "output/TPorukkapeli.h"

namespace trabol {
namespace {

using test::Press;

class SyndicateTest : public test::FreshProgramTest {
protected:
    void SetUp() override { p->Show(); }
    // The own-share tiles that take clicks.
    std::vector<int> EnabledOwnTiles() const {
        std::vector<int> out;
        for (int k = 1; k <= 49; ++k)
            if (p->oma[k]->isEnabled()) out.push_back(k);
        return out;
    }
    // Closing hides the window, so a test that reads the label again must Show it first, as the
    // closing test does.
    QString ShownOnBetFileWindow() {
        p->Button1->click();  // "Paluu"
        EXPECT_FALSE(p->isVisible());
        return Forms().ATGFilform->Labelporukkapeli->caption();
    }
    TPorukkapeli* p = Forms().Porukkapeli;
};

// Inclusive on both ends: Range(1, 7) holds the seven numbers 1 to 7.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int k = first; k <= last; ++k) out.push_back(k);
    return out;
}

TEST_F(SyndicateTest, AtStartNothingIsChosen) {
    EXPECT_TRUE(EnabledOwnTiles().empty());
    for (int n = 2; n <= 50; ++n) EXPECT_EQ(p->and_[n]->color(), clBtnFace) << n;
    EXPECT_TRUE(p->porukkanej->isChecked());
    EXPECT_TRUE(p->allakunderja->isChecked());
    EXPECT_TRUE(p->synligtnamn->isChecked());
    EXPECT_FALSE(p->enandelvar->isChecked());
    EXPECT_EQ(p->windowTitle(), "Porukkapeli");
    EXPECT_EQ(p->and_[50]->caption(), "50");
    EXPECT_EQ(ShownOnBetFileWindow(), "Ei");
}

TEST_F(SyndicateTest, TheTotalEnablesTheOwnSharesBelowIt) {
    // A total of 2 leaves only own share 1 possible. The later total of 50 opens all 49 and takes
    // the lime colour away from tile 2.
    Press(p->and_[2]);
    EXPECT_EQ(EnabledOwnTiles(), std::vector<int>{1});
    EXPECT_EQ(Sys().SyndicateShares, 2);
    EXPECT_EQ(p->and_[2]->color(), clLime);
    Press(p->and_[50]);
    EXPECT_EQ(EnabledOwnTiles(), Range(1, 49));
    EXPECT_EQ(p->and_[2]->color(), clBtnFace);
    EXPECT_EQ(p->and_[50]->color(), clLime);
}

TEST_F(SyndicateTest, AnotherTotalClearsTheOwnSharesAndSwitchesTheGameOff) {
    Press(p->and_[10]);
    Press(p->oma[3]);
    EXPECT_EQ(Sys().SyndicateOwnShares, 3);
    EXPECT_EQ(p->oma[3]->color(), clLime);
    p->porukkaja->click();
    // Choosing a different total resets own and for-sale shares to 0, clears the own tile's colour
    // and switches the game back off.
    Press(p->and_[8]);
    EXPECT_EQ(Sys().SyndicateShares, 8);
    EXPECT_EQ(Sys().SyndicateOwnShares, 0);
    EXPECT_EQ(Sys().SyndicateSharesForSale, 0);
    EXPECT_EQ(p->oma[3]->color(), clBtnFace);
    EXPECT_EQ(p->and_[10]->color(), clBtnFace);
    EXPECT_EQ(EnabledOwnTiles(), Range(1, 7));
    EXPECT_TRUE(p->porukkanej->isChecked());
}

TEST_F(SyndicateTest, OwnSharesAtOrAboveTheTotalCannotBeChosen) {
    Press(p->and_[10]);
    Press(p->oma[4]);
    // With a total of 10, own tiles 10 and 30 are disabled, so these presses change nothing and
    // the own count stays 4.
    Press(p->oma[10]);
    Press(p->oma[30]);
    EXPECT_EQ(Sys().SyndicateOwnShares, 4);
    EXPECT_EQ(p->oma[10]->color(), clBtnFace);
}

TEST_F(SyndicateTest, ClosingReportsTheChoiceOnTheBetFileWindow) {
    // Switched on with no total chosen, the label still reads Ei. With a total, it reads Kyllä,
    // then the total, then the own shares in brackets.
    p->porukkaja->click();  // on without a total
    EXPECT_EQ(ShownOnBetFileWindow(), "Ei");

    p->Show();
    Press(p->and_[10]);
    p->porukkaja->click();
    EXPECT_EQ(ShownOnBetFileWindow(), "Kyllä 10 (0)");

    p->Show();
    Press(p->oma[2]);
    EXPECT_EQ(ShownOnBetFileWindow(), "Kyllä 10 (2)");

    p->Show();
    p->porukkanej->click();
    EXPECT_EQ(ShownOnBetFileWindow(), "Ei");
}

TEST_F(SyndicateTest, TheBetFileWindowOpensIt) {
    p->hide();
    TATGFilform* w = Forms().ATGFilform;
    w->Button5->click();
    EXPECT_TRUE(p->isVisible());
}

}  // namespace
}  // namespace trabol
