#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/FileEncoding.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/SystemTextReport.h"
#include "output/TTextfil.h"
#include "output/TtxtInfo.h"
#include "platform/LinesClipboard.h"
#include "rewrite_in_place.h"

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
    // Lets the event loop fill in the rest of what the memo shows.
    void WaitForLoading() {
        for (long i = 0; w->Loading() && i < 1000000; ++i) QCoreApplication::processEvents();
        ASSERT_FALSE(w->Loading());
    }
    void Open(const std::string& path) {
        Dialogs().fileNames << QString::fromStdString(path);
        w->Button2->click();
    }
    // A report-like file of `lines` lines, several pieces of reading long.
    std::vector<std::string> WriteLongFile(const char* name, int lines) {
        std::vector<std::string> text;
        for (int i = 0; i < lines; ++i)
            text.push_back("Lähtö " + std::to_string(i) + ":  1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16   Var. 16, 15 €");
        EXPECT_TRUE(WriteTextLines(Path(name), text));
        return text;
    }
    static QStringList Q(const std::vector<std::string>& lines) {
        QStringList out;
        for (const std::string& line : lines) out << QString::fromStdString(line);
        return out;
    }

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

// The report "Näytä" writes of coupons 1..last, built at once.
std::vector<std::string> WholeReport(int last) {
    TextReportOptions options;
    options.first = 1;
    options.last = last;
    options.priceCaption = Forms().V75x->LabelPris->text().toStdString();
    options.fullSizeCaption = Forms().V75x->Maxrader->text().toStdString();
    std::vector<std::string> report;
    EXPECT_TRUE(BuildTextReport(Sys(), options, report));
    return report;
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
        WaitForLoading();
        const QStringList shown = w->MemoLines();
        ASSERT_EQ(shown.size(), c.lines);
        EXPECT_EQ(shown.first(), c.firstLine);
        EXPECT_EQ(Dialogs().messages, c.cut ? QStringList{QString::fromStdString(
                                                  "Tiedosto " + Path("iso.txt") + " on liian suuri: vain alku näytetään.")}
                                            : QStringList{});
    }
}

// A file of many pieces: "Avaa" shows its first screen at once under the busy
// cursor, the memo answers keys while the rest comes, and in the end it holds
// every line; a second "Avaa" meanwhile replaces the first file cleanly, and
// closing the window stops the loading.
TEST_F(TextWindowTest, ALargeFileShowsAtOnceAndFillsInWhileTheWindowAnswers) {
    const std::vector<std::string> text = WriteLongFile("iso.txt", 60000);  // about 4.5 MB
    w->Show();
    Open(Path("iso.txt"));
    ASSERT_TRUE(w->Loading());
    EXPECT_EQ(w->cursor().shape(), Qt::BusyCursor);
    const std::size_t first = w->MemoTextfil->Store().Count();
    EXPECT_GT(first, 100u);
    EXPECT_LT(first, text.size());
    EXPECT_EQ(w->MemoLines().first(), QString::fromStdString(text[0]));
    // Shift+Down selects the first line while the rest is still coming.
    QTest::keyClick(w->MemoTextfil, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w->MemoTextfil, Qt::Key_Down, Qt::ShiftModifier);
    w->Button5->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(text[0]) + "\n");
    WaitForLoading();
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w->MemoLines(), Q(text));
    EXPECT_TRUE(Dialogs().messages.isEmpty());

    ASSERT_TRUE(WriteTextLines(Path("pieni.txt"), {"pieni", "tiedosto"}));
    Open(Path("iso.txt"));
    ASSERT_TRUE(w->Loading());
    Open(Path("pieni.txt"));
    WaitForLoading();
    EXPECT_EQ(w->MemoLines(), (QStringList{"pieni", "tiedosto"}));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

    // "Paluu" stops the loading with the window.
    Open(Path("iso.txt"));
    ASSERT_TRUE(w->Loading());
    w->Button3->click();
    EXPECT_FALSE(w->Loading());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

