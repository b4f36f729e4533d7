/*
 * Drives the reserve-horse window (TReserver) through the main window's Button13 and checks what
 * it shows and what it stores. Each test puts horses into groups in the shared SystemData with
 * Mark, opens the modal window with Open, acts on it from inside the modal hook, and checks
 * SystemData once the window has closed. Shown reads a leg's row by on-screen x, so label indices
 * need not match display order. MouseDrag moves a label with synthetic mouse events. The reserve
 * mode changes as soon as its radio button is clicked, while the arranged order and the fixed
 * reserves reach SystemData when the window closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <functional>

#include <QTemporaryDir>

#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "grading/TReserver.h"
#include "grading/TReservinfo.h"
#include "gui_support.h"

using namespace trabol;
using trabol::test::Find;

namespace {

class ReserveWindowTest : public test::FreshProgramTest {
protected:
    // Opens the reserve window from the main window's button and runs `act`
    // while it is shown.
    static void Open(const std::function<void(TReserver*)>& act) {
        // The hook runs for every modal form, and the cast lets other forms pass untouched. `act`
        // is captured by reference; this holds because the hook is cleared before Open returns.
        Form::SetModalHook([&](Form* f) {
            if (auto* w = qobject_cast<TReserver*>(f)) act(w);
        });
        Find<QPushButton>(Forms().V75x, "Button13")->click();
        // Cleared so that a later modal form in the same test is not handed to a stale `act`.
        Form::SetModalHook(nullptr);
    }
    // Puts a horse into a group the way the window reads marks: slot 0 holds the horse's group,
    // the group's own slot holds a 1, and the group's count at index 0 grows by one. Flagging the
    // leg makes the next opening rebuild that leg's default order and drop a dragged arrangement.
    static void Mark(int leg, int group, int horse) {
        SystemData& d = Sys();
        d.Marks[leg][0][horse] = byte(group);
        d.Marks[leg][group][horse] = 1;
        ++d.Marks[leg][group][0];
        d.LegMarksChanged[leg] = 1;
    }
    // The captions of a leg's labels from left to right.
    static std::vector<int> Shown(TReserver* w, int leg) {
        std::vector<std::pair<int, int>> byX;
        // Each of labels 1..16 is paired with its x, so sorting gives left-to-right order; the
        // caption is parsed as the horse number.
        for (int n = 1; n <= 16; ++n) byX.push_back({w->Rlabel[leg][n]->x(), w->Rlabel[leg][n]->text().toInt()});
        std::sort(byX.begin(), byX.end());
        std::vector<int> out;
        for (auto& p : byX) out.push_back(p.second);
        return out;
    }
    // Drags a label with the mouse to window x, at its own row or at another row's y.
    static void MouseDrag(TReserver* w, Label* label, int toX, int toY) {
        // Pressing 8 pixels into the label lands inside it. The target is taken in window
        // coordinates so that the rows of other legs can be reached.
        const QPoint startLocal(8, 8);
        const QPoint startGlobal = label->mapToGlobal(startLocal);
        const QPoint targetGlobal = w->mapToGlobal(QPoint(toX, toY));
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, startLocal);
        QPoint p;
        // Four equal steps along the global path. For example, from global x 300 to 100 the
        // pointer passes 250, 200, 150 and 100.
        for (int step = 1; step <= 4; ++step) {
            // The label moves under the pointer: positions are its own at each step.
            p = label->mapFromGlobal(startGlobal + (targetGlobal - startGlobal) * step / 4);
            // The move carries Qt::NoButton as its cause and Qt::LeftButton as held, as a real
            // drag would.
            QMouseEvent move(QEvent::MouseMove, p, label->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(label, &move);
        }
        // The release is sent at the final target, mapped against wherever the label now sits.
        p = label->mapFromGlobal(targetGlobal);
        QMouseEvent release(QEvent::MouseButtonRelease, p, label->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }
};

// Leg 3 shows group A horses 3 and 7, then group B horse 1, then group D horse 12, then the
// unmarked horses in ascending order. Leg 1, which is unmarked, stays 1..16. The colours follow
// the groups: A fuchsia, B yellow, D silver, unmarked white. The 16 slots run from x 89 to 419, 22
// pixels apart.
TEST_F(ReserveWindowTest, FirstOpeningShowsDefaultOrdersInGroupColours) {
    Mark(3, 1, 3);
    Mark(3, 1, 7);
    Mark(3, 2, 1);
    Mark(3, 4, 12);
    Open([](TReserver* w) {
        EXPECT_EQ(Shown(w, 3), (std::vector<int>{3, 7, 1, 12, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16}));
        EXPECT_EQ(Shown(w, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
        EXPECT_EQ(w->Rlabel[3][1]->color(), clFuchsia);
        EXPECT_EQ(w->Rlabel[3][3]->color(), clYellow);
        EXPECT_EQ(w->Rlabel[3][4]->color(), clSilver);
        EXPECT_EQ(w->Rlabel[3][5]->color(), clWhite);
        EXPECT_EQ(w->Rlabel[1][1]->x(), 89);
        EXPECT_EQ(w->Rlabel[1][16]->x(), 419);
        EXPECT_TRUE(w->ResI->isChecked());
        EXPECT_EQ(w->FR[4][1]->value(), 1);
        EXPECT_EQ(w->FR[4][2]->value(), 2);
        // Until the window closes the stored order stays 1..16.
        EXPECT_EQ(Sys().ReserveOrder[3][1], 1);
        w->Close();
    });
    // After Close the shown order is stored by position: position 1 holds horse 3 and position 4
    // holds horse 12.
    EXPECT_EQ(Sys().ReserveOrder[3][1], 3);
    EXPECT_EQ(Sys().ReserveOrder[3][4], 12);
}

// A group D horse is silver on the silver window: its label still shows, by
// a dark outline, while labels of the other colours look as before.
TEST_F(ReserveWindowTest, GroupDLabelsStandOutFromTheWindow) {
    // Group A horse 6 comes first, so group D horse 5 sits at label 2.
    Mark(2, 4, 5);
    Mark(2, 1, 6);
    Open([](TReserver* w) {
        Label* d = w->Rlabel[2][2];
        Label* a = w->Rlabel[2][1];
        ASSERT_EQ(d->text(), QStringLiteral("5"));
        ASSERT_EQ(d->color(), clSilver);
        // The sampled points lie on the label's border. There the D label must differ from the
        // window colour and the A label must match it.
        const QImage dImage = d->grab().toImage(), aImage = a->grab().toImage();
        for (QPoint p : {QPoint(0, 0), QPoint(0, 8), QPoint(15, 8), QPoint(8, 15)}) {
            EXPECT_NE(dImage.pixelColor(p), w->palette().color(QPalette::Window)) << p.x() << "," << p.y();
            EXPECT_EQ(aImage.pixelColor(p), a->palette().color(QPalette::Window)) << p.x() << "," << p.y();
        }
        w->Close();
    });
}

TEST_F(ReserveWindowTest, MouseDragMovesALabelWithinItsLegOnly) {
    Open([](TReserver* w) {
        // Number 5 of leg 2 to the far left of its row.
        Label* five = w->Rlabel[2][5];
        // x 82 is left of the first slot at 89. The label lands in that slot and horses 1..4 shift
        // right by one place.
        MouseDrag(w, five, 82, five->y() + 8);
        EXPECT_EQ(Shown(w, 2), (std::vector<int>{5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
        EXPECT_EQ(five->x(), 89);
        // Released over leg 6's row: the label stays in its own row, at the
        // place it reached last over its row.
        Label* nine = w->Rlabel[4][9];
        // The pointer ends over leg 6's row while the label belongs to leg 4. The label's y and
        // leg 4's order must come back unchanged, and no other leg may gain it.
        MouseDrag(w, nine, 300, w->Rlabel[6][1]->y() + 8);
        EXPECT_EQ(nine->y(), w->Rlabel[4][1]->y());
        EXPECT_EQ(Shown(w, 4), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
        for (int leg : {1, 3, 5, 6, 7}) EXPECT_EQ(Shown(w, leg)[0], 1);
        w->Close();
    });
    // The stored order is 5, 1, 2, 3, 4, 6, and so on, so position 5 now holds horse 4.
    EXPECT_EQ(Sys().ReserveOrder[2][1], 5);
    EXPECT_EQ(Sys().ReserveOrder[2][5], 4);
}

// Drags in legs 1 and 2 are kept over a reopening. Marking horse 8 in leg 2 flags that leg, so
// only leg 2 returns to its default order, with 8 and then 1.
TEST_F(ReserveWindowTest, ArrangementSurvivesReopeningUntilTheLegsMarksChange) {
    Open([](TReserver* w) {
        MouseDrag(w, w->Rlabel[1][16], 82, w->Rlabel[1][16]->y() + 8);
        MouseDrag(w, w->Rlabel[2][16], 82, w->Rlabel[2][16]->y() + 8);
        w->Close();
    });
    Mark(2, 1, 8);
    Open([](TReserver* w) {
        EXPECT_EQ(Shown(w, 1)[0], 16);
        EXPECT_EQ(Shown(w, 2)[0], 8);
        EXPECT_EQ(Shown(w, 2)[1], 1);
        w->Close();
    });
}

TEST_F(ReserveWindowTest, ClosingStoresModeLetterAndFixedReserves) {
    struct Case {
        QRadioButton* TReserver::*radio;
        int mode;
        const char* letter;
    };
    // Each radio button is listed with the mode number it sets and the letter the main window
    // shows after closing; mode 3 shows K here.
    const Case cases[] = {{&TReserver::ResL, 4, "L"}, {&TReserver::ResF, 3, "K"}, {&TReserver::ResV, 2, "V"},
                          {&TReserver::ResI, 1, "-"}};
    for (const Case& c : cases) {
        // Showing ResF and hiding LabelRes before each opening lets the checks below see that
        // closing swaps them back.
        Forms().V75x->ResF->show();
        Forms().V75x->LabelRes->hide();
        Open([&](TReserver* w) {
            (w->*c.radio)->click();
            EXPECT_EQ(Sys().ReserveMode, c.mode);  // at once
            // The values 0 and 16 must reach FixedReserves of leg 5 by the close below.
            w->FR[5][1]->setValue(0);
            w->FR[5][2]->setValue(16);
            // The close box stores as "Sulje" does.
            w->close();
        });
        EXPECT_EQ(Sys().ReserveMode, c.mode);
        EXPECT_EQ(Forms().V75x->LabelRes->text(), c.letter);
        EXPECT_FALSE(Forms().V75x->LabelRes->isHidden());
        EXPECT_TRUE(Forms().V75x->ResF->isHidden());
        EXPECT_EQ(Sys().FixedReserves[5][1], 0);
        EXPECT_EQ(Sys().FixedReserves[5][2], 16);
    }
}

// A leg-6 layout that places label n at slot 17 - n is loaded with an identity order. With only
// leg 1 flagged, the main window shows mode 3 as F, while closing the reserve window writes K for
// the same mode.
TEST_F(ReserveWindowTest, LoadedLayoutShowsAtTheNextOpening) {
    SystemData& d = Sys();
    for (int n = 1; n <= 16; ++n) {
        d.ReserveLabelSlot[6][n] = byte(17 - n);
        d.ReserveOrder[6][n] = byte(n);
    }
    d.LegMarksChanged.fill(0);
    d.LegMarksChanged[1] = 1;
    d.ReserveMode = 3;
    Mark(1, 1, 4);
    d.LegMarksChanged[1] = 1;
    Forms().V75x->RefreshReserveLabels();
    EXPECT_EQ(Forms().V75x->LabelRes->text(), "F");
    EXPECT_EQ(Forms().Reserver->Rlabel[6][1]->text(), "16");
    // Leg 6 is not flagged, so its stored order must survive the opening, while leg 1 is rebuilt
    // with group A horse 4 first.
    const auto before = d.ReserveOrder;
    Open([](TReserver* w) {
        EXPECT_EQ(Shown(w, 6), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
        // With the slots reversed, label 1 holds horse 16 at the rightmost slot, yet the row still
        // reads 1..16 from left to right.
        EXPECT_EQ(w->Rlabel[6][1]->x(), 419);
        EXPECT_EQ(Shown(w, 1)[0], 4);
        EXPECT_TRUE(w->ResF->isChecked());
        w->Close();
    });
    EXPECT_EQ(Forms().V75x->LabelRes->text(), "K");
    EXPECT_EQ(d.ReserveOrder[6], before[6]);
    EXPECT_EQ(d.ReserveOrder[1][1], 4);
}

// Mode V, a dragged leg 3, a group B horse 6 in leg 4 and fixed reserve 9 are saved with Button9,
// then loaded with Button8 into a fresh program. The order, the label slots, the letter and the
// window's controls must all match, and closing must not alter the loaded order.
TEST_F(ReserveWindowTest, ArrangementTravelsThroughTheSystemFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("reserves.Tr7");
    Mark(4, 2, 6);
    Open([](TReserver* w) {
        w->ResV->click();
        MouseDrag(w, w->Rlabel[3][12], 82, w->Rlabel[3][12]->y() + 8);
        w->FR[7][1]->setValue(9);
        w->Close();
    });
    const auto order = Sys().ReserveOrder;
    const auto labelSlots = Sys().ReserveLabelSlot;
    // The stubbed file dialog answers with this path.
    test::Dialogs().fileNames = {path};
    Find<QPushButton>(Forms().V75x, "Button9")->click();

    test::FreshProgram();
    test::Dialogs().fileNames = {path};
    Find<QPushButton>(Forms().V75x, "Button8")->click();
    EXPECT_EQ(Sys().ReserveOrder, order);
    EXPECT_EQ(Sys().ReserveLabelSlot, labelSlots);
    EXPECT_EQ(Forms().V75x->LabelRes->text(), "V");
    Open([](TReserver* w) {
        EXPECT_EQ(Shown(w, 3)[0], 12);
        EXPECT_EQ(Shown(w, 4)[0], 6);
        EXPECT_EQ(w->FR[7][1]->value(), 9);
        EXPECT_TRUE(w->ResV->isChecked());
        w->Close();
    });
    EXPECT_EQ(Sys().ReserveOrder, order);
}

TEST_F(ReserveWindowTest, HelpWindowFromQuestionButton) {
    bool helpShown = false;
    // One hook handles both modal forms. The reserve window's Button1 opens the help window, and
    // the help branch checks its 23-line text and closes it with its own Button1.
    Form::SetModalHook([&](Form* f) {
        if (auto* w = qobject_cast<TReserver*>(f)) {
            w->FR[2][2]->setValue(11);
            w->Button1->click();
            // FormActivate stands for the focus coming back; the typed 11 must survive it and be
            // stored in FixedReserves[2][2] on close.
            w->FormActivate();  // back from the help window: typed fields stay
            EXPECT_EQ(w->FR[2][2]->value(), 11);
            w->Close();
        } else if (auto* help = qobject_cast<TReservinfo*>(f)) {
            helpShown = true;
            const QStringList lines = help->Memo1->toPlainText().split('\n');
            EXPECT_EQ(lines.size(), 23);
            EXPECT_EQ(lines[0], QString::fromUtf8("Varahevoset voidaan valita neljällä eri tavalla."));
            EXPECT_EQ(lines[17], QString::fromUtf8("4) Lähin mahd. L"));
            EXPECT_EQ(help->windowTitle(), QString::fromUtf8("Tietoja varahevosista"));
            help->Button1->click();
        }
    });
    Find<QPushButton>(Forms().V75x, "Button13")->click();
    Form::SetModalHook(nullptr);
    EXPECT_TRUE(helpShown);
    EXPECT_EQ(Sys().FixedReserves[2][2], 11);
}

}  // namespace
