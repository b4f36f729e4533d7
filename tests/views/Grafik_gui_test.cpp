/*
 * GUI tests of the TGrafik graph window on a fresh program from FreshProgramTest. Each test fills
 * the shared SystemData through Sys(), then repaints or clicks, then finds widgets by object name.
 * "h63" is the name label of leg 6, horse 3; "lp31" is a percent label; "SP31" and "sp612" are
 * bars; "R3207" is the group-2 square of leg 3, horse 7. The tests cover repainting from the
 * tables, opening through the V75x button, toggling marks with squares, the two buttons, and leg
 * headings after the three import paths. The last test restores captions, windows and clipboard so
 * later tests see a fresh program.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPushButton>

#include "core/TV75x.h"
#include "markdisplay/MarkDisplayUi.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"
#include "views/view_gui_support.h"

using namespace trabol;

namespace {

class GrafikTest : public test::FreshProgramTest {
protected:
    // Finds a Label child of the graph window by object name.
    Label* L(const QString& name) { return test::Find<Label>(g, name); }
    TGrafik* g = Forms().Grafik;
};

}  // namespace

TEST_F(GrafikTest, BeforeAnyImportEveryRowIsBlank) {
    g->RepaintGraph();
    for (int leg = 1; leg <= kLegs; ++leg) {
        EXPECT_EQ(L(QStringLiteral("Prop%1%2").arg(leg).arg(1))->text(), "");
        EXPECT_EQ(L(QStringLiteral("Prop%1%2").arg(leg).arg(2))->text(), "");
        for (int h = 1; h <= kHorses; ++h) {
            for (int grp = 1; grp <= kGroups; ++grp) EXPECT_TRUE(g->MarkSquare[leg][grp][h]->isHidden());
            EXPECT_TRUE(g->PercentLabel[leg][h]->isHidden());
            EXPECT_EQ(g->NameLabel[leg][h]->text(), "");
            // With no extra text, a name label keeps its full width of 81.
            EXPECT_EQ(g->NameLabel[leg][h]->width(), 81);
            EXPECT_EQ(g->ExtraLabel[leg][h]->text(), "");
            EXPECT_EQ(g->Bar[leg][h]->width(), 0);
        }
    }
}

TEST_F(GrafikTest, RepaintShowsEveryRowFromTheTables) {
    SystemData& d = Sys();
    test::FillStartLists(d, 10);
    d.RaceInfoLines[6][1] = "Lähtö 6";
    d.RaceInfoLines[6][2] = "2100 m";
    d.HorseExtraTexts[6][2] = "1.15";
    d.HorseScratched[6][3] = 1;
    d.HorseScratched[6][4] = 2;
    d.LegPercentages[3][1] = 25;
    d.PercentTexts[3][1] = " 25";
    d.HorsePresent[6][12] = 1;   // present, percentage never imported
    // Bold is set by hand before the repaint. The repaint leaves it on, even across scratch
    // changes.
    g->NameLabel[6][3]->setBold(true);
    g->RepaintGraph();

    EXPECT_EQ(L("Prop61")->text(), "Lähtö 6");
    EXPECT_EQ(L("Prop62")->text(), "2100 m");
    EXPECT_EQ(L("h61")->text(), " 1 Horse 6-1");
    // The extra text "1.15" narrows the name label to 53, while h61 without extra text keeps 81.
    EXPECT_EQ(L("h62")->width(), 53);
    EXPECT_EQ(L("t62")->text(), "1.15");
    EXPECT_EQ(L("h61")->width(), 81);

    Label* scratched = L("h63");
    EXPECT_TRUE(scratched->font().strikeOut());
    // A scratch value of 1 strikes the name through in red. The value 2 on h64 gives neither.
    EXPECT_EQ(scratched->fontColor(), clRed);
    EXPECT_TRUE(scratched->bold());
    EXPECT_FALSE(L("h64")->font().strikeOut());
    EXPECT_EQ(L("h64")->fontColor(), clBlack);

    // Leg 3, horse 1 carries the capital name of its bar.
    auto* bar = test::Find<Shape>(g, "SP31");
    // The bar's width equals the percentage, 25.
    EXPECT_EQ(bar->width(), 25);
    // The percent label sits at bar x + width + 3: 25 + 3 = 28 here, and +3 for the zero-width bar
    // of leg 6, horse 12.
    EXPECT_EQ(L("lp31")->x(), bar->x() + 28);
    EXPECT_EQ(L("lp31")->text(), " 25 %");
    EXPECT_FALSE(L("lp31")->isHidden());

    EXPECT_EQ(test::Find<Shape>(g, "sp612")->width(), 0);
    EXPECT_EQ(L("lp612")->text(), "  0 %");
    EXPECT_EQ(L("lp612")->x(), g->Bar[6][12]->x() + 3);
    // Squares show only for present horses. Horse 12 was set present by hand; horse 11 is beyond
    // the 10 horses filled.
    for (int grp = 1; grp <= kGroups; ++grp) {
        EXPECT_FALSE(g->MarkSquare[6][grp][12]->isHidden());
        EXPECT_TRUE(g->MarkSquare[6][grp][11]->isHidden());
    }

    // The scratch and the extra text go again with the next import.
    d.HorseScratched[6][3] = 0;
    d.HorseExtraTexts[6][2].clear();
    g->RepaintGraph();
    EXPECT_FALSE(scratched->font().strikeOut());
    EXPECT_EQ(scratched->fontColor(), clBlack);
    EXPECT_TRUE(scratched->bold());
    EXPECT_EQ(L("h62")->width(), 81);
    EXPECT_EQ(L("t62")->text(), "");

    // A second call with the same tables changes nothing.
    const QRect before = L("lp31")->geometry();
    g->RepaintGraph();
    EXPECT_EQ(L("lp31")->geometry(), before);
    EXPECT_EQ(bar->width(), 25);
}

TEST_F(GrafikTest, ShowingTheWindowRepaintsIt) {
    SystemData& d = Sys();
    // This repaint happens before the tables are filled, so the later rows can only come from the
    // repaint that showing the window does.
    g->RepaintGraph();
    test::FillLeg(d, 2, 5);
    d.StartListsExist = 1;
    Forms().V75x->findChild<QPushButton*>("Button31")->click();   // "Lähtölistat grafiikka"
    ASSERT_TRUE(g->isVisible());
    EXPECT_EQ(L("h23")->text(), " 3 Horse 2-3");
    EXPECT_FALSE(g->MarkSquare[2][1][5]->isHidden());
    EXPECT_TRUE(g->MarkSquare[2][1][6]->isHidden());
}

// A press on a square marks the horse in the square's group; again clears it,
// another group moves it, and every mouse button counts alike.
TEST_F(GrafikTest, SquaresToggleTheirHorsesMark) {
    SystemData& d = Sys();
    test::FillLeg(d, 3, 8);
    g->RepaintGraph();
    // The square's code is group * 100 + horse. Marks[leg][0][horse] holds the marked group, or 0
    // for none.
    auto* b = test::Find<Shape>(g, "R3207");
    auto* dsq = test::Find<Shape>(g, "R3407");

    test::Press(b);
    EXPECT_EQ(d.ClickedMarkCode, 207);
    EXPECT_EQ(d.Marks[3][0][7], 2);
    // A marked group-2 square turns yellow. The marked group-4 square turns silver, and an
    // unmarked one is white.
    EXPECT_EQ(b->brushColor(), clYellow);

    test::Press(b, Qt::RightButton);
    EXPECT_EQ(d.Marks[3][0][7], 0);
    EXPECT_EQ(b->brushColor(), clWhite);

    // The middle button marks group 2 again, then the group-4 press moves the mark and whitens b.
    test::Press(b, Qt::MiddleButton);
    test::Press(dsq);
    EXPECT_EQ(d.ClickedMarkCode, 407);
    EXPECT_EQ(d.Marks[3][0][7], 4);
    EXPECT_EQ(b->brushColor(), clWhite);
    EXPECT_EQ(dsq->brushColor(), clSilver);

    // A double click (a press, then the double click in place of the
    // second press) toggles twice: the horse ends as it was.
    auto* a16 = test::Find<Shape>(g, "R3116");
    test::Press(a16);
    QTest::mouseDClick(a16, Qt::LeftButton);
    EXPECT_EQ(d.ClickedMarkCode, 116);
    EXPECT_EQ(d.Marks[3][0][16], 0);
    // Starting from group 4, the press clears the mark and the double click sets it again.
    test::Press(dsq);
    QTest::mouseDClick(dsq, Qt::LeftButton);
    EXPECT_EQ(d.Marks[3][0][7], 4);
}

TEST_F(GrafikTest, ButtonsCloseAndOpenTheBrowser) {
    g->Show();
    // The browser opens while the graph window stays visible. Button1 then hides the graph window.
    g->Button2->click();
    EXPECT_TRUE(Forms().ATGBrowser->isVisible());
    EXPECT_TRUE(g->isVisible());
    g->Button1->click();
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->Button1->text(), "Sulje");
    EXPECT_EQ(g->Button2->text(), "Hae T76-listat");
    // Tab goes from "Sulje" to "Hae T76-listat".
    QWidget* next = g->Button1->nextInFocusChain();
    while (next != g->Button1 && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    EXPECT_EQ(next, g->Button2);
}

// The imports name the legs in the headings; each heading shows its whole
// text, whatever the game's name.
TEST_F(GrafikTest, LegHeadingsShowTheWholeGameNameAfterEachImport) {
    // The imports change these captions, so they are saved here and restored at the end.
    const QStringList captions = {Forms().V75x->caption(), Forms().Data->caption(), g->caption()};
    struct Import {
        std::string page;
        Form* window;
        const char* button;
        QString heading;
    };
    const Import imports[] = {
        {test::LinePageV75(), Forms().ATGBrowser, "LinuxV75", QStringLiteral("V75-1")},
        {test::TabPage("GS75", ""), Forms().ATGBrowser, "KnGS75", QStringLiteral("GS75-1")},
        {"Teksti-TV\n" + test::StartListPage(1, 2, 12, 14), Forms().Data, "Button24", QStringLiteral("Toto 75-1")},
    };
    // The first heading's left edge is taken before any import and must not move.
    const int headingLeft = g->LAvd[1]->x();
    for (const Import& i : imports) {
        QApplication::clipboard()->setText(QString::fromStdString(i.page));
        test::Find<QPushButton>(i.window, i.button)->click();
        EXPECT_TRUE(test::Dialogs().messages.isEmpty()) << test::Dialogs().messages.join("|").toStdString();
        Label* heading = g->LAvd[1];
        EXPECT_EQ(heading->text(), i.heading);
        // The heading must be at least as wide as its text's advance, so the whole game name
        // shows.
        EXPECT_GE(heading->width(), QFontMetrics(heading->font()).horizontalAdvance(i.heading)) << i.button;
        EXPECT_EQ(heading->x(), headingLeft);
        EXPECT_EQ(g->LAvd[7]->text(), QString(i.heading).replace(QStringLiteral("-1"), QStringLiteral("-7")));
    }
    // Clearing the headings, hiding the windows and emptying the clipboard leave the program as
    // later tests expect it.
    for (int leg = 1; leg <= kLegs; ++leg) g->LAvd[leg]->setText(QString());
    Forms().ATGBrowser->hide();
    Forms().Data->hide();
    QApplication::clipboard()->clear();
    Forms().V75x->setCaption(captions[0]);
    Forms().Data->setCaption(captions[1]);
    g->setCaption(captions[2]);
}