// "Kopio kaikki txt" while a large file still comes waits for nothing: the
// window goes on filling in, and once all is in the clipboard holds all of
// it, the text a read-only text area's Select All and Copy gives; what was
// copied stays when the memo changes.
TEST_F(TextWindowTest, CopyAllTakesTheWholeTextWithoutWaiting) {
    const std::vector<std::string> text = WriteLongFile("iso.txt", 60000);
    w->Show();
    QGuiApplication::clipboard()->setText("ennen");
    Open(Path("iso.txt"));
    ASSERT_TRUE(w->Loading());
    w->Button4->click();
    EXPECT_TRUE(w->Loading());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ennen");
    WaitForLoading();
    const QString whole = Q(text).join('\n');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
    w->SetMemoLines({"toinen"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);

    for (const std::string bytes : {"a\r\n\r\nb\nc\r\r\n", "\r\n\r\n", "yksi", "\r\n"}) {
        SCOPED_TRACE(bytes);
        ASSERT_TRUE(WriteFileBytes(Path("rivit.txt"), bytes));
        QGuiApplication::clipboard()->setText("ennen");
        Open(Path("rivit.txt"));
        WaitForLoading();
        w->Button4->click();
        const QString copied = QGuiApplication::clipboard()->text();
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadTextLines(Path("rivit.txt"), lines, SIZE_MAX));
        QPlainTextEdit area;
        area.setReadOnly(true);
        area.setPlainText(Q(lines).join('\n'));
        QGuiApplication::clipboard()->setText("ennen");
        area.selectAll();
        area.copy();
        EXPECT_EQ(copied, QGuiApplication::clipboard()->text());
    }
}

// A report of many coupons is written into the memo a piece at a time and
// ends as the whole report; "Tallenna" meanwhile saves all of it; "Avaa"
// meanwhile stops it.
TEST_F(TextWindowTest, ALargeReportFillsInAndSavesWhole) {
    SystemData& d = Sys();
    d.SystemExists = 1;
    d.CouponCount = d.RowCount = 5000;
    for (int c = 1; c <= 5000; ++c)
        for (int leg = 1; leg <= 7; ++leg) d.RowTable[leg][c] = 1 << (c % 16) | 1 << ((c + leg) % 16);
    w->Show();
    w->Button1->click();
    ASSERT_TRUE(w->Loading());
    EXPECT_EQ(w->cursor().shape(), Qt::BusyCursor);
    const std::vector<std::string> report = WholeReport(5000);
    EXPECT_LT(w->MemoTextfil->Store().Count(), report.size());

    Dialogs().fileNames << QString::fromStdString(Path("raportti.txt"));
    w->Spara->click();
    EXPECT_FALSE(w->Loading());
    EXPECT_EQ(w->MemoLines(), Q(report));
    std::vector<std::string> saved;
    ASSERT_TRUE(ReadTextLines(Path("raportti.txt"), saved, SIZE_MAX));
    EXPECT_EQ(saved, report);

    ASSERT_TRUE(WriteTextLines(Path("pieni.txt"), {"pieni"}));
    w->Button1->click();
    ASSERT_TRUE(w->Loading());
    Open(Path("pieni.txt"));
    WaitForLoading();
    EXPECT_EQ(w->MemoLines(), QStringList{"pieni"});
}

// A report still filling in while the user computes anew or changes the
// reserves stays the report of the system it was asked for.
TEST_F(TextWindowTest, AReportFillingInKeepsTheSystemItWasAskedFor) {
    SystemData& d = Sys();
    d.SystemExists = 1;
    d.CouponCount = d.RowCount = 5000;
    for (int c = 1; c <= 5000; ++c)
        for (int leg = 1; leg <= 7; ++leg) d.RowTable[leg][c] = 1 << (c % 16);
    w->Show();
    w->Button1->click();
    ASSERT_TRUE(w->Loading());
    const std::vector<std::string> report = WholeReport(5000);

    d.CouponCount = d.RowCount = 3000;
    for (int c = 1; c <= 5000; ++c)
        for (int leg = 1; leg <= 7; ++leg) d.RowTable[leg][c] = 3 << (c % 15);
    d.ReserveMode = 3;
    for (int leg = 1; leg <= 7; ++leg) d.FixedReserves[leg][1] = 16;
    WaitForLoading();
    EXPECT_EQ(w->MemoLines(), Q(report));
}

