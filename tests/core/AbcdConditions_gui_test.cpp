/*
 * Tests the main window's ABCD condition grid and distribution list through simulated presses and
 * clicks, checking the SystemData tables, the cell looks and the labels. Group cells are named V +
 * slot + leg + group letter, and count cells V + slot + count. The slot plus the RullistV scroll
 * position picks the condition, so slot 4 at position 97 is condition 100. Confirmation dialogs
 * are answered from the Dialogs().answers queue, and Computed() puts a finished system in place so
 * a test can see which actions reset it.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/TV75x.h"
#include "marks/mark_gui_support.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;
using trabol::test::Press;

namespace {

class AbcdTest : public test::FreshProgramTest {
protected:
    // A cell's look is its background and font colour pair.
    CellLook Look(Label* l) { return {l->color(), l->fontColor()}; }
    CellLook Count(int slot, int k) { return Look(main->CountCell[slot][k]); }
    // A computed system with its result shown.
    void Computed() {
        SystemData& d = Sys();
        d.SystemExists = 1;
        d.RowCount = 40;
        d.SystemPercentValid = 1;
        main->LabelRadantal->setText("40");
        main->LabelPris->setText("2 €");
    }
    // Every test works on the one main window that Forms() returns.
    TV75x* main = Forms().V75x;
};

}  // namespace

TEST_F(AbcdTest, TickingCellsOpensCountsAndRecountsTheHeading) {
    SystemData& d = Sys();
    Computed();
    // A right-button press ticks a cell just as the left button does.
    Press(Find<Label>(main, "V23B"), Qt::RightButton);  // slot 2 = condition 2, leg 3, group B
    EXPECT_EQ(d.AbcdConditionCells[3][2][2], 1);
    EXPECT_EQ(Look(main->GroupCell[2][3][2]), (CellLook{clYellow, clBlack}));
    // With one leg in use, counts 0 and 1 become reachable and count 2 stays empty.
    EXPECT_EQ(Count(2, 0), kAllowedLook);
    EXPECT_EQ(Count(2, 1), kAllowedLook);
    EXPECT_EQ(Count(2, 2), kEmptyLook);
    EXPECT_EQ(main->Labelantalvlk->text(), "Ehdot, 1 kpl");
    // A cell press clears the computed system but not the percentages' validity.
    EXPECT_EQ(d.SystemExists, 0);
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(d.SystemPercentValid, 1);

    Press(Find<Label>(main, "V23A"));  // same leg: nothing new reachable
    EXPECT_EQ(Count(2, 2), kEmptyLook);
    // A second leg in use makes count 2 reachable.
    Press(Find<Label>(main, "V25D"));
    EXPECT_EQ(Count(2, 2), kAllowedLook);
    Press(Find<Label>(main, "V11C"));  // slot 1 = condition 1
    EXPECT_EQ(main->Labelantalvlk->text(), "Ehdot, 2 kpl");

    // Pressing each cell again unticks it. Condition 2 then has no leg in use and all its count
    // cells go empty, while condition 1 keeps the heading at 1.
    for (const char* cell : {"V23B", "V23A", "V25D"}) Press(Find<Label>(main, cell));
    EXPECT_EQ(main->Labelantalvlk->text(), "Ehdot, 1 kpl");
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(Count(2, k), kEmptyLook);
    EXPECT_EQ(Look(main->GroupCell[2][3][2]), kEmptyLook);
}

TEST_F(AbcdTest, CountCellsToggleOnlyWhenReachable) {
    SystemData& d = Sys();
    Press(Find<Label>(main, "V41A"));  // condition 4, leg 1
    Computed();
    // Unreachable count 3: nothing at all happens.
    Press(Find<Label>(main, "V43"));
    EXPECT_EQ(d.AbcdCountForbidden[3][4], 0);
    EXPECT_EQ(main->LabelRadantal->text(), "40");
    EXPECT_EQ(d.SystemPercentValid, 1);

    // A middle-button press on a reachable count forbids it.
    Press(Find<Label>(main, "V41"), Qt::MiddleButton);
    EXPECT_EQ(d.AbcdCountForbidden[1][4], 1);
    EXPECT_EQ(Count(4, 1), kForbiddenLook);
    // The labels show a cleared result while the computed system stays.
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8(" 0 €"));
    EXPECT_EQ(main->LRaderoreduc->text(), "x");
    EXPECT_EQ(d.SystemPercentValid, 0);
    EXPECT_EQ(d.SystemExists, 1);
    EXPECT_EQ(d.RowCount, 40);
    // A plain press on the forbidden count allows it again.
    Press(Find<Label>(main, "V41"));
    EXPECT_EQ(Count(4, 1), kAllowedLook);
}

TEST_F(AbcdTest, SlotFourAtTheEndEditsConditionHundred) {
    // Position 97 puts condition 100 in slot 4.
    main->RullistV->setValue(97);
    EXPECT_EQ(main->Vnr[4]->text(), "100");
    Press(Find<Label>(main, "V47D"));
    EXPECT_EQ(Sys().AbcdConditionCells[7][4][100], 1);
    // Group D shows silver where group B showed yellow.
    EXPECT_EQ(Look(main->GroupCell[4][7][4]), (CellLook{clSilver, clBlack}));
    // At position 96, slot 4 holds condition 99, whose cell is empty.
    main->RullistV->setValue(96);
    EXPECT_EQ(Look(main->GroupCell[4][7][4]), kEmptyLook);
}

TEST_F(AbcdTest, ClearingConditionsAsksFirst) {
    SystemData& d = Sys();
    main->RullistV->setValue(5);
    Press(Find<Label>(main, "V12A"));
    // V10 forbids count 0 of condition 5, which became reachable once leg 2 came into use.
    Press(Find<Label>(main, "V10"));
    const auto cells = d.AbcdConditionCells;

    // A false answer leaves the cells, the heading and the forbidden count untouched.
    Dialogs().answers = {false};
    main->Button12->click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Otetaanko kaikki merkinnät pois taulukosta?"});
    EXPECT_EQ(d.AbcdConditionCells, cells);
    EXPECT_EQ(main->Labelantalvlk->text(), "Ehdot, 1 kpl");
    EXPECT_EQ(Count(1, 0), kForbiddenLook);

    Dialogs().answers = {true};
    Computed();
    // A true answer resets the three condition tables to a fresh SystemData's state and clears the
    // computed system, but the scroll position stays.
    main->Button12->click();
    auto clean = std::make_unique<SystemData>();
    EXPECT_EQ(d.AbcdConditionCells, clean->AbcdConditionCells);
    EXPECT_EQ(d.AbcdCountForbidden, clean->AbcdCountForbidden);
    EXPECT_EQ(d.AbcdCountUnreachable, clean->AbcdCountUnreachable);
    EXPECT_EQ(main->Labelantalvlk->text(), "Ehdot, 0 kpl");
    EXPECT_EQ(Look(main->GroupCell[1][2][1]), kEmptyLook);
    EXPECT_EQ(Count(1, 0), kEmptyLook);
    EXPECT_EQ(main->RullistV->value(), 5);
    EXPECT_EQ(main->Vnr[1]->text(), "5");
    EXPECT_EQ(d.SystemExists, 0);
}

TEST_F(AbcdTest, ClearingExclusionsAsksFirst) {
    SystemData& d = Sys();
    for (int i : {3, 8, 40, 77, 120}) d.AbcdNejFlags[std::size_t(i)] = 1;
    d.AbcdNejCount = 5;
    main->NejPanel->setCaption("5 Nej");

    // Declining leaves the five exclusions, the count and the caption as they were.
    Dialogs().answers = {false};
    main->Button7->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Otetaanko kaikki \"ei\" listasta pois?")});
    EXPECT_EQ(d.AbcdNejCount, 5);
    EXPECT_EQ(main->NejPanel->caption(), "5 Nej");

    Dialogs().answers = {true};
    Computed();
    // Accepting clears every flag up to kDistributions.
    main->Button7->click();
    for (int i = 1; i <= kDistributions; ++i) EXPECT_EQ(d.AbcdNejFlags[std::size_t(i)], 0);
    EXPECT_EQ(d.AbcdNejCount, 0);
    EXPECT_EQ(main->NejPanel->caption(), "0 Nej");
    EXPECT_EQ(d.SystemExists, 0);
    EXPECT_EQ(main->LabelRadantal->text(), "0");
}

TEST_F(AbcdTest, ExcludeAllWithNothingListedOnlyResetsTheLabels) {
    SystemData& d = Sys();
    d.AbcdNejFlags[9] = 1;
    d.AbcdNejCount = 1;
    Computed();
    for (Label* l : {main->Prisrader, main->Prisavg, main->Pristot}) l->show();
    Dialogs().answers = {true};
    // No distribution has a row count, so nothing is listed to exclude. After the one question the
    // flag count stays 1, while the result labels reset and the price labels hide.
    main->Allanej->click();
    EXPECT_EQ(Dialogs().messages.size(), 1);
    EXPECT_EQ(d.AbcdNejCount, 1);
    EXPECT_EQ(main->NejPanel->caption(), "1 Nej");
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(main->LabelKup->text(), "0");
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8(" 0 €"));
    EXPECT_EQ(main->LRaderoreduc->text(), "x");
    for (Label* l : {main->Prisrader, main->Prisavg, main->Pristot}) EXPECT_TRUE(l->isHidden());

    // A press on a blank row changes nothing and resets nothing.
    Computed();
    // Row 3 is blank because nothing is listed.
    main->AbcdListPressed(3, 0);
    EXPECT_EQ(main->LabelRadantal->text(), "40");
    EXPECT_EQ(d.AbcdNejFlags[9], 1);
}

TEST_F(AbcdTest, ListedDistributionsCanBeExcludedRowByRow) {
    SystemData& d = Sys();
    d.AbcdDistributionRows[2] = 15;
    d.AbcdDistributionRows[30] = 250;
    // List row 1 holds distribution 2 and list row 2 distribution 30. The row count is
    // right-aligned in nine characters.
    main->RebuildAbcdListRows();
    EXPECT_EQ(main->ABClista->item(2, 1)->text(), "      250");
    // Pressing list row 1 flags distribution 2 and shows Nej.
    main->AbcdListPressed(1, 1);
    EXPECT_EQ(d.AbcdNejFlags[2], 1);
    EXPECT_EQ(main->ABClista->item(1, 2)->text(), "  Nej ");
    EXPECT_EQ(main->NejPanel->caption(), "1 Nej");
    Dialogs().answers = {true};
    // Exclude-all flags the one row still kept, making 2.
    main->Allanej->click();
    EXPECT_EQ(main->ABClista->item(2, 2)->text(), "  Nej ");
    EXPECT_EQ(main->NejPanel->caption(), "2 Nej");
    main->AbcdListPressed(0, 0);  // the header
    // The header press leaves the count at 2.
    EXPECT_EQ(d.AbcdNejCount, 2);
    d.AbcdDistributionRows[2] = 0;
    d.AbcdDistributionRows[30] = 0;
}
