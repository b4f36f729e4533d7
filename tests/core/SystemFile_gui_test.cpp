/*
 * Tests that drive the save and load buttons of the main window end to end. They check the bytes
 * written to disk, the SystemData that a load leaves behind, and what the controls then show. Each
 * test runs in a temporary folder on a freshly started program, and restarts the program between a
 * save and a load, as a new run that opens an earlier file would. The file and yes/no dialogs do
 * not open; they take the names and answers queued in Dialogs(), which also records the messages
 * and questions shown. Desktop decimal separators and locales are switched in the program, as the
 * payout tests need.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <memory>

#include "conditions/AbcdDistributions.h"
#include "core/FormsUi.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "core/TV75x.h"
#include "core/SystemFileExample.h"
#include "file_size_limit.h"
#include "grading/TRetta2.h"
#include "gui_support.h"
#include "reduction/PayoutText.h"
#include "reduction/TChans.h"
#include "output/TFyllikup.h"
#include "startlists/TData.h"
#include "test_locale.h"
#include "views/TGrafik.h"

using namespace trabol;
using trabol::test::BuildComputedExample;
using trabol::test::Bytes;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

class SystemFileWindowTest : public test::FreshProgramTest {
protected:
    // The windows of a user of the decimal comma, as the texts below are.
    void SetUp() override {
        // Every path is built inside this folder, so a test cannot run without it.
        ASSERT_TRUE(dir.isValid());
        RestartProgram();
        // Kept so a later test can check that a load leaves the window title as it was at start.
        caption = main->windowTitle();
    }

    // The program as it starts again, to load what an earlier run saved.
    void RestartProgram(char separator = ',') {
        // The separator is the desktop's decimal separator at start; the payout tests start with
        // '.' as well as with ','.
        test::FreshProgram(separator);
        // Read again after each restart, so main points at the window of the program now running,
        // not at the one the member initializer saw.
        main = Forms().V75x;
    }

    // The computed example with an A/B/C/D condition, a horse-number
    // condition, reserves and a correct row, shown as the main window shows it.
    void ShowExample() {
        SystemData& d = Sys();
        BuildComputedExample(d);
        d.AbcdConditionCells[0][0][1] = 1;
        d.AbcdConditionCells[1][1][1] = 1;
        d.AbcdCountForbidden[1][1] = 1;
        d.AbcdCountUnreachable[0][1] = d.AbcdCountUnreachable[1][1] = 0;
        d.HorseCondUsedCount = 1;
        d.HorseCondInUse[3] = d.HorseCondActive[3] = 1;
        d.HorseConditionCells[2][2][3] = 1;
        d.HorseCountForbidden[1][3] = 1;
        d.ReserveMode = 3;
        d.CorrectRow = {0, 1, 2, 1, 1, 1, 1, 1};
        d.SystemName = "Lauantai";
        {
            // Checks the box without emitting its signals, so only the shown state changes and no
            // handler reacts to it.
            QSignalBlocker block(main->VlkstartnrJA);
            main->VlkstartnrJA->setChecked(true);
        }
        main->LabelRadantal->setText("3");
        main->LabelKup->setText("2");
        main->LabelPris->setText("0,15 €");
        main->Maxrader->setText("4");
        main->Antalkusar->setText("9");
        main->Lsnvlk->setText("1");
        Forms().Retta2->Utd7Edit->setText("1234,5");
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // The save dialog returns chosen, and each yes/no question takes the next of answers; an empty
    // chosen stands for a cancelled dialog.
    void Save(const QString& chosen, QList<bool> answers = {}) {
        Dialogs().fileNames = {chosen};
        Dialogs().answers = answers;
        Find<QPushButton>(main, "Button9")->click();
    }
    // Button8 opens the load dialog, which returns chosen.
    void Load(const QString& chosen) {
        Dialogs().fileNames = {chosen};
        Find<QPushButton>(main, "Button8")->click();
    }

    QTemporaryDir dir;
    TV75x* main = Forms().V75x;
    QString caption;
};

}  // namespace

TEST_F(SystemFileWindowTest, ASavedSystemLoadsIntoAFreshProgramAndSavesAgainTheSame) {
    // The save has to follow ShowExample, because the file takes both the tables and the texts of
    // the controls.
    ShowExample();
    Save(Path("lauantai"));
    const QByteArray saved = Bytes(Path("lauantai.Tr7"));
    // The empty system's 9840 lines, plus 14 coupon lines (two coupons over seven legs), plus the
    // blocks the conditions in use add, each ending in CRLF.
    ASSERT_EQ(saved.count("\r\n"), 9840 + 14 + 100 + 152);
    EXPECT_TRUE(saved.startsWith("Trabol 7\r\n"));
    EXPECT_TRUE(saved.endsWith("\r\nSist ZQ\r\n"));
    // The price goes to disk as "0,15" followed by the single byte 0x80, which EncodeLines writes
    // for "€".
    EXPECT_TRUE(saved.contains("\r\n0,15 \x80\r\n"));
    // A copy taken before the restart, because the restart replaces the program's data.
    const auto before = std::make_unique<SystemData>(Sys());

    RestartProgram();
    Load(Path("lauantai.Tr7"));
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();

    // The tables are the saved ones; what a load recomputes or hands on is
    // named here.
    const SystemData& d = Sys();
    SystemTables expected = *before;
    expected.LoadedCorrectRow = expected.ChanceRow = before->CorrectRow;
    expected.ActiveAbcdConditionCount = 1;
    expected.HorseCondActiveCount = 1;
    expected.ComputedResultCleared = 1;
    expected.ReserveLayoutLoaded = 1;
    expected.SavedNameCount = 0;
    expected.SystemSaved = 0;
    expected.ListSource = StartListSource::None;  // it holds no start lists
    expected.OwnOrderSeeded = 1;                   // the saved own order stands
    expected.ListNumber = d.ListNumber;            // a list of its own in the program
    // The board's measures, taken as the load shows the board as at start.
    expected.BoardPanelHeight = d.BoardPanelHeight;
    expected.BoardPanelGap = d.BoardPanelGap;
    // Only the SystemTables part is compared as a whole; RowTable and SingleRowCopy are checked
    // entry by entry below, for coupons 1-2 and rows 1-3 of the example.
    EXPECT_TRUE(static_cast<const SystemTables&>(d) == expected);
    // The load gives back the start-up upper limit, which stands for no upper bound.
    EXPECT_EQ(d.PayoutUpperLimit, 100000000);
    EXPECT_EQ(d.KeepSystemOnce, 0);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(d.RowTable[leg][k], before->RowTable[leg][k]) << leg << "," << k;
            EXPECT_EQ(d.SingleRowCopy[leg][k], before->SingleRowCopy[leg][k]) << leg << "," << k;
        }

    // Every control shows it.
    EXPECT_EQ(main->LabelRadantal->text(), "3");
    EXPECT_EQ(main->LabelKup->text(), "2");
    EXPECT_EQ(main->LabelPris->text(), "0,15 €");
    EXPECT_EQ(main->Maxrader->text(), "4");
    EXPECT_EQ(main->Antalkusar->text(), "9");
    EXPECT_EQ(main->Lsnvlk->text(), "1");
    EXPECT_EQ(main->Lvchvlk->text(), "0");
    EXPECT_EQ(main->LabelRes->text(), "F");
    EXPECT_EQ(main->Labelantalvlk->text(), "Ehdot, 1 kpl");
    EXPECT_EQ(main->Namn->text(), "Lauantai");
    // Loading a system does not change the window title.
    EXPECT_EQ(main->windowTitle(), caption);
    EXPECT_TRUE(main->VlkstartnrJA->isChecked());
    EXPECT_FALSE(main->CBUtdelning->isChecked());
    EXPECT_TRUE(main->StakeBoxes[0]->isChecked());
    EXPECT_TRUE(Forms().Fyllikup->StakeBoxes[0]->isChecked());
    EXPECT_EQ(Forms().Retta2->Utd7Edit->text(), "1234,5");
    EXPECT_EQ(main->MarkCell[2][2][2]->text(), "2");
    EXPECT_EQ(main->MarkCell[2][2][2]->color(), clYellow);
    EXPECT_EQ(main->MarkCell[5][1][1]->color(), clFuchsia);
    EXPECT_EQ(main->MarkCell[2][1][2]->text(), "");
    EXPECT_EQ(main->MarkCell[2][1][2]->color(), clWhite);
    EXPECT_EQ(main->WinCell[2][2]->color(), clRed);     // two B winners forbidden
    EXPECT_EQ(main->WinCell[2][1]->color(), clLime);
    EXPECT_EQ(main->WinCell[2][3]->fontColor(), clSilver);  // B holds two legs only
    EXPECT_EQ(main->GroupCell[1][1][1]->color(), clFuchsia);
    EXPECT_EQ(main->CountCell[1][1]->color(), clRed);
    EXPECT_EQ(main->CountCell[1][0]->color(), clLime);
    EXPECT_EQ(main->CountCell[1][2]->fontColor(), clSilver);

    // A second save of the loaded system must reproduce the first file byte for byte, which shows
    // that nothing was lost or recomputed differently.
    Save(Path("toinen"));
    EXPECT_TRUE(Bytes(Path("toinen.Tr7")) == saved);
}

// The file holds the price with a comma, as it always did, and the payouts
// as they were typed; a desktop of the other separator shows the payouts
// with its own and the price with its comma.
TEST_F(SystemFileWindowTest, PayoutsShowTheSeparatorOfTheDesktopThatOpensAndThePriceItsComma) {
    // Each pair saves on a desktop with one separator and loads on a desktop with the other.
    for (auto [written, read] : {std::pair{'.', ','}, std::pair{',', '.'}}) {
        RestartProgram(written);
        Sys().RowCount = 3;
        // The first click turns the stake off and the second turns it on again at 0,05 per row, so
        // 3 rows cost 0,15.
        main->StakeBoxes[0]->click();   // off: "Valitse panos."
        main->StakeBoxes[0]->click();   // 0,05 per row
        // The payout is typed in the format of the writing desktop.
        Forms().Retta2->Utd7Edit->setText(QString::fromStdString(FormatPayoutText(1234.5)));
        const QString name = Path(written == '.' ? QStringLiteral("piste") : QStringLiteral("pilkku"));
        Save(name);
        // Whatever the desktop, the price is written with a comma.
        EXPECT_TRUE(Bytes(name + ".Tr7").contains("\r\n0,15 \x80\r\n")) << written;

        RestartProgram(read);
        Dialogs().clear();
        Load(name + ".Tr7");
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        const QString sep = QString(QLatin1Char(read));
        EXPECT_EQ(main->LabelPris->text(), QString::fromUtf8("0,15 €")) << written;
        // The payout is shown padded to the field width, with two decimals and the reader's
        // separator: 1234.5 becomes "   1234" + sep + "50".
        EXPECT_EQ(Forms().Retta2->Utd7Edit->text(), "   1234" + sep + "50") << written;
        // The load fills the payout field of the chance window as well as the one of the grading
        // window.
        EXPECT_EQ(Forms().Chans->Utd7Edit->text(), "   1234" + sep + "50") << written;
    }
}

TEST_F(SystemFileWindowTest, AFileThatCannotBeUsedChangesNothing) {
    ShowExample();
    const auto before = std::make_unique<SystemData>(Sys());
    const QString fixtures = QStringLiteral(TRABOL_FIXTURES);
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {fixtures + "/system_wrong_header.Tr7", "Tiedostoa ei voi avata."},
        {fixtures + "/system_truncated.Tr7", "Tiedosto loppuu kesken: rivi 33 puuttuu. Järjestelmää ei ladattu."},
        {fixtures + "/system_not_a_number.Tr7", "Tiedoston rivillä 11 ei ole luku. Järjestelmää ei ladattu."},
        {fixtures + "/system_leg_over_16_marks.Tr7",
         "Tiedoston rivin 47 arvo on sallittujen rajojen ulkopuolella. Järjestelmää ei ladattu."},
        {Path("puuttuu"), "Tiedostoa " + Path("puuttuu.Tr7") + " ei ole olemassa."},
    };
    // Each damaged or missing file shows exactly one message and leaves the data and controls of
    // the example untouched.
    for (const auto& c : cases) {
        Dialogs().clear();
        Load(c.file);
        EXPECT_EQ(Dialogs().messages, QStringList{c.message}) << c.file.toStdString();
        EXPECT_TRUE(Sys() == *before) << c.file.toStdString();
        EXPECT_EQ(main->LabelKup->text(), "2");
        EXPECT_EQ(main->LabelPris->text(), "0,15 €");
        EXPECT_TRUE(main->VlkstartnrJA->isChecked());
    }
    // A cancelled dialog does nothing at all.
    Dialogs().clear();
    // An empty name is a cancelled dialog: no message and no change.
    Load(QString());
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_TRUE(Sys() == *before);
}

TEST_F(SystemFileWindowTest, SavingForcesTheExtensionAndOverwritesOnlyAfterYes) {
    // Neither name exists yet, so no overwrite question is asked; "x.txt" loses its extension and
    // is saved as x.Tr7.
    Save(Path("abc"));
    Save(Path("x.txt"));
    EXPECT_TRUE(QFile::exists(Path("abc.Tr7")));
    EXPECT_TRUE(QFile::exists(Path("x.Tr7")));
    EXPECT_FALSE(QFile::exists(Path("x.txt")));
    EXPECT_EQ(Dialogs().questions, 0);
    EXPECT_EQ(Sys().SystemSaved, 1);
    // The two labels list the saved names in order, the older one first.
    EXPECT_EQ(main->senastsparade1->text(), "abc.Tr7");
    EXPECT_EQ(main->senastsparade2->text(), "x.Tr7");

    const QByteArray first = Bytes(Path("abc.Tr7"));
    Sys().GameKind = 2;
    // abc.Tr7 exists, so the question is asked; the answer no leaves the file and the labels as
    // they were.
    Save(Path("abc.Tr7"), {false});
    EXPECT_EQ(Dialogs().messages.last(), "Kirjoitetaanko järjestelmän abc.Tr7 päälle?");
    EXPECT_TRUE(Bytes(Path("abc.Tr7")) == first);
    EXPECT_EQ(main->senastsparade1->text(), "abc.Tr7");
    EXPECT_EQ(main->senastsparade2->text(), "x.Tr7");

    // "abc.txt" is forced to abc.Tr7, which exists, so a second question is asked; yes overwrites
    // the file with the changed GameKind.
    Save(Path("abc.txt"), {true});
    EXPECT_EQ(Dialogs().questions, 2);
    EXPECT_FALSE(Bytes(Path("abc.Tr7")) == first);
    // The third save moves the second name up.
    EXPECT_EQ(main->senastsparade1->text(), "x.Tr7");
    EXPECT_EQ(main->senastsparade2->text(), "abc.Tr7");

    // Cancelled: nothing written, nothing shown.
    Dialogs().clear();
    // A cancelled save writes no file, so the folder still holds only abc.Tr7 and x.Tr7.
    Save(QString());
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(SystemFileWindowTest, LongPathsAndTheOpenUpperLimitSurviveALoad) {
    QString folder = dir.path();
    // Four folders of 60 characters each push the path past 200 characters and add a non-ASCII
    // file name.
    for (int i = 0; i < 4; ++i) folder += "/" + QString(60, QChar('a' + i));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/järjestelmä.Tr7";
    ASSERT_GT(path.size(), 200);
    Sys().PayoutLowerLimit = 5000;
    Save(path);
    RestartProgram();
    // A value different from the saved one, so the check below shows that the load sets the upper
    // limit from the file.
    Sys().PayoutUpperLimit = 20000;
    Load(path);
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    EXPECT_EQ(Sys().PayoutLowerLimit, 5000);
    EXPECT_EQ(Sys().PayoutUpperLimit, 100000000);
}

// A disk that fills during a save over an earlier system: the earlier file
// stays byte for byte, the failure is reported and the labels keep the last
// name that was saved.
TEST_F(SystemFileWindowTest, AFailedSaveKeepsTheEarlierFile) {
    ShowExample();
    Save(Path("lauantai.Tr7"));
    const QByteArray earlier = Bytes(Path("lauantai.Tr7"));
    // Larger than the cap below, so the second save cannot finish.
    ASSERT_GT(earlier.size(), 8192);
    Sys().SystemName = "Sunnuntai";
    Dialogs().clear();
    {
        // Limits the size of files written inside this block to 8192 bytes; the limit ends with
        // the block.
        test::FileSizeLimit fullDisk(8192);
        Save(Path("lauantai.Tr7"), {true});
    }
    EXPECT_EQ(Dialogs().messages.last(), "Tiedostoa " + Path("lauantai.Tr7") + " ei voi tallentaa.");
    EXPECT_TRUE(Bytes(Path("lauantai.Tr7")) == earlier);
    // With Hidden listed too: the failed save leaves no temporary file next to the earlier one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lauantai.Tr7"});
    EXPECT_EQ(main->senastsparade1->text(), "lauantai.Tr7");
    // The failed save adds no name to the labels.
    EXPECT_TRUE(main->senastsparade2->text().isEmpty());
}

// A graded system with payouts in cents, saved on a Finnish, a Swedish or an
// English desktop, opens on each of them as it was saved.
TEST_F(SystemFileWindowTest, ASystemWithPayoutsInCentsOpensOnEveryDesktop) {
    // Every desktop saves a file and every desktop opens each of them, so both the separator and
    // the locale vary between writer and reader.
    for (const test::Desktop& writer : test::kDesktops) {
        RestartProgram();
        ShowExample();
        Sys().RowPayout[7] = 1234.56;
        Sys().RowPayout[6] = 12.5;
        Sys().RowPayout[5] = 0.35;
        // One file per writing locale, named by the part of the locale before the first dot.
        const QString name = Path(QStringLiteral("maksut-") + QString::fromLatin1(writer.locale).section(QLatin1Char('.'), 0, 0));
        {
            // The writer's locale holds only for the save; the block ends it before the readers
            // run.
            test::CLocale locale(writer.locale);
            ASSERT_TRUE(locale.took()) << writer.locale;
            SetDecimalSeparator(writer.separator);
            Save(name);
        }
        for (const test::Desktop& reader : test::kDesktops) {
            RestartProgram();
            test::CLocale locale(reader.locale);
            ASSERT_TRUE(locale.took()) << reader.locale;
            SetDecimalSeparator(reader.separator);
            Load(name + QStringLiteral(".Tr7"));
            EXPECT_TRUE(Dialogs().messages.isEmpty())
                << writer.locale << " to " << reader.locale << ": " << Dialogs().messages.join("|").toStdString();
            // Exact equality: a payout in cents must not drift through the text form on any pair
            // of desktops.
            EXPECT_EQ(Sys().RowPayout[7], 1234.56) << writer.locale << " to " << reader.locale;
            EXPECT_EQ(Sys().RowPayout[6], 12.5) << writer.locale << " to " << reader.locale;
            EXPECT_EQ(Sys().RowPayout[5], 0.35) << writer.locale << " to " << reader.locale;
        }
    }
}
