/*
 * GUI tests for the scoring-conditions window. It edits points per leg and horse, sum and product
 * limits, active boxes and a comment for the condition the scroll bar shows, and saves or loads
 * one condition as a text file. File names and yes/no answers are queued on Dialogs() before a
 * click, and the messages it records are checked afterwards. Files live in a temporary directory.
 * Results are read back from Sys(), the window's widgets and the main window's labels.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include "conditions/ScoringConditions.h"
#include "conditions/ScoringFile.h"
#include "conditions/TChansvillkor.h"
#include "conditions/condition_gui_support.h"
#include "core/FormsUi.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "platform/Colors.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

class ScoringWindow : public test::FreshProgramTest {
protected:
    void SetUp() override {
        w->FormActivate();
        ASSERT_TRUE(dir.isValid());
    }
    void ShowResult() { main->LabelRadantal->setText("5"); }
    bool ResultCleared() const { return main->LabelRadantal->text() == "0"; }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // An unreadable or missing file yields empty bytes, so it compares unequal to any expected
    // content.
    QByteArray Bytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteLines(const QString& path, const std::vector<std::string>& lines) {
        ASSERT_TRUE(WriteTextLines(path.toStdString(), lines));
    }
    void Click(QPushButton* b) { b->click(); }
    // Gives a writable reference into Sys().ScoringPoints[leg][horse][condition]; c defaults to
    // condition 1.
    byte& Points(int leg, int horse, int c = 1) {
        return Sys().ScoringPoints[std::size_t(leg)][std::size_t(horse)][std::size_t(c)];
    }

    TChansvillkor* w = Forms().Chansvillkor;
    TV75x* main = Forms().V75x;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ScoringWindow, MainButtonTicksActiveAndShowsTheWindow) {
    trabol::test::ExpectMainButtonTicksAndShows("Button14", main->VlkvinstchJA, w);
    EXPECT_EQ(w->windowTitle(), "Pisteytysehdot");
    EXPECT_EQ(w->size(), QSize(681, 533));
}

// The default condition writes 121 CRLF lines: 112 point lines (7 legs × 16 horses, 336 bytes),
// eight setting lines and an empty comment line (42 bytes), 378 in all. A ".txt" name is saved as
// ".str", and saving over an existing file asks first.
TEST_F(ScoringWindow, SavingTheDefaultConditionWrites378BytesAndAsksBeforeOverwriting) {
    Dialogs().fileNames << Path("oma.txt");
    Click(w->Button6);
    QByteArray expected;
    for (int i = 0; i < 112; ++i) expected += "0\r\n";
    expected += "700\r\n0\r\n100000000000000\r\n0\r\n0\r\n0\r\n1\r\n1\r\n\r\n";
    EXPECT_EQ(Bytes(Path("oma.str")), expected);
    EXPECT_FALSE(QFile::exists(Path("oma.txt")));
    EXPECT_TRUE(Dialogs().messages.isEmpty());

    Points(1, 1) = 9;
    Dialogs().fileNames << Path("oma.str");
    Dialogs().answers << false;
    Click(w->Button6);
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Tallennetaanko tiedoston oma.str päälle?")});
    EXPECT_EQ(Bytes(Path("oma.str")), expected);

    // A name without an extension gets ".str" added. The yes answer writes the changed point, and
    // leg 1 horse 1 is the first line.
    Dialogs().fileNames << Path("oma");
    Dialogs().answers << true;
    Click(w->Button6);
    EXPECT_TRUE(Bytes(Path("oma.str")).startsWith("9\r\n0\r\n"));
}

// A bad value on the 117th line aborts the whole load: the point and sum limit read before it are
// not applied, and the tables equal the snapshot. The message names the line and the result stays.
TEST_F(ScoringWindow, AFileWithABadLineChangesNothingAndSaysSo) {
    Points(2, 3) = 44;
    Sys().ScoringSumMax[1] = 500;
    w->FormActivate();
    w->Edit1->setText("oma");
    std::vector<std::string> lines = ScoringFileLines(Sys(), 1);
    lines[0] = "12";       // a point that would change
    lines[112] = "300";    // the sum limit, read before the bad line
    lines[116] = "kyllä";  // line 117
    WriteLines(Path("paha.str"), lines);
    const SystemTables before = Sys();

    Dialogs().fileNames << Path("paha.str");
    ShowResult();
    Click(w->Button7);
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_TRUE(Dialogs().messages[0].startsWith("Prosentteja ei voinut ladata."));
    EXPECT_TRUE(Dialogs().messages[0].contains("Rivi 117")) << Dialogs().messages[0].toStdString();
    EXPECT_TRUE(static_cast<const SystemTables&>(Sys()) == before);
    EXPECT_EQ(w->SEMax->value(), 500);
    EXPECT_FALSE(ResultCleared());

    // A missing file is reported under its ".str" name.
    Dialogs().clear();
    Dialogs().fileNames << Path("puuttuu.txt");
    Click(w->Button7);
    EXPECT_EQ(Dialogs().messages,
              QStringList{QString::fromUtf8("Tiedostoa ") + Path("puuttuu.str") + QString::fromUtf8(" ei ole olemassa.")});
}

// Point lines run by leg then horse, so leg 2 number 5 sits at index 16 + 4. Index 112 holds the
// sum max, 113 the sum min, and 116 ticks the sum box. The 45-character comment is cut to 40, and
// the extra trailing lines raise no message. Loading recounts active conditions: condition 1's sum
// box plus condition 2's product box give 2.
TEST_F(ScoringWindow, ReadingAFileShowsItTicksTheBoxAndCounts) {
    Sys().ScoringProductActive[2] = 1;
    RecountScoringActive(Sys());
    w->FormActivate();
    std::vector<std::string> lines = ScoringFileLines(Sys(), 1);
    lines[16 + 4] = "30";   // leg 2, number 5
    lines[112] = "120";
    lines[113] = "40";
    lines[116] = "1";
    lines[118] = "0";
    lines[120] = std::string(45, 'k');
    lines.insert(lines.end(), {"1", "2", "3", "4"});
    WriteLines(Path("hyva.str"), lines);

    ShowResult();
    Dialogs().fileNames << Path("hyva");
    Click(w->Button7);
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_EQ(Points(2, 5), 30);
    EXPECT_EQ(Find<QSpinBox>(w, "vch25")->value(), 30);
    EXPECT_EQ(w->LabelS[2]->text(), "30");
    EXPECT_EQ(w->SEMax->value(), 120);
    EXPECT_EQ(w->SEMin->value(), 40);
    EXPECT_TRUE(w->CBSummaaktiv->isChecked());
    EXPECT_TRUE(w->SummastatusT->isVisibleTo(w));
    EXPECT_FALSE(w->SummastatusK->isVisibleTo(w));
    EXPECT_EQ(Sys().ScoringActiveCount, 2);
    EXPECT_EQ(w->Laktiva->text(), "aktiiv. 2 kpl");
    EXPECT_EQ(main->Lvchvlk->text(), "2");
    EXPECT_EQ(w->Edit1->text(), QString(40, 'k'));
    EXPECT_EQ(Sys().ScoringComment[1], std::string(40, 'k'));
    EXPECT_TRUE(ResultCleared());
}

// The hundred button scales the marked horses of leg 1 to a sum of 100: 10, 10 and 20 sum to 40,
// so each is multiplied by 2.5 to give 25, 25 and 50. Unmarked horse 9 and unmarked leg 5 drop to
// 0, and the comment becomes "Summa 100". The undo button then restores points and comment and
// disables itself.
TEST_F(ScoringWindow, HundredScalesTheMarkedHorsesAndKumoaRestores) {
    for (int h : {1, 2, 3}) Sys().Marks[1][0][h] = 1;
    Points(1, 1) = 10;
    Points(1, 2) = 10;
    Points(1, 3) = 20;
    Points(1, 9) = 60;
    Points(5, 4) = 8;
    Sys().ScoringComment[1] = "ennen";
    const auto before = Sys().ScoringPoints;
    w->FormActivate();
    EXPECT_FALSE(w->KnappAngra->isEnabled());

    Click(w->KnappS100);
    EXPECT_EQ(Find<QSpinBox>(w, "vch11")->value(), 25);
    EXPECT_EQ(Find<QSpinBox>(w, "vch12")->value(), 25);
    EXPECT_EQ(Find<QSpinBox>(w, "vch13")->value(), 50);
    EXPECT_EQ(Points(1, 9), 0);
    EXPECT_EQ(Points(5, 4), 0);
    EXPECT_EQ(w->LabelS[1]->text(), "100");
    EXPECT_EQ(w->Edit1->text(), "Summa 100");
    EXPECT_EQ(Sys().ScoringComment[1], "Summa 100");
    EXPECT_TRUE(w->KnappAngra->isEnabled());

    Click(w->KnappAngra);
    EXPECT_EQ(Sys().ScoringPoints, before);
    EXPECT_EQ(Sys().ScoringComment[1], "ennen");
    EXPECT_EQ(w->Edit1->text(), "ennen");
    EXPECT_EQ(Find<QSpinBox>(w, "vch19")->value(), 60);
    EXPECT_FALSE(w->KnappAngra->isEnabled());

    // Moving to another condition and back also disables the undo.
    Click(w->KnappS100);
    w->ScrollBar1->setValue(2);
    w->ScrollBar1->setValue(1);
    EXPECT_FALSE(w->KnappAngra->isEnabled());
}

// Button17 sets each point to its horse number, so leg 4 sums to 1 + … + 16 = 136. Button15 takes
// points from the board order captured by one SnapshotBoardOrder call and leaves absent horses at
// 0. Button5 copies LegPercentages over those ranking points.
TEST_F(ScoringWindow, FillsWriteTheirComments) {
    Click(w->Button17);
    EXPECT_EQ(Points(7, 16), 16);
    EXPECT_EQ(w->LabelS[4]->text(), "136");
    EXPECT_EQ(Sys().ScoringComment[1], "Lähtönumero ");

    Sys().HorsePresent[2][1] = 1;
    Sys().HorsePresent[2][2] = 1;
    int snapshots = 0;
    const auto boardHook = w->SnapshotBoardOrder;
    w->SnapshotBoardOrder = [&snapshots] {
        ++snapshots;
        Sys().HorseDisplaySlot[2][1] = 2;
        Sys().HorseDisplaySlot[2][2] = 1;
        Sys().HorseDisplaySlot[2][3] = 3;  // no horse there
    };
    Click(w->Button15);
    // Restoring the hook leaves the window with its own board snapshot after this test's swap.
    w->SnapshotBoardOrder = boardHook;
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(Points(2, 1), 2);
    EXPECT_EQ(Points(2, 2), 1);
    EXPECT_EQ(Points(2, 3), 0);
    EXPECT_EQ(w->Edit1->text(), "Rankkaus");

    Sys().LegPercentages[3][4] = 22;
    Click(w->Button5);
    EXPECT_EQ(Points(3, 4), 22);
    EXPECT_EQ(Points(2, 1), 0);
    EXPECT_EQ(w->Edit1->text(), "");
}

// vch23 stores each keystroke at once and clears the result. vch11 keeps its text until it loses
// focus. Changing condition stores a pending entry to the condition it was typed for before the
// box shows the new condition's 0.
TEST_F(ScoringWindow, PointEditsStoreAtOnceOrWhenLeft) {
    ShowResult();
    QSpinBox* vch23 = Find<QSpinBox>(w, "vch23");
    vch23->selectAll();
    QTest::keyClicks(vch23, "7");
    EXPECT_EQ(Points(2, 3), 7);
    EXPECT_TRUE(ResultCleared());

    QSpinBox* vch11 = Find<QSpinBox>(w, "vch11");
    vch11->selectAll();
    QTest::keyClicks(vch11, "7");
    EXPECT_EQ(Points(1, 1), 0);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(vch11, &out);
    EXPECT_EQ(Points(1, 1), 7);

    // A pending entry is stored before another condition is shown.
    QSpinBox* vch110 = Find<QSpinBox>(w, "vch110");
    vch110->selectAll();
    QTest::keyClicks(vch110, "9");
    w->ScrollBar1->setValue(3);
    EXPECT_EQ(Points(1, 10, 1), 9);
    EXPECT_EQ(Points(1, 10, 3), 0);
    EXPECT_EQ(vch110->value(), 0);
}

// The base colour follows mark and points: silver for mark 4 with points, white for mark 1
// without, and light yellow for an unmarked horse. The mark-1 horse turns fuchsia once it gets
// points.
TEST_F(ScoringWindow, PointEditsTakeTheColourOfTheMark) {
    Sys().Marks[1][0][4] = 4;
    Sys().Marks[1][0][5] = 1;
    Points(1, 4) = 5;
    w->FormActivate();
    auto colour = [&](const char* name) { return FromQColor(Find<QSpinBox>(w, name)->palette().color(QPalette::Base)); };
    EXPECT_EQ(colour("vch14"), clSilver);
    EXPECT_EQ(colour("vch15"), clWhite);
    EXPECT_EQ(colour("vch16"), clLightYellow);
    Find<QSpinBox>(w, "vch15")->setValue(3);
    EXPECT_EQ(colour("vch15"), clFuchsia);
}

// A non-digit key leaves Editmax at "100". With the comment "Streck - 100" the payout range label
// is shown, and 9 zeros in the product limit make its upper end ∞. After the comment changes to
// "muu", a new max leaves the label as it was.
TEST_F(ScoringWindow, MantissaTextsAndThePayoutRange) {
    QTest::keyClicks(w->Editmax, "x");
    EXPECT_EQ(w->Editmax->text(), "100");
    EXPECT_EQ(Sys().ScoringProductMaxMantissa[1], 100);

    w->Edit1->setText("Streck - 100");
    w->Editmax->setText("5");
    EXPECT_EQ(Sys().ScoringProductMaxMantissa[1], 5);
    EXPECT_EQ(w->Labellegstakr->text(), "3  -  13000000000000 kr");
    EXPECT_FALSE(w->Labellegstakr->isHidden());

    w->Editmin->setText("0");
    w->Hnollor[3]->setChecked(true);  // 9 zeros
    EXPECT_EQ(Sys().ScoringProductMaxZeros[1], 9);
    EXPECT_EQ(w->Labellegstakr->text(), QString::fromUtf8("2600  -  ∞ kr"));

    w->Edit1->setText("muu");
    w->Editmax->setText("1");
    EXPECT_EQ(w->Labellegstakr->text(), QString::fromUtf8("2600  -  ∞ kr"));
}

// The active count counts conditions, not boxes. Conditions 1, 2 and 5 give 3, and ticking the
// second box of condition 5 keeps 3. The main window's Lvchvlk shows the same count.
TEST_F(ScoringWindow, ActiveBoxesCountOverAllConditions) {
    Sys().ScoringSumActive[1] = 1;
    Sys().ScoringProductActive[2] = 1;
    RecountScoringActive(Sys());
    w->ScrollBar1->setValue(5);
    EXPECT_EQ(w->LVnr->text(), "Ehto n:o 5");
    w->CBSummaaktiv->setChecked(true);
    EXPECT_EQ(w->Laktiva->text(), "aktiiv. 3 kpl");
    EXPECT_EQ(main->Lvchvlk->text(), "3");
    w->CBProduktaktiv->setChecked(true);
    EXPECT_EQ(Sys().ScoringActiveCount, 3);
}

// Scrolling only shows stored values: condition 5's six zeros tick Hnollor[2] and condition 4's
// point comes back in vch33. The tables still match the snapshot and the result label is
// untouched.
TEST_F(ScoringWindow, ScrollingChangesNoDataAndKeepsTheResult) {
    Points(3, 3, 4) = 11;
    Sys().ScoringSumMin[5] = 33;
    Sys().ScoringProductMaxZeros[5] = 6;
    w->ScrollBar1->setValue(4);
    const SystemTables before = Sys();
    w->FormActivate();
    ShowResult();
    w->ScrollBar1->setValue(5);
    EXPECT_EQ(w->SEMin->value(), 33);
    EXPECT_TRUE(w->Hnollor[2]->isChecked());
    w->ScrollBar1->setValue(4);
    EXPECT_EQ(Find<QSpinBox>(w, "vch33")->value(), 11);
    EXPECT_TRUE(static_cast<const SystemTables&>(Sys()) == before);
    EXPECT_FALSE(ResultCleared());
}

// Button8 copies the shown condition 3 and Button9 pastes it into condition 9. Points, comment and
// the sum box come along, making 2 active, while Editmax shows 100 rather than condition 3's 50.
// Button1 clears only the shown condition. Nollaradvlk asks first, and on yes clears every
// condition while condition 9 stays shown.
TEST_F(ScoringWindow, ClearCopyAndPaste) {
    Sys().ScoringCurrent = 3;
    Points(1, 2, 3) = 40;
    Sys().ScoringSumActive[3] = 1;
    Sys().ScoringComment[3] = "kolme";
    Sys().ScoringProductMaxMantissa[3] = 50;
    RecountScoringActive(Sys());
    w->FormActivate();
    Click(w->Button8);
    w->ScrollBar1->setValue(9);
    Click(w->Button9);
    EXPECT_EQ(Points(1, 2, 9), 40);
    EXPECT_EQ(w->Edit1->text(), "kolme");
    EXPECT_EQ(w->Editmax->text(), "100");
    EXPECT_EQ(Sys().ScoringActiveCount, 2);

    Click(w->Button1);
    EXPECT_EQ(Points(1, 2, 9), 0);
    EXPECT_FALSE(w->CBSummaaktiv->isChecked());
    EXPECT_EQ(Sys().ScoringActiveCount, 1);

    Dialogs().answers << false;
    Click(w->Nollaradvlk);
    EXPECT_EQ(Dialogs().messages, QStringList{"Otetaanko kaikki pisteytysehdot pois?"});
    EXPECT_EQ(Points(1, 2, 3), 40);
    Dialogs().answers << true;
    Click(w->Nollaradvlk);
    EXPECT_EQ(Points(1, 2, 3), 0);
    EXPECT_EQ(Sys().ScoringActiveCount, 0);
    EXPECT_EQ(main->Lvchvlk->text(), "0");
    EXPECT_EQ(Sys().ScoringCurrent, 9);
}
