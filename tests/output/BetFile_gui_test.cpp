/*
 * GUI tests of the bet-file window in a freshly started program. Each test puts coupons into the
 * system's row table through the fixture helpers and fills the window's fields. It then gives the
 * save dialog its answer through the stubbed dialogs (fileNames for the chosen path, answers for
 * yes/no questions) and presses Button1. Finally it checks the bytes written into a temporary
 * folder, the messages shown and the fields the window sets in the system data.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BetFileFixture.h"
#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/TATGFilform.h"
#include "output/TPorukkapeli.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

// Every file a test writes goes under tmp, so paths come from Path and reads from Bytes; w is the
// one bet-file window the forms hold.
class BetFileWindowTest : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // Two coupons: the worked example (36 rows) and a single row.
    void TwoCoupons() {
        // CouponCount ends at 2, which is why the window reports "2 kpl" and caps the range's
        // upper spin box at 2.
        test::AddCoupon(Sys(), test::ExampleCoupon());
        test::AddCoupon(Sys(), test::SingleRowCoupon(3));
    }
    // Only the 0,20 € box ticked.
    void Stake20() {
        TV75x* main = Forms().V75x;
        for (QCheckBox* box : main->StakeBoxes) {
            // The blocker keeps whatever is connected to a box's change from running while the
            // boxes are set one by one; StakeCents then reads the finished state.
            const QSignalBlocker block(box);
            box->setChecked(box->objectName() == "cb02euro");
        }
        // 20 cents is the stake the expected lines print as "0,20".
        ASSERT_EQ(main->StakeCents(), 20);
    }
    // The window filled as the user would before pressing "Tallenna ", the
    // date as the start lists give it, so that a new activation keeps it.
    void Fill(const QString& date) {
        Sys().RaceDateDayMonth = date.toStdString();
        w->Show();
        w->Edit1->setText(date);
        w->TrackRadio(QStringLiteral("Vermo"))->click();
        w->Editforstaavdelning->setText(QStringLiteral("5"));
    }
    QString Path(const char* name) const { return QDir(tmp.path()).filePath(QString::fromUtf8(name)); }
    QByteArray Bytes(const char* name) const {
        QFile f(Path(name));
        // A missing or unreadable file reads as empty bytes, so a comparison fails rather than the
        // test stopping.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Save(const QString& chosen) {
        // The stubbed save dialog returns this path; an empty QString is how the cancel test
        // answers it.
        Dialogs().fileNames = {chosen};
        w->Button1->click();
    }

    QTemporaryDir tmp;
    TATGFilform* w = Forms().ATGFilform;
};

TEST_F(BetFileWindowTest, TheMainWindowOpensItWhenThereAreCoupons) {
    TwoCoupons();
    Find<QPushButton>(Forms().V75x, "LATGfil")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Tallenna Totoline tiedosto");
    EXPECT_EQ(w->labelalla->caption(), "kaikki kupongit, 2 kpl");
    EXPECT_EQ(w->SpinEdit2->maximum(), 2);
    EXPECT_TRUE(Dialogs().messages.isEmpty());
}

TEST_F(BetFileWindowTest, WritesEveryCouponWithReservesInWindows1252AndCrLf) {
    TwoCoupons();
    Stake20();
    Sys().ReserveMode = 2;
    Fill(QStringLiteral("27.12"));
    // With cbx ticked, the code typed next into Edit3 is written as it stands instead of the track
    // radio's code.
    w->cbx->click();  // a code of the user's own, kept as typed
    w->Edit3->setText(QStringLiteral("OS"));
    // The name chosen ends in .csv, but the file is written as kupongit.txt and no .csv is left.
    Save(Path("kupongit.csv"));
    // Worked rows: the first coupon is 36 rows × 0,20 = 7,20, the second 1 row = 0,20, so
    // Yht;2;7,40. With ReserveMode 2 each leg gets two reserves, here the lowest start numbers not
    // played in it, e.g. leg 7 with 1,2,3 gets (4,5).
    const QByteArray expected =
        "OS;27.12;5;T75;1,4,7(2,3)/2(1,3)/3,5(1,2)/1(2,3)/6,8(1,2)/2(1,3)/1,2,3(4,5);0,20;7,20\r\n"
        "OS;27.12;5;T75;3(1,2)/3(1,2)/3(1,2)/3(1,2)/3(1,2)/3(1,2)/3(1,2);0,20;0,20\r\n"
        "Yht;2;7,40\r\n";
    EXPECT_EQ(Bytes("kupongit.txt"), expected);
    EXPECT_FALSE(QFile::exists(Path("kupongit.csv")));
    EXPECT_EQ(w->Sparadfil->caption(), "kupongit.txt");
    EXPECT_EQ(Sys().BetFileDate, "27.12");
    EXPECT_EQ(Sys().StartListDate, "");  // the list's own date: none
    EXPECT_TRUE(Dialogs().messages.isEmpty());
}

TEST_F(BetFileWindowTest, ARangeAndTheSyndicateLine) {
    TwoCoupons();
    Stake20();
    Fill(QStringLiteral("27.12"));
    TPorukkapeli* p = Forms().Porukkapeli;
    p->Show();
    // Ten shares with two kept as the user's own leave 8 for sale, which is the JAKO line's 10;8
    // and SyndicateSharesForSale.
    test::Press(p->and_[10]);
    test::Press(p->oma[2]);
    p->porukkaja->click();
    p->enandelvar->click();
    p->Button1->click();
    EXPECT_EQ(w->Labelporukkapeli->caption(), "Kyllä 10 (2)");
    // The range 2..2 writes only the second coupon, the single row of horse 3, so the total is one
    // row at 0,20, coded H from the Vermo radio Fill clicked.
    w->RadioButton2->click();
    w->SpinEdit1->setValue(2);
    w->SpinEdit2->setValue(2);
    // A name with no extension is saved with .txt added.
    Save(Path("poru"));
    EXPECT_EQ(Bytes("poru.txt"), QByteArray("H;27.12;5;T75;3/3/3/3/3/3/3;0,20;0,20\r\n"
                                            "Yht;1;0,20\r\n"
                                            "JAKO;10;8;K;K;K\r\n"));
    EXPECT_EQ(Sys().SyndicateSharesForSale, 8);
}

TEST_F(BetFileWindowTest, RefusalsWriteNothing) {
    TwoCoupons();
    const struct {
        const char* date;
        int first, last;
        const char* message;
    } cases[] = {
        {"", 1, 2, "Anna T75/V75/GS75 päivämäärä."},
        {"27.12", 2, 1, "Kirjoita pienemmästä-suurempaan. Muuta."},
    };
    // Each case is refused before the dialog: an empty date, then a range whose first coupon is
    // above its last.
    for (const auto& c : cases) {
        Dialogs().clear();
        Fill(QString::fromUtf8(c.date));
        w->RadioButton2->click();
        w->SpinEdit1->setValue(c.first);
        w->SpinEdit2->setValue(c.last);
        Save(Path("refused.txt"));
        EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Dialogs().fileNames.size(), 1);  // the save dialog never opened
        EXPECT_FALSE(QFile::exists(Path("refused.txt")));
    }
}

TEST_F(BetFileWindowTest, AnExistingFileIsReplacedOnlyAfterYes) {
    TwoCoupons();
    Fill(QStringLiteral("27.12"));
    {
        QFile f(Path("vanha.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vanha\r\n");
    }
    // Answering no to the overwrite question leaves the old bytes and shows no saved name.
    Dialogs().answers = {false};
    Save(Path("vanha.txt"));
    EXPECT_EQ(Dialogs().messages, QStringList{"Tallennetaanko vanha.txt tiedoston  päälle?"});
    EXPECT_EQ(Bytes("vanha.txt"), "vanha\r\n");
    EXPECT_EQ(w->Sparadfil->caption(), "");

    Dialogs().clear();
    Dialogs().answers = {true};
    // vanha.csv is turned into vanha.txt, which exists, so the question comes again and yes
    // replaces the file.
    Save(Path("vanha.csv"));
    EXPECT_EQ(Dialogs().messages.size(), 1);
    EXPECT_TRUE(Bytes("vanha.txt").startsWith("H;27.12;5;T75;"));
    EXPECT_EQ(w->Sparadfil->caption(), "vanha.txt");
}

TEST_F(BetFileWindowTest, AFileThatCannotBeWrittenIsReported) {
    TwoCoupons();
    Fill(QStringLiteral("27.12"));
    // The folders don't exist, so writing fails; the message names only the file, not its folder.
    Save(Path("puuttuva/kansio/kupongit.txt"));
    EXPECT_EQ(Dialogs().messages, QStringList{"Tiedostoa kupongit.txt ei voitu tallentaa."});
    EXPECT_EQ(w->Sparadfil->caption(), "");
}

TEST_F(BetFileWindowTest, CancellingTheDialogWritesNothingButKeepsTheDate) {
    TwoCoupons();
    Fill(QStringLiteral("3.1"));
    // Cancelling still keeps the typed date in BetFileDate, though nothing is written.
    Save(QString());
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_EQ(w->Sparadfil->caption(), "");
    EXPECT_EQ(Sys().BetFileDate, "3.1");
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(BetFileWindowTest, ActivationTakesGameDateAndTrackFromTheStartLists) {
    SystemData& d = Sys();
    TwoCoupons();
    w->Show();
    d.RaceDateDayMonth = "27.12";

    // The game code is matched in small letters too: gs75 gives GameKind 3 with first leg 4, v75
    // gives 2 with first leg 5.
    d.GameCode = "gs75";
    w->FormActivate();
    EXPECT_EQ(d.GameKind, 3);
    EXPECT_EQ(w->Label6->caption(), "GS75-1");
    EXPECT_EQ(w->Editforstaavdelning->text(), "4");
    EXPECT_EQ(w->Edit1->text(), "27.12");
    EXPECT_EQ(d.BetFileDate, "27.12");

    d.GameCode = "v75";
    w->FormActivate();
    EXPECT_EQ(d.GameKind, 2);
    EXPECT_EQ(w->Label6->caption(), "V75-1");
    EXPECT_EQ(w->Editforstaavdelning->text(), "5");

    // A typed first leg doesn't survive activation: with no game code the Finnish game's kind 1
    // sets its own leg 5.
    w->Editforstaavdelning->setText(QStringLiteral("3"));
    d.GameCode.clear();
    d.TrackName = "Mikkeli (12)";
    w->FormActivate();
    EXPECT_EQ(d.GameKind, 1);
    EXPECT_EQ(w->Label6->caption(), "T76-1");
    EXPECT_EQ(w->Editforstaavdelning->text(), "5");  // the Finnish game's own, not V75's
    EXPECT_TRUE(w->TrackRadio(QStringLiteral("Mikkeli"))->isChecked());
    EXPECT_EQ(w->Edit3->text(), "M");
    EXPECT_EQ(d.TotoTrackNumber, 12);

    d.TrackName = "Forssa (7)";  // the name counts before the number
    w->FormActivate();
    EXPECT_TRUE(w->TrackRadio(QStringLiteral("Forssa"))->isChecked());
    EXPECT_EQ(w->Edit3->text(), "F");
    w->Edit3->setText(QStringLiteral("OMA"));
    w->FormActivate();  // Forssa already selected: the code stays
    EXPECT_EQ(w->Edit3->text(), "OMA");

    // Without a track name the start lists' track counts, in any case.
    d.TrackName.clear();
    // The start-list track is matched whatever its letter case, both spellings selecting Solvalla
    // with code SV.
    d.StartListTrack = "solvalla";
    w->FormActivate();
    EXPECT_TRUE(w->TrackRadio(QStringLiteral("Solvalla"))->isChecked());
    EXPECT_EQ(w->Edit3->text(), "SV");
    d.StartListTrack = "Solvalla";
    w->FormActivate();
    EXPECT_TRUE(w->TrackRadio(QStringLiteral("Solvalla"))->isChecked());
    EXPECT_EQ(w->Edit3->text(), "SV");

    // With no start-list date the field is emptied, and saving asks for a date.
    d.RaceDateDayMonth.clear();
    w->FormActivate();
    EXPECT_EQ(w->Edit1->text(), "");
    w->Button1->click();
    EXPECT_EQ(Dialogs().messages, QStringList{"Anna T75/V75/GS75 päivämäärä."});
}

TEST_F(BetFileWindowTest, EveryTrackRadioWritesItsCode) {
    w->Show();
    const struct {
        const char* caption;
        const char* code;
    } cases[] = {{"Vermo", "H"}, {"Lappeenranta", "LA"}, {"Rovaniemi", "RO"}, {"Åby", "ABY"},
                 {"Östersund", "OSS"}, {"Forssa", "F"}};
    for (const auto& c : cases) {
        QRadioButton* radio = w->TrackRadio(QString::fromUtf8(c.caption));
        ASSERT_NE(radio, nullptr) << c.caption;
        radio->click();
        EXPECT_EQ(w->Edit3->text(), c.code) << c.caption;
    }
    // Only radios whose object name starts with "cb" are counted as tracks; the window has 40 of
    // them.
    int tracks = 0;
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->objectName().startsWith("cb")) ++tracks;
    EXPECT_EQ(tracks, 40);
}

}  // namespace
}  // namespace trabol