// The memo without a text document: selection with Shift and the movement
// keys and with the mouse, copying it, and the font.
TEST_F(TextWindowTest, TheMemoSelectsCopiesAndTakesTheFont) {
    w->Show();
    w->SetMemoLines({"abc", QString::fromUtf8("dä€g"), "hi"});
    LineView* memo = w->MemoTextfil;
    const auto copied = [&] {
        QGuiApplication::clipboard()->clear();
        w->Button5->click();
        return QGuiApplication::clipboard()->text();
    };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString selected;
    } steps[] = {
        {Qt::Key_Right, Qt::ShiftModifier, "a"},
        {Qt::Key_Right, Qt::ShiftModifier, "ab"},
        {Qt::Key_Down, Qt::ShiftModifier, QString::fromUtf8("abc\ndä")},
        {Qt::Key_End, Qt::ShiftModifier, QString::fromUtf8("abc\ndä€g")},
        {Qt::Key_Right, Qt::ShiftModifier, QString::fromUtf8("abc\ndä€g\n")},
        {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, QString::fromUtf8("abc\ndä€g\nhi")},
        {Qt::Key_Left, Qt::NoModifier, ""},
        {Qt::Key_Home, Qt::ShiftModifier, "h"},
        {Qt::Key_PageUp, Qt::ShiftModifier, QString::fromUtf8("abc\ndä€g\nh")},
    };
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    for (const auto& step : steps) {
        QTest::keyClick(memo, step.key, step.modifiers);
        EXPECT_EQ(copied(), step.selected) << step.key;
    }
    // A press and a Shift+press: from the start of the second line to the
    // middle of the third.
    const int lineHeight = QFontMetrics(memo->font()).lineSpacing();
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(1, lineHeight + lineHeight / 2));
    const int x = 4 + QFontMetrics(memo->font()).horizontalAdvance(QStringLiteral("h")) + 1;
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(x, 2 * lineHeight + lineHeight / 2));
    EXPECT_EQ(copied(), QString::fromUtf8("dä€g\nh"));
    w->Button4->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("abc\ndä€g\nhi"));
    EXPECT_EQ(memo->font().family(), ToQFont(w->FontDialogFil.font).family());
}

// "Kopio kaikki txt" while a file still comes copies all of it or nothing:
// whatever stops the loading before the end leaves the clipboard as it was
// and says so; a loading that reaches the end (a save finishes it) makes the
// copy, of a file read only in part what is shown.
TEST_F(TextWindowTest, CopyAllIsOfTheWholeTextOrNotMade) {
    const std::vector<std::string> text = WriteLongFile("iso.txt", 60000);
    ASSERT_TRUE(WriteTextLines(Path("pieni.txt"), {"pieni"}));
    System43();
    const QString notMade = QString::fromUtf8("Kopiota ei tehty: tekstin lukeminen keskeytyi.");
    const struct {
        const char* what;
        std::function<void()> stop;
    } stops[] = {
        {"Paluu", [&] { w->Button3->click(); }},
        {"closing the window", [&] { w->close(); }},
        {"Avaa of another file", [&] { Open(Path("pieni.txt")); }},
        {"Näytä", [&] { w->Button1->click(); }},
        {"the window activated again", [&] { w->FormActivate(); }},
    };
    // "Kopio kaikki txt" clicked while iso.txt comes.
    const auto copyWhileLoading = [&] {
        w->Show();
        Dialogs().clear();
        QGuiApplication::clipboard()->setText("ennen");
        Open(Path("iso.txt"));
        ASSERT_TRUE(w->Loading());
        w->Button4->click();
    };
    for (const auto& s : stops) {
        SCOPED_TRACE(s.what);
        copyWhileLoading();
        s.stop();
        WaitForLoading();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "ennen");
        EXPECT_EQ(Dialogs().messages, QStringList{notMade});
    }

    // "Tallenna" reads the rest before it saves, and the copy is made.
    copyWhileLoading();
    Dialogs().fileNames << QString::fromStdString(Path("kopio.txt"));
    w->Spara->click();
    EXPECT_FALSE(w->Loading());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Q(text).join('\n'));
    EXPECT_TRUE(Dialogs().messages.isEmpty());

    // A file cut by a line too long: the beginning shown is copied, and the
    // message says that only the beginning is shown.
    std::vector<std::string> cut = text;
    cut.push_back(std::string(70000, 'x'));
    cut.push_back("loppu");
    ASSERT_TRUE(WriteTextLines(Path("pitka.txt"), cut));
    Dialogs().clear();
    Open(Path("pitka.txt"));
    ASSERT_TRUE(w->Loading());
    w->Button4->click();
    WaitForLoading();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w->MemoLines().join('\n'));
    EXPECT_EQ(w->MemoLines().last(), QString(64 * 1024, 'x'));
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromStdString(FileTooLargeMessage(Path("pitka.txt")))});
}

