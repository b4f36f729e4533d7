/*
 * GUI tests of the main window TV75x, each in a freshly started program. The checks cover the
 * registry of all forms and its order, and the price label as it follows the ticked stake boxes.
 * They also cover stake ticks mirrored into the coupon print window, the refusal each command
 * gives while no system exists, and the condition-editor button. The rest are the signal shape
 * colours, the close confirmation, and the name and date fields writing into SystemData. Dialogs()
 * stands between the windows and the user: it records each message shown and hands out prepared
 * answers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <set>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "core/NumberText.h"
#include "gui_support.h"
#include "output/TFyllikup.h"
#include "conditions/TRadvillkor.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

class MainWindowTest : public test::FreshProgramTest {
protected:
    void Click(const char* name) { Find<QPushButton>(main, name)->click(); }
    // Ticks exactly the named boxes and unticks every other one. The QSignalBlocker keeps the
    // box's toggle handlers from running, so a test must call UpdatePrice itself.
    void SetStakes(std::initializer_list<const char*> ticked) {
        for (QCheckBox* b : main->StakeBoxes) {
            bool on = false;
            for (const char* t : ticked) on = on || b->objectName() == t;
            QSignalBlocker block(b);
            b->setChecked(on);
        }
    }
    TV75x* main = Forms().V75x;
};

}  // namespace

TEST_F(MainWindowTest, EveryWindowExistsOnceInOrderAndOnlyTheMainWindowShows) {
    const AllForms& f = Forms();
    // There are 82 forms, and the main window comes first. The set check below also proves that no
    // two forms share an object name.
    ASSERT_EQ(f.all.size(), 82u);
    EXPECT_EQ(f.all.front(), f.V75x);
    EXPECT_EQ(f.all[35]->objectName(), "F77");  // created right after F11
    EXPECT_EQ(f.all.back()->objectName(), "Porukkapeli");
    std::set<QString> names;
    for (Form* w : f.all) {
        names.insert(w->objectName());
        if (w != f.V75x) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(names.size(), 82u);
    EXPECT_TRUE(main->windowTitle().startsWith("Trabol T7  v. 10.14"));
    EXPECT_EQ(main->size(), QSize(794, 592));
    // ProgramDir is checked to end with a slash.
    EXPECT_TRUE(QString::fromStdString(Sys().ProgramDir).endsWith('/'));
}

TEST_F(MainWindowTest, PriceFollowsTheTickedStakes) {
    // The separator is global. The expected texts assume a comma.
    SetDecimalSeparator(',');  // the texts below are a Finnish user's
    const struct {
        std::initializer_list<const char*> boxes;
        int rows;
        const char* text;
    } cases[] = {
        {{"cb005euro"}, 1, "0,05 €"},
        {{"cb005euro", "cb01euro"}, 7, "1,05 €"},
        {{"cb01euro"}, 100, "10 €"},
        {{"cb005euro", "cb01euro", "cb02euro", "cb04euro", "cb06euro", "cb08euro", "cb1euro", "cb2euro", "cb3euro",
          "cb4euro", "cb5euro", "cb10euro"},
         1000000,
         "27150000 €"},
    };
    // Each case sets only the boxes and RowCount, then recomputes. All twelve boxes at 1,000,000
    // rows give 2715 × 1,000,000 = 2,715,000,000 cents, shown as "27150000 €".
    for (const auto& c : cases) {
        SetStakes(c.boxes);
        Sys().RowCount = c.rows;
        main->UpdatePrice();
        EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8(c.text));
    }
    // With no stake ticked, UpdatePrice shows one message and leaves the label at the last price
    // it wrote.
    SetStakes({});
    main->UpdatePrice();
    EXPECT_EQ(Dialogs().messages, QStringList{"Valitse panos."});
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8("27150000 €"));
    // The reset text carries a leading space, unlike the computed prices, and RowCount drops to 0.
    main->ResetSystemDisplay();
    EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8(" 0 €"));
    EXPECT_EQ(Sys().RowCount, 0);
    // Re-ticks the 0,05 € box so the test ends with a stake chosen.
    SetStakes({"cb005euro"});
}

TEST_F(MainWindowTest, StakeClickMirrorsToTheCouponPrintWindow) {
    QCheckBox* two = Find<QCheckBox>(main, "cb2euro");
    two->setChecked(true);
    // cb2euro is the eighth box in stake order (0,05 … 1, 2), so it pairs with index 7 of the
    // print window's array.
    EXPECT_TRUE(Forms().Fyllikup->StakeBoxes[7]->isChecked());
    two->setChecked(false);
    EXPECT_FALSE(Forms().Fyllikup->StakeBoxes[7]->isChecked());
}

TEST_F(MainWindowTest, CommandsThatNeedASystemRefuse) {
    const struct {
        const char* button;
        const char* message;
    } cases[] = {
        {"Berekna", "Valitse ensin vähintään yksi hevonen / lähtö."},
        {"Bereknaerader", " Valitse ensin vähintään yksi hevonen / lähtö."},
        {"Button4", " Ei kuponkeja."},
        {"Button5", "Ei ole järjestelmää tarkistettavaksi."},
        {"Button40", "Hae ensin lähtölista."},
        {"LATGfil", "Ei ole kuponkeja. Laadi järjestelmä ensin."},
        {"Button27", "Ei ole pienenettyä järjestelmää."},
        {"Button2", "Ei ole järjestelmää."},
        {"Button29", "Prosentit puuttuvat."},
        {"Button46", "Prosentit puuttuvat."},
    };
    // Dialogs is cleared before each click, so every button must show exactly one message. Some
    // messages begin with a space, and the text must match character for character.
    for (const auto& c : cases) {
        Dialogs().clear();
        Click(c.button);
        EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8(c.message)}) << c.button;
    }
    // A refused command opens no other window.
    for (Form* w : Forms().all) {
        if (w != main) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(Sys().ViewedCouponIndex, 1);
    EXPECT_FALSE(main->CBUtdelning->isChecked());
}

TEST_F(MainWindowTest, OpeningAConditionEditorTicksItsBoxAndResetsTheResult) {
    SystemData& d = Sys();
    d.RowCount = 5;
    d.SystemExists = 1;
    main->LabelRadantal->setText("5");
    main->VlkstartnrJA->setChecked(false);
    // The box was unticked, so opening the editor ticks it, shows the editor and discards the
    // computed result. The label reads "0" and SystemExists is 0.
    Click("Button16");
    EXPECT_TRUE(main->VlkstartnrJA->isChecked());
    EXPECT_EQ(main->LabelRadantal->text(), "0");
    EXPECT_EQ(d.SystemExists, 0);
    EXPECT_TRUE(Forms().Radvillkor->isVisible());
    Forms().Radvillkor->hide();
    // Already ticked: the result stays.
    d.RowCount = 5;
    main->LabelRadantal->setText("5");
    Click("Button16");
    EXPECT_EQ(main->LabelRadantal->text(), "5");
    Forms().Radvillkor->hide();
    // Unticks the box again, as the test found it.
    main->VlkstartnrJA->setChecked(false);
}

TEST_F(MainWindowTest, SignalShapesToggleBetweenLimeAndRed) {
    // A left press paints the shape lime and a right press paints it red.
    test::Press(main->Signalodds);
    EXPECT_EQ(main->Signalodds->brushColor(), clLime);
    test::Press(main->Signalodds, Qt::RightButton);
    EXPECT_EQ(main->Signalodds->brushColor(), clRed);
}

TEST_F(MainWindowTest, ClosingAsksFirst) {
    main->show();
    // A "no" answer to the confirmation cancels the close, so the window stays visible after
    // asking once.
    Dialogs().answers = {false};
    main->close();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(Dialogs().messages, QStringList{"Suljetaanko ohjelma?"});
    main->hide();
}

TEST_F(MainWindowTest, NameAndDateGoToTheSystem) {
    // Every text change, including clearing the field, goes straight into SystemData.
    main->Namn->setText("Lauantai");
    EXPECT_EQ(Sys().SystemName, "Lauantai");
    main->Namn->setText("");
    EXPECT_EQ(Sys().SystemName, "");
    main->Datum->setText("1.1.");
    EXPECT_EQ(Sys().SystemDate, "1.1.");
    main->Datum->clear();
}
