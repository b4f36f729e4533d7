/*
 * Drives the start-list board (TData) through its GUI: refilling from an imported list, the column
 * check boxes and their settings file, the order buttons and the own order, drags that reorder
 * rows or mark rectangles, own-order and points files, the refresh after a system load, clearing
 * and help. Each test runs on BoardTest, whose helpers fill a leg as an import would and read the
 * board back by the y position of each horse panel, so an order is checked as the slot each horse
 * is drawn in. File choosers and questions are scripted through test::Dialogs, which also collects
 * every message shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "conditions/TChansvillkor.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "file_size_limit.h"
#include "marks/mark_gui_support.h"
#include "startlists/TF22.h"
#include "startlists/TMarkeraflera.h"

using namespace trabol;

namespace {

// `board` is taken from Forms() when the fixture is built, so every helper works on the same TData
// the test drives.
class BoardTest : public test::FreshProgramTest {
protected:
    // Fills leg `leg` with `n` horses and their percentages, as an import does.
    static void ImportLeg(int leg, int n) {
        SystemData& d = Sys();
        for (int h = 1; h <= n; ++h) {
            d.HorsePresent[leg][h] = 1;
            // %1 with width 2 right-aligns the start number, so horse 2 reads " 2 Hevonen 2" and
            // horse 10 "10 Hevonen 10".
            d.HorseLabels[leg][h] = QStringLiteral("%1 Hevonen %2").arg(h, 2).arg(h).toStdString();
            d.DriverNames[leg][h] = "Ajaja " + std::to_string(h);
            d.PercentTexts[leg][h] = std::to_string(h);
            d.LegPercentages[leg][h] = h;   // the last horse has the most
            d.OddsTextCopies[leg][h] = std::to_string(10 * h);
        }
        // The pending flag makes the next RefreshStartListBoard rewrite the labels; the first test
        // shows that without it the board keeps its old texts.
        d.BoardReloadPending = 1;
    }
    // The slot comes from the panel's y, so it reflects where the board drew the horse, not what
    // any table says.
    int SlotOf(int leg, int h) { return SlotAt(board->HorsePanel[leg][h]->y()); }
    // Tries start numbers 1 to kHorses and returns the one drawn in `slot`, or 0 when no panel
    // sits there.
    int HorseAt(int leg, int slot) {
        for (int h = 1; h <= kHorses; ++h)
            if (SlotOf(leg, h) == slot) return h;
        return 0;
    }
    // Presses `from`, moves past the drag threshold and releases over the
    // board point `to`.
    void Drag(QWidget* from, QPoint to) {
        // Moving startDragDistance() + 2 pixels down passes the platform threshold, so the board
        // sees a drag, not a click; the release point is mapped from board coordinates into
        // `from`'s because the events go to `from`.
        const QPoint start(from->width() / 2, from->height() / 2);
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(from, start + QPoint(0, QApplication::startDragDistance() + 2));
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, from->mapFrom(board, to));
    }
    // The centre of `w` in board coordinates, the form Drag's `to` expects.
    QPoint Centre(QWidget* w) { return w->mapTo(board, QPoint(w->width() / 2, w->height() / 2)); }
    TData* board = Forms().Data;
};

}  // namespace

// Leg 3 gets ten horses with percentages 1 to 10; horse 4 is scratched, horse 14 is marked though
// outside the list, and horse 5's name is made bold before the refill.
TEST_F(BoardTest, RefillFromANewListSortsAndSeedsTheOwnOrder) {
    SystemData& d = Sys();
    ImportLeg(3, 10);
    d.HorseScratched[3][4] = 1;
    d.Marks[3][0][14] = 2;   // marked but not in the list
    board->HLabel[3][5]->setBold(true);
    board->RefreshStartListBoard();

    EXPECT_EQ(board->HLabel[3][2]->text(), " 2 Hevonen 2");
    EXPECT_EQ(board->KLabel[3][2]->text(), "Ajaja 2");
    EXPECT_EQ(board->PLabel[3][2]->text(), "2");
    EXPECT_EQ(board->OLabel[3][2]->text(), "20");
    EXPECT_TRUE(board->HLabel[3][4]->font().strikeOut());
    EXPECT_EQ(board->HLabel[3][4]->fontColor(), clRed);
    EXPECT_TRUE(board->HLabel[3][5]->bold());
    // Panel 11 lies past the ten imported horses and is hidden, while panel 14 stays visible
    // because it carries a mark.
    EXPECT_TRUE(board->HorsePanel[3][11]->isHidden());
    EXPECT_FALSE(board->HorsePanel[3][14]->isHidden());
    EXPECT_FALSE(board->HorsePanel[3][10]->isHidden());
    // Largest percentage first, and that order is now the own order.
    EXPECT_EQ(HorseAt(3, 1), 10);
    EXPECT_EQ(d.OwnOrder[3][1], 10);
    EXPECT_EQ(d.OwnOrderSeeded, 1);
    EXPECT_EQ(d.BoardFilled, 1);
    // The refresh consumes the pending flag.
    EXPECT_EQ(d.BoardReloadPending, 0);

    // Without a new list nothing is written again.
    d.HorseLabels[3][2] = "changed";
    // Both table changes are ignored: the label keeps its text and the strike-out stays.
    d.HorseScratched[3][4] = 0;
    board->RefreshStartListBoard();
    EXPECT_EQ(board->HLabel[3][2]->text(), " 2 Hevonen 2");
    EXPECT_TRUE(board->HLabel[3][4]->font().strikeOut());
    // A new list turns the name black again and keeps the bold style.
    board->HLabel[3][4]->setBold(true);
    d.BoardReloadPending = 1;
    board->RefreshStartListBoard();
    EXPECT_FALSE(board->HLabel[3][4]->font().strikeOut());
    EXPECT_EQ(board->HLabel[3][4]->fontColor(), clBlack);
    EXPECT_TRUE(board->HLabel[3][4]->bold());
}

// With CBRank the OLabel column shows up to slot 15 while slot 16 stays hidden; CBOdds shows slot
// 16 as well; CBStreck governs the PLabel column of every leg and slot.
TEST_F(BoardTest, ColumnBoxesShowAndHideTheirLabels) {
    board->CBRank->setChecked(true);
    EXPECT_FALSE(board->OLabel[4][15]->isHidden());
    EXPECT_TRUE(board->OLabel[4][16]->isHidden());
    board->CBRank->setChecked(false);
    EXPECT_TRUE(board->OLabel[4][1]->isHidden());
    board->CBOdds->setChecked(true);
    EXPECT_FALSE(board->OLabel[4][16]->isHidden());
    board->CBOdds->setChecked(false);
    board->CBStreck->setChecked(false);
    EXPECT_TRUE(board->PLabel[1][1]->isHidden());
    EXPECT_TRUE(board->PLabel[7][16]->isHidden());
    board->CBStreck->setChecked(true);
    EXPECT_FALSE(board->PLabel[7][16]->isHidden());
}

// ProgramDir is pointed at a temporary directory so FormCreate reads the visa.rnn written here;
// the saved path is put back at the end.
TEST_F(BoardTest, ColumnSettingsFileIsAppliedAtCreation) {
    QTemporaryDir dir;
    SystemData& d = Sys();
    const std::string saved = d.ProgramDir;
    d.ProgramDir = dir.path().toStdString() + "/";
    ASSERT_TRUE(WriteTextLines(d.ProgramDir + "visa.rnn", {"Visaejrank", "Odds", "streck", "Str100", "Startnr"}));
    d.HorseLabels[1][1] = " 1 Name";
    board->FormCreate();
    EXPECT_TRUE(board->CBOdds->isChecked());
    EXPECT_TRUE(board->OLabel[1][1]->isHidden());   // hidden again all the same
    EXPECT_FALSE(board->CBStreck->isChecked());
    EXPECT_TRUE(board->PLabel[1][1]->isHidden());
    EXPECT_TRUE(board->CBStr100->isChecked());
    EXPECT_FALSE(board->CBStart->isChecked());
    // FormCreate also writes the name labels from HorseLabels: slot 1 gets its text, and slot 2,
    // empty in the tables, an empty label.
    EXPECT_EQ(board->HLabel[1][1]->text(), " 1 Name");
    EXPECT_EQ(board->HLabel[1][2]->text(), "");

    // A two-line file leaves the later boxes as they are.
    ASSERT_TRUE(WriteTextLines(d.ProgramDir + "visa.rnn", {"Visaejrank", "x"}));
    board->FormCreate();
    EXPECT_FALSE(board->CBOdds->isChecked());
    EXPECT_FALSE(board->CBStreck->isChecked());
    EXPECT_TRUE(board->CBStr100->isChecked());
    // The two-line file left CBStr100 ticked, so it is unticked by hand.
    board->CBStr100->setChecked(false);
    d.ProgramDir = saved;
}

// In leg 2 only horse 5 has odds (2), only horse 7 points (9) and only horse 3 a percentage (40),
// so each sort must put that single horse into slot 1.
TEST_F(BoardTest, OrderButtonsAndTheOwnOrder) {
    SystemData& d = Sys();
    for (int h = 1; h <= kHorses; ++h) {
        d.HorseOdds[2][h] = h == 5 ? 2 : 0;
        d.HorsePoints[2][h] = h == 7 ? 9 : 0;
        d.LegPercentages[2][h] = h == 3 ? 40 : 0;
    }
    board->ctl<QPushButton>("Button17")->click();
    EXPECT_EQ(board->Lordning->text(), "odds");
    EXPECT_EQ(HorseAt(2, 1), 5);
    board->ctl<QPushButton>("Button11")->click();
    EXPECT_EQ(board->Lordning->text(), "poäng");
    EXPECT_EQ(HorseAt(2, 1), 7);
    // Sorting by odds or points leaves the own order mode off.
    EXPECT_EQ(d.OwnOrderMode, 0);
    board->ctl<QPushButton>("Button2")->click();
    EXPECT_EQ(board->Lordning->text(), "prosentti");
    EXPECT_EQ(HorseAt(2, 1), 3);
    board->ctl<QPushButton>("Button3")->click();
    EXPECT_EQ(board->Lordning->text(), "n:o");
    // Number order draws horse h in slot h.
    for (int h = 1; h <= kHorses; ++h) EXPECT_EQ(SlotOf(2, h), h);
    // The first percentage order seeded the own order.
    board->ctl<QPushButton>("Button5")->click();
    EXPECT_EQ(board->Lordning->text(), "oma");
    EXPECT_EQ(d.OwnOrderMode, 1);
    EXPECT_EQ(HorseAt(2, 1), 3);

    // The scoring conditions' "Järjestys" sees the order on show.
    board->ctl<QPushButton>("Button17")->click();
    // Back on odds, SnapshotBoardOrder records slot 1 for horse 5: the order on show, not the own
    // order.
    Forms().Chansvillkor->SnapshotBoardOrder();
    EXPECT_EQ(d.HorseDisplaySlot[2][5], 1);
}

TEST_F(BoardTest, DraggingARowMovesItInTheOwnOrder) {
    SystemData& d = Sys();
    board->Show();
    // Drop positions are reckoned in panels of this height.
    d.BoardPanelHeight = 29;
    // The horse of slot 5 onto the name of slot 2's horse: it goes above it.
    Drag(board->HLabel[6][5], Centre(board->HLabel[6][2]));
    // Dropping slot 5's horse above slot 2 shifts horses 2 to 4 down one slot: horse 2 to slot 3,
    // horse 4 to slot 5.
    EXPECT_EQ(HorseAt(6, 2), 5);
    EXPECT_EQ(HorseAt(6, 3), 2);
    EXPECT_EQ(HorseAt(6, 5), 4);
    EXPECT_EQ(d.OwnOrder[6][2], 5);
    // From leg 6 onto the percentage of leg 2's slot 8: leg 6, below slot 8.
    Drag(board->HorsePanel[6][1], Centre(board->PLabel[2][8]));
    // The move happens in leg 6, the dragged row's leg, even though the target label belongs to
    // leg 2, whose slot 8 still holds horse 8.
    EXPECT_EQ(HorseAt(6, 8), 1);
    EXPECT_EQ(HorseAt(2, 8), 8);
    // A click without moving starts no drag.
    test::Press(board->HLabel[6][8]);
    EXPECT_EQ(HorseAt(6, 8), 1);
    // A drop on a button does nothing.
    Drag(board->HLabel[6][3], Centre(board->ctl<QPushButton>("Button5")));
    EXPECT_TRUE(test::Dialogs().messages.isEmpty());
    EXPECT_EQ(HorseAt(6, 3), 3);

    // Another order on show: the message, and no move; open pop-ups close.
    board->ctl<QPushButton>("Button3")->click();
    d.LegPopupOpen[2] = 1;
    Forms().F22->Show();
    Drag(board->HLabel[6][5], Centre(board->HLabel[6][1]));
    EXPECT_EQ(test::Dialogs().messages, QStringList{"Klikkaa hiirellä ensin \"Oma\" järjestys."});
    EXPECT_EQ(HorseAt(6, 5), 5);
    EXPECT_EQ(d.LegPopupOpen[2], 0);
    EXPECT_FALSE(Forms().F22->isVisible());
}

TEST_F(BoardTest, DraggingFromAMarkSquareMarksTheRectangle) {
    SystemData& d = Sys();
    board->Show();
    board->HorsePanel[4][2]->hide();   // no horse in that slot
    Shape* square = board->MarkSquare[3][1][1];
    // The press alone already marks horse 1 of leg 3.
    QTest::mousePress(square, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(d.Marks[3][0][1], 1);
    // Released over leg 4's slot 3: legs 3 and 4 by slots 1 to 3 form the rectangle.
    QTest::mouseRelease(square, Qt::LeftButton, Qt::NoModifier, square->mapFrom(board, Centre(board->PLabel[4][3])));
    for (int h = 1; h <= 3; ++h) EXPECT_EQ(d.Marks[3][0][h], 1) << h;
    EXPECT_EQ(d.Marks[4][0][1], 1);
    // Leg 4's slot 2 is hidden, so the rectangle skips it.
    EXPECT_EQ(d.Marks[4][0][2], 0);
    EXPECT_EQ(d.Marks[4][0][3], 1);
    EXPECT_EQ(d.Marks[3][0][4], 0);
    EXPECT_EQ(board->HorsePanel[4][3]->color(), clFuchsia);
    // Three marks in leg 3 plus two in leg 4 give the count 5.
    EXPECT_EQ(board->Antalkusar->text(), "5");
    // A plain click on the same square clears only that horse.
    test::Press(square);
    EXPECT_EQ(d.Marks[3][0][1], 0);
    EXPECT_EQ(d.Marks[3][0][2], 1);
    // Shows again the panel hidden at the start.
    board->HorsePanel[4][2]->show();
}

TEST_F(BoardTest, OwnOrderFilesSaveAndLoad) {
    QTemporaryDir dir;
    SystemData& d = Sys();
    auto& script = test::Dialogs();
    // Leg 7 is reversed: slot s holds horse 17 − s, so slot 1 holds 16.
    for (int s = 1; s <= kHorses; ++s) d.OwnOrder[7][s] = 17 - s;
    const QString name = dir.path() + "/oma.txt";
    script.fileNames = {name};
    // The chooser returns oma.txt, but the file written is oma.odg beside it.
    board->ctl<QPushButton>("SparaKnapp")->click();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines((dir.path() + "/oma.odg").toStdString(), lines, SIZE_MAX));
    // 112 lines are 16 slots for each of seven legs; index 96 = 6 × 16 is leg 7's first slot,
    // holding horse 16.
    EXPECT_EQ(lines.size(), 112u);
    EXPECT_EQ(lines[96], "16");

    // Saving over it asks first; No writes nothing.
    for (int s = 1; s <= kHorses; ++s) d.OwnOrder[7][s] = s;
    script.fileNames = {name};
    // Answering No keeps the reversed order in the file, which the load below shows by bringing
    // back 16.
    script.answers = {false};
    board->ctl<QPushButton>("SparaKnapp")->click();
    EXPECT_EQ(script.messages, QStringList{"Kirjoitetaanko järjestelmän oma.odg päälle?"});

    // Number order first, so the load can be seen switching the board to the own order.
    board->ctl<QPushButton>("Button3")->click();
    script.clear();
    script.fileNames = {name};
    board->ctl<QPushButton>("HemtaKnapp")->click();
    EXPECT_EQ(d.OwnOrder[7][1], 16);
    EXPECT_EQ(HorseAt(7, 1), 16);
    EXPECT_EQ(board->Lordning->text(), "oma");
    EXPECT_EQ(d.OwnOrderMode, 1);

    // A missing file gives a message and leaves the order already loaded.
    script.fileNames = {dir.path() + "/puuttuu.odg"};
    board->ctl<QPushButton>("HemtaKnapp")->click();
    EXPECT_EQ(script.messages, QStringList{"Tiedostoa " + dir.path() + "/puuttuu.odg ei ole olemassa."});
    EXPECT_EQ(d.OwnOrder[7][1], 16);

    // A value the system file could not take back refuses the whole file.
    std::vector<std::string> bad(112, "3");
    bad[20] = "17";
    ASSERT_TRUE(WriteTextLines((dir.path() + "/iso.odg").toStdString(), bad));
    script.clear();
    script.fileNames = {dir.path() + "/iso.odg"};
    const auto before = d.OwnOrder;
    board->ctl<QPushButton>("HemtaKnapp")->click();
    EXPECT_EQ(script.messages,
              QStringList{"Tiedoston rivin 21 arvo on sallittujen rajojen ulkopuolella. Järjestystä ei ladattu."});
    EXPECT_TRUE(d.OwnOrder == before);
}

TEST_F(BoardTest, PointsFileFillsThePointsColumn) {
    QTemporaryDir dir;
    SystemData& d = Sys();
    auto& script = test::Dialogs();
    std::vector<std::string> lines(121, "1");
    lines[4] = "7";
    lines[120] = "Pisteet";
    ASSERT_TRUE(WriteTextLines((dir.path() + "/p.str").toStdString(), lines));
    board->Button20->show();
    // The chooser answers p.txt, yet p.str is the file read.
    script.fileNames = {dir.path() + "/p.txt"};
    board->Button12Click();
    // A successful load hides Button20 and enables CBPoeng.
    EXPECT_TRUE(board->Button20->isHidden());
    EXPECT_EQ(d.HorsePoints[1][5], 7);
    EXPECT_EQ(board->PoLabel[1][5]->text(), "7");
    EXPECT_EQ(board->PoLabel[2][1]->text(), "1");
    EXPECT_EQ(board->Pfil->text(), "Pisteet");
    EXPECT_TRUE(board->CBPoeng->isEnabled());
    EXPECT_EQ(d.PointsFileLoaded, 1);

    // A bad line: a message and the points stay as they were.
    lines[30] = "x";
    ASSERT_TRUE(WriteTextLines((dir.path() + "/p.str").toStdString(), lines));
    script.fileNames = {dir.path() + "/p.str"};
    board->Button12Click();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].startsWith("Pisteitä ei voinut ladata."));
    // Horse 5 of leg 1 keeps the 7 from the first load.
    EXPECT_EQ(d.HorsePoints[1][5], 7);

    script.clear();
    script.fileNames = {dir.path() + "/ei.str"};
    board->Button12Click();
    EXPECT_EQ(script.messages, QStringList{"Tiedostoa " + dir.path() + "/ei.str ei ole olemassa."});
    // Resets the points caption and box.
    board->Pfil->setText("");
    board->CBPoeng->setEnabled(false);
}

TEST_F(BoardTest, RefreshAfterALoad) {
    SystemData& d = Sys();
    ImportLeg(1, 8);
    d.StartListsExist = 1;  // the loaded system holds a list
    d.RaceInfoLines[2][1] = "2100 m";
    Forms().V75x->Lantalraderutan->setText("123");
    d.LegPopupOpen[5] = 1;
    // With leg 5's pop-up flagged open, this call leaves the panel height at 0 and does not copy
    // V75x's box; once the flag is cleared, the same call sets height 29 and gap 0, copies 123,
    // clears Pfil and redraws the names.
    board->RefreshBoardAfterLoad();
    EXPECT_EQ(d.BoardPanelHeight, 0);
    EXPECT_NE(board->Lantalraderutan->text(), "123");
    d.LegPopupOpen[5] = 0;
    board->Pfil->setText("old");
    board->RefreshBoardAfterLoad();
    // ShowLegHeaders writes leg 2's first race line into heading S[2].
    board->ShowLegHeaders();
    EXPECT_EQ(d.BoardPanelHeight, 29);
    EXPECT_EQ(d.BoardPanelGap, 0);
    EXPECT_EQ(board->Lantalraderutan->text(), "123");
    EXPECT_EQ(board->Pfil->text(), "");
    EXPECT_EQ(board->S[2]->text(), "2100 m");
    EXPECT_EQ(board->HLabel[1][3]->text(), " 3 Hevonen 3");
    // Resets both boxes and the heading.
    board->Lantalraderutan->setText("0");
    Forms().V75x->Lantalraderutan->setText("0");
    board->S[2]->setText("");
}

TEST_F(BoardTest, ClearingAndHelp) {
    SystemData& d = Sys();
    ImportLeg(2, 5);
    board->RefreshStartListBoard();
    d.StartListsExist = 1;
    // Button29 clears the start-list tables without asking and without redrawing the board.
    board->ctl<QPushButton>("Button29")->click();
    EXPECT_EQ(d.StartListsExist, 0);
    EXPECT_EQ(d.HorsePresent[2][1], 0);
    EXPECT_EQ(board->HLabel[2][1]->text(), " 1 Hevonen 1");   // not redrawn
    EXPECT_TRUE(test::Dialogs().messages.isEmpty());

    // Button20Click opens the Markeraflera window as the help text; its Button1 closes it.
    board->Button20Click();
    TMarkeraflera* help = Forms().Markeraflera;
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->caption(), "Ohjeita");
    EXPECT_TRUE(help->Memo1->toPlainText().contains("3. Päästä nappi ylös."));
    help->ctl<QPushButton>("Button1")->click();
    EXPECT_FALSE(help->isVisible());
}

TEST_F(BoardTest, WhereADropCountsDependsOnTheControlTakingIt) {
    SystemData& d = Sys();
    d.BoardPanelHeight = 29;
    d.OwnOrderMode = 0;   // only DropY is looked at: nothing moves
    auto top = [this](int leg, int h) { return board->HorsePanel[leg][h]->y(); };
    const QPoint at(300, 100);
    // DropOn stores in DropY, in board coordinates, the y a drop counts at. The board, Shape65 and
    // a horse panel give the point's own y, 100. Name and points labels give their panel's top.
    // Percentage and driver labels, the second mark column and leg 5's points labels give the top
    // plus one panel height, 29, except in slot 16, which keeps the top. Leg 6's points label and
    // leg 1 slot 16's name give the point's y within the control plus the panel top.
    const struct {
        QWidget* target;
        int32 dropY;
    } cases[] = {
        {board, 100},
        {board->ctl<QWidget>("Shape65"), 100},
        {board->HorsePanel[3][4], 100},
        {board->HLabel[3][5], top(3, 5)},
        {board->PoLabel[3][5], top(3, 5)},
        {board->PLabel[3][5], top(3, 5) + 29},
        {board->KLabel[3][5], top(3, 5) + 29},
        {board->MarkSquare[3][2][5], top(3, 5) + 29},
        {board->PLabel[3][16], top(3, 16)},
        {board->MarkSquare[3][1][16], top(3, 16)},
        {board->PoLabel[5][8], top(5, 8) + 29},
        {board->PoLabel[5][11], top(5, 11) + 29},
        {board->PoLabel[6][1], board->PoLabel[6][1]->mapFrom(board, at).y() + top(6, 1)},
        {board->HLabel[1][16], board->HLabel[1][16]->mapFrom(board, at).y() + top(1, 16)},
    };
    for (const auto& c : cases) {
        // Reset before each drop, so a control that takes no drop shows up as -1.
        d.DropY = -1;
        board->DropOn(c.target, at);
        EXPECT_EQ(d.DropY, c.dropY) << c.target->objectName().toStdString();
    }
    // Buttons, headings and the outer frame take no drop.
    for (QWidget* w : {board->ctl<QWidget>("Button22"), static_cast<QWidget*>(board->S[2]),
                       board->ctl<QWidget>("LinjeV1")}) {
        d.DropY = -1;
        board->DropOn(w, at);
        EXPECT_EQ(d.DropY, -1) << w->objectName().toStdString();
    }
}

// A save of the own order that fails says so, as the system save does, and
// keeps the earlier file.
TEST_F(BoardTest, AFailedOwnOrderSaveSaysSoAndKeepsTheEarlierFile) {
    QTemporaryDir dir;
    auto& script = test::Dialogs();
    const QString name = dir.path() + "/oma.odg";
    script.fileNames = {name};
    board->ctl<QPushButton>("SparaKnapp")->click();
    // The bytes of the first save, compared after the failed one.
    const QByteArray earlier = test::Bytes(name);
    ASSERT_FALSE(earlier.isEmpty());
    Sys().OwnOrder[7][1] = 16;
    Sys().OwnOrder[7][16] = 1;
    script.clear();
    script.fileNames = {name};
    script.answers = {true};
    {
        // The FileSizeLimit of 64 holds only inside these braces, so only this save runs under it.
        test::FileSizeLimit fullDisk(64);
        board->ctl<QPushButton>("SparaKnapp")->click();
    }
    EXPECT_EQ(script.messages, (QStringList{"Kirjoitetaanko järjestelmän oma.odg päälle?",
                                            "Tiedostoa " + name + " ei voi tallentaa."}));
    EXPECT_EQ(test::Bytes(name), earlier);
    // Hidden files are listed too, so the failed write is shown to leave nothing but oma.odg.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"oma.odg"});
}