// A file that changes, or cannot be read on, while "Avaa" reads it and a
// "Kopio kaikki txt" waits: the message says what is shown, the copy is not
// made, and "Tallenna" over the file asks first, saying what is so.  A write
// in place that puts the modification time back is a change too; a new file
// renamed over its name is no change of the file read.
TEST_F(TextWindowTest, AFileThatChangesOrFailsWhileReadIsNotCopied) {
    const std::vector<std::string> text = WriteLongFile("iso.txt", 60000);
    std::string plain, marked;
    ASSERT_TRUE(ReadFileBytes(Path("iso.txt"), plain));
    marked = "\xEF\xBB\xBF" + Cp1252ToUtf8(plain);
    const std::string path = Path("iso.txt");
    const QString changed = QString::fromStdString("Tiedosto " + path + " muuttui kesken lukemisen: vain luettu osa näytetään.");
    const QString notMade = QString::fromUtf8("Kopiota ei tehty: tekstin lukeminen keskeytyi.");
    // What "Tallenna" over it asks: of a file that changed, that what it
    // holds now is replaced; of one read only in part, that its end is lost.
    const QString replaced = QString::fromStdString("Tiedosto " + path +
                                                    " muuttui kesken lukemisen. Tallennetaanko teksti sen päälle? "
                                                    "Tiedoston nykyinen sisältö korvautuu.");
    const QString endLost = QString::fromStdString("Tiedostosta " + path +
                                                   " on avattu vain alku. Tallennetaanko teksti sen päälle? "
                                                   "Tiedoston loppu häviää.");
    // The descriptor the window reads through made one of a folder, which
    // cannot be read.
    const auto failReads = [&] {
        const int folder = ::open(dir.path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(folder, 0);
        int reader = -1;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(fd.path(), error) == std::filesystem::path(path))
                reader = std::stoi(fd.path().filename().string());
        }
        ASSERT_GE(reader, 0);
        ASSERT_EQ(::dup2(folder, reader), reader);
        ::close(folder);
    };
    const struct {
        const char* what;
        const std::string& bytes;
        std::function<void()> change;
        QStringList messages;
        QString question;
    } cases[] = {
        {"cut short", plain, [&] { std::filesystem::resize_file(path, 1 << 20); }, {changed, notMade}, replaced},
        {"emptied and written again", plain,
         [&] {
             std::filesystem::resize_file(path, 0);
             std::FILE* f = std::fopen(path.c_str(), "ab");
             std::fputs("uusi\r\nrivi\r\n", f);
             std::fclose(f);
         },
         {changed, notMade},
         replaced},
        {"written over in place, its times put back", plain, [&] { test::WriteOverKeepingTimes(path); },
         {changed, notMade}, replaced},
        {"cut while its mark is judged", marked, [&] { std::filesystem::resize_file(path, 1000); },
         {QString::fromStdString("Tiedosto " + path + " muuttui kesken lukemisen: tekstiä ei näytetä."), notMade},
         replaced},
        {"a read that fails", plain, failReads,
         {QString::fromStdString("Tiedostoa " + path + " ei voi lukea loppuun: vain alku näytetään."), notMade},
         endLost},
        {"a new file renamed over it", plain,
         [&] {
             ASSERT_TRUE(WriteTextLines(Path("uusi.txt"), {"uusi"}));
             std::filesystem::rename(Path("uusi.txt"), path);
         },
         {},
         {}},
    };
    w->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        Dialogs().clear();
        QGuiApplication::clipboard()->setText("ennen");
        Open(path);
        ASSERT_TRUE(w->Loading());
        w->Button4->click();
        c.change();
        WaitForLoading();
        EXPECT_EQ(Dialogs().messages, c.messages);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "ennen");
            Dialogs().clear();
            Dialogs().fileNames << QString::fromStdString(path);
            Dialogs().answers << false;
            w->Spara->click();
            EXPECT_EQ(Dialogs().messages.join(u'|').toStdString(), c.question.toStdString());
        } else {
            EXPECT_EQ(w->MemoLines(), Q(text));
            EXPECT_EQ(QGuiApplication::clipboard()->text(), Q(text).join('\n'));
        }
    }
}

