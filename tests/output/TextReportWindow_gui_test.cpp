#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/TTextfil.h"
#include "output/TtxtInfo.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

class TextWindowTest : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // A system of 43 coupons of one horse in every leg.
    static void System43() {
        SystemData& d = Sys();
        d.SystemExists = 1;
        d.CouponCount = 43;
        d.RowCount = 43;
        for (int c = 1; c <= 43; ++c)
            for (int leg = 1; leg <= 7; ++leg) d.RowTable[leg][c] = 1 << (c % 16);
    }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }

    TTextfil* w = Forms().Textfil;
    QTemporaryDir dir;
};

TEST_F(TextWindowTest, ActivationWithoutAndWithASystem) {
    Find<QPushButton>(Forms().V75x, "Button11")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->MemoLines(), QStringList{QString::fromUtf8("Ei ole järjestelmää.")});
    EXPECT_EQ(w->EditKnr->text(), "0");
    EXPECT_EQ(w->EditKnr2->text(), "0");
    EXPECT_EQ(w->Label4->text(), "(yht. 0 kuponkia)");
    // Typed bounds are refused without a system; "Näytä" does nothing.
    w->EditKnr2->setText("5");
    EXPECT_EQ(w->EditKnr2->text(), "0");
    w->Button1->click();
    EXPECT_EQ(w->MemoLines().size(), 1);

    System43();
    w->FormActivate();
    EXPECT_EQ(w->MemoLines(), QStringList{QString::fromUtf8("Klikkaa \"Näytä\".")});
    EXPECT_EQ(w->EditKnr->text(), "1");
    EXPECT_EQ(w->EditKnr2->text(), "43");
    EXPECT_EQ(w->Label4->text(), "(yht. 43 kuponkia)");

    // Five digits are shown but cannot be typed.
    Sys().CouponCount = 12345;
    w->FormActivate();
    EXPECT_EQ(w->EditKnr2->text(), "12345");
    w->EditKnr->selectAll();
    QTest::keyClicks(w->EditKnr, "12345");
    EXPECT_EQ(w->EditKnr->text(), "1234");
    EXPECT_EQ(w->CouponRangeFirst, 1234);
}

TEST_F(TextWindowTest, TypedRangeAndCouponsOnlyReport) {
    System43();
    w->Show();
    w->EditKnr->setText("44");
    EXPECT_EQ(w->EditKnr->text(), "1");
    w->EditKnr->setText("41");
    w->EditKnr2->setText("x");
    EXPECT_EQ(w->EditKnr2->text(), "43");
    EXPECT_EQ(w->CouponRangeFirst, 41);
    w->Endastkuponger->setChecked(true);
    Forms().V75x->LabelPris->setText(QString::fromUtf8(" 4,30 €"));
    w->Button1->click();
    const QStringList lines = w->MemoLines();
    ASSERT_EQ(lines.size(), 6 + 3 * 10);
    EXPECT_EQ(lines[3], QString::fromUtf8("Hinta  4,30 €"));
    EXPECT_EQ(lines[7], "Kup. 41");
    EXPECT_EQ(lines.last(), "1x1x1x1x1x1x1 = 1 rivi");
}

TEST_F(TextWindowTest, SaveOpenAndCopy) {
    System43();
    w->Show();
    w->Button1->click();
    const QStringList report = w->MemoLines();
    Dialogs().fileNames << QString::fromStdString(Path("report.doc"));
    w->Spara->click();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(Path("report.txt"), lines, SIZE_MAX));
    ASSERT_EQ(int(lines.size()), report.size());
    EXPECT_EQ(QString::fromStdString(lines[8]), report[8]);

    // Overwriting asks; No leaves the file.
    w->SetMemoLines({"other"});
    Dialogs().fileNames << QString::fromStdString(Path("report"));
    Dialogs().answers << false;
    w->Spara->click();
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_EQ(Dialogs().messages[0], QString::fromUtf8("Kirjoitetaanko järjestelmän report.txt päälle?"));
    ASSERT_TRUE(ReadTextLines(Path("report.txt"), lines, SIZE_MAX));
    EXPECT_EQ(int(lines.size()), report.size());

    // Opening notes.log opens notes.txt, or tells that it does not exist.
    Dialogs().fileNames << QString::fromStdString(Path("notes.log"));
    w->Button2->click();
    EXPECT_EQ(Dialogs().messages.last(), QString::fromStdString("Tiedostoa " + Path("notes.txt") + " ei ole olemassa."));
    EXPECT_EQ(w->MemoLines(), QStringList{"other"});
    Dialogs().fileNames << QString::fromStdString(Path("report.log"));
    w->Button2->click();
    EXPECT_EQ(w->MemoLines(), report);

    w->Button4->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report.join('\n'));
}

TEST_F(TextWindowTest, HelpWindowText) {
    bool shown = false;
    Form::SetModalHook([&](Form* f) {
        if (auto* help = qobject_cast<TtxtInfo*>(f)) {
            shown = true;
            const QStringList lines = help->Memo1->toPlainText().split('\n');
            EXPECT_EQ(lines.size(), 13);
            EXPECT_EQ(lines[4], "");
            EXPECT_EQ(lines[12], QString::fromUtf8("tiedostoja."));
            EXPECT_EQ(help->windowTitle(), QString::fromUtf8("Tietoja tekstitiedostosta"));
            help->Button1->click();
        }
    });
    w->Show();
    w->Button7->click();
    EXPECT_TRUE(shown);
}

}  // namespace

// "Avaa" of a file no report comes near shows its beginning with the notes'
// message, where reading it whole would freeze the program; a large report
// opens whole.
TEST_F(TextWindowTest, OpeningAHugeFileShowsItsBeginning) {
    const struct {
        const char* what;
        std::string bytes;
        QString firstLine;
        int lines;
        bool cut;
    } cases[] = {
        {"ten megabytes on one line", std::string(10 << 20, 'x'), QString(64 * 1024, 'x'), 1, true},
        {"a long report", [] {
             std::string s;
             for (int i = 0; i < 200000; ++i) s += "L\xE4ht\xF6 1:   1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16   Var. 16, 15\r\n";
             return s;
         }(),
         QString::fromUtf8("Lähtö 1:   1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16   Var. 16, 15"), 200000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileBytes(Path("iso.txt"), c.bytes));
        Dialogs().clear();
        Dialogs().fileNames << QString::fromStdString(Path("iso.txt"));
        w->Button2->click();
        const QStringList shown = w->MemoLines();
        ASSERT_EQ(shown.size(), c.lines);
        EXPECT_EQ(shown.first(), c.firstLine);
        EXPECT_EQ(Dialogs().messages, c.cut ? QStringList{QString::fromStdString(
                                                  "Tiedosto " + Path("iso.txt") + " on liian suuri: vain alku näytetään.")}
                                            : QStringList{});
    }
}