// "Tallenna" over a file that "Avaa" read only in part, by any name of it,
// asks whether its end may be lost; another name is saved as before, and the
// guard ends when the memo holds another text or the file what it shows.
TEST_F(TextWindowTest, SavingOverAFileReadInPartAsksFirst) {
    std::string bytes = "alku\r\n" + std::string(70000, 'x') + "\r\n" + "loppu\r\n";
    ASSERT_TRUE(WriteFileBytes(Path("pitka.txt"), bytes));
    ASSERT_EQ(::symlink(Path("pitka.txt").c_str(), Path("linkki.txt").c_str()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("ala"));
    w->Show();
    Open(Path("pitka.txt"));
    WaitForLoading();
    ASSERT_EQ(w->MemoLines().size(), 2);
    const auto loss = [&](const std::string& path) {
        return QString::fromStdString("Tiedostosta " + path +
                                      " on avattu vain alku. Tallennetaanko teksti sen päälle? Tiedoston loppu häviää.");
    };
    const auto save = [&](const std::string& path, bool answer) {
        Dialogs().clear();
        Dialogs().fileNames << QString::fromStdString(path);
        Dialogs().answers << answer;
        w->Spara->click();
        return Dialogs().messages;
    };
    std::string now;
    for (const std::string& name : {Path("pitka.txt"), Path("linkki.txt"), Path("ala") + "/../pitka.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(save(name, false), QStringList{loss(name)});
        ASSERT_TRUE(ReadFileBytes(Path("pitka.txt"), now));
        EXPECT_EQ(now, bytes);
    }
    EXPECT_EQ(save(Path("muu.txt"), true), QStringList{});
    ASSERT_TRUE(ReadFileBytes(Path("muu.txt"), now));
    EXPECT_EQ(now.size(), 6u + 64 * 1024 + 2);

    // Yes: the file holds what is shown, and is no longer read in part.
    EXPECT_EQ(save(Path("pitka.txt"), true), QStringList{loss(Path("pitka.txt"))});
    ASSERT_TRUE(ReadFileBytes(Path("pitka.txt"), now));
    EXPECT_EQ(now.size(), 6u + 64 * 1024 + 2);
    EXPECT_EQ(save(Path("pitka.txt"), false), QStringList{QString::fromUtf8("Kirjoitetaanko järjestelmän pitka.txt päälle?")});

    // Another text in the memo ends the guard.
    ASSERT_TRUE(WriteFileBytes(Path("pitka.txt"), bytes));
    Open(Path("pitka.txt"));
    WaitForLoading();
    w->SetMemoLines({"muuta"});
    EXPECT_EQ(save(Path("pitka.txt"), false), QStringList{QString::fromUtf8("Kirjoitetaanko järjestelmän pitka.txt päälle?")});

    // A file still being read whose long line lies megabytes on: the save
    // reads on to know.
    std::vector<std::string> lines = WriteLongFile("iso.txt", 60000);
    lines.push_back(std::string(70000, 'x'));
    ASSERT_TRUE(WriteTextLines(Path("iso.txt"), lines));
    Open(Path("iso.txt"));
    ASSERT_TRUE(w->Loading());
    EXPECT_EQ(save(Path("iso.txt"), false),
              (QStringList{QString::fromStdString(FileTooLargeMessage(Path("iso.txt"))), loss(Path("iso.txt"))}));
    EXPECT_FALSE(w->Loading());
}

// Another program's paste of a large copy (some 35 MB, joined in parts)
// takes the same bytes as the copy joined at once: from within a line to
// within another, and past the end of the text.
TEST(LinesClipboard, APasteOfALargeCopyGetsItsBytesWhole) {
    LineStore store;
    for (int i = 0; i < 700000; ++i) store.Add("Lähtö " + std::to_string(i) + ":  1 2 3 4 5 6 7 8 9   Var. 16, 15 €");
    const LineStore::Span spans[] = {store.Whole(), {3, 4, 699990, 7}, {5, 1, 2000000, 7}};
    for (const LineStore::Span& span : spans) {
        SCOPED_TRACE(span.from);
        std::string whole(store.JoinedSize(span), '\0');
        store.Join(span, whole.data());
        CopyLines(store, span);
        const QByteArray pasted = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
        EXPECT_TRUE(pasted.toStdString() == whole) << pasted.size() << " bytes against " << whole.size();
    }
}
