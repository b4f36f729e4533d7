/*
 * Drives the program's ledger window through its buttons: Button3 saves the 100 by 5 grid, Button2
 * opens a file into it, Button5 picks the print font and Button4 prints. File names, yes/no
 * answers and shown messages pass through the scripted Dialogs() queue, and every file lives in a
 * temporary directory. The window comes from Forms(), so a test that changes its font puts the
 * default back.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "grading/TEkonomi.h"
#include "gui_support.h"
#include "platform/QtPrintSurface.h"
#include "platform/RecordingSurface.h"

using namespace trabol;
using trabol::test::Dialogs;

namespace {

class LedgerWindowTest : public test::FreshProgramTest {
protected:
    // Every path below lies in this directory, so it must have been created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // r is the grid row and k the column.
    void Set(int r, int k, const char* text) { w->StringGrid1->item(r, k)->setText(QString::fromUtf8(text)); }
    QString Cell(int r, int k) const { return w->StringGrid1->item(r, k)->text(); }

    TEkonomi* w = Forms().Ekonomi;
    QTemporaryDir dir;
};

TEST_F(LedgerWindowTest, SaveForcesTheExtensionAndOpenReadsItBack) {
    EXPECT_EQ(w->windowTitle(), "Tuotot");
    EXPECT_EQ(w->StringGrid1->rowCount(), 100);
    EXPECT_EQ(w->StringGrid1->columnCount(), 5);
    Set(3, 4, "huom ä");
    Set(0, 0, "6.1.");
    Dialogs().fileNames << QString::fromStdString(Path("x.txt"));
    w->Button3->click();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(Path("x.eko"), lines, SIZE_MAX));
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines[19], "huom ä");

    // Saving again over it asks first; No writes nothing.
    Set(0, 0, "changed");
    Dialogs().fileNames << QString::fromStdString(Path("x.eko"));
    Dialogs().answers << false;
    w->Button3->click();
    ASSERT_EQ(Dialogs().messages.size(), 1);
    EXPECT_EQ(Dialogs().messages[0], QString::fromUtf8("Lasketaanko järjestelmä x.eko?"));
    ASSERT_TRUE(ReadTextLines(Path("x.eko"), lines, SIZE_MAX));
    EXPECT_EQ(lines[0], "6.1.");

    // Emptying the grid first proves the values checked below come from the file; the open also
    // turns x.txt into x.eko.
    w->ShowLedger(Ledger{});
    Dialogs().fileNames << QString::fromStdString(Path("x.txt"));
    w->Button2->click();
    EXPECT_EQ(Cell(3, 4), QString::fromUtf8("huom ä"));
    EXPECT_EQ(Cell(0, 0), "6.1.");
}

// Opens three times in turn: a missing file, a file of 120 lines where 500 are needed, and a
// cancelled dialog, which shows no message. None of them may touch the grid.
TEST_F(LedgerWindowTest, MissingMalformedOrCancelledOpenKeepsTheGrid) {
    Set(7, 2, "typed");
    ASSERT_TRUE(WriteTextLines(Path("short.eko"), std::vector<std::string>(120, "x")));
    Dialogs().fileNames << QString::fromStdString(Path("none.eko")) << QString::fromStdString(Path("short.eko"))
                        << QString();
    w->Button2->click();
    w->Button2->click();
    w->Button2->click();
    ASSERT_EQ(Dialogs().messages.size(), 2);
    EXPECT_EQ(Dialogs().messages[0], QString::fromStdString("Tiedostoa " + Path("none.eko") + " ei ole olemassa."));
    EXPECT_EQ(Dialogs().messages[1], QString::fromStdString(LedgerFileDamagedText(Path("short.eko"))));
    EXPECT_EQ(Cell(7, 2), "typed");
    EXPECT_EQ(Cell(0, 0), "");
}

// A good ledger that cannot be read is never called damaged; only a file
// read whole (or one larger than any ledger) that holds none is.
TEST_F(LedgerWindowTest, FileThatCannotBeReadSaysSoNotThatItIsNoLedger) {
    namespace fs = std::filesystem;
    Ledger good;
    good.cells[0][0] = "hyvä";
    ASSERT_TRUE(WriteTextLines(Path("good.eko"), LedgerFileLines(good)));
    const fs::path d = dir.path().toStdString();
    // A link that points at itself can never be resolved.
    fs::create_symlink("loop.eko", d / "loop.eko");
    // One link more than the system follows, ending at the good ledger.
    constexpr int kChain = 41;
    for (int i = 0; i < kChain; ++i)
        fs::create_symlink("chain" + std::to_string(i + 1) + ".eko", d / ("chain" + std::to_string(i) + ".eko"));
    fs::create_symlink("good.eko", d / ("chain" + std::to_string(kChain) + ".eko"));
    // A directory carrying the extension is refused as not a regular file.
    fs::create_directory(d / "folder.eko");
    ASSERT_TRUE(WriteTextLines(Path("large.eko"), LedgerFileLines(good)));
    // One byte over kLedgerFileLimit is larger than any ledger, so it is reported damaged.
    fs::resize_file(d / "large.eko", kLedgerFileLimit + 1);
    ASSERT_TRUE(WriteTextLines(Path("closed.eko"), LedgerFileLines(good)));
    fs::permissions(d / "closed.eko", fs::perms::none);
    fs::create_directory(d / "shut");
    ASSERT_TRUE(WriteTextLines(Path("shut/inside.eko"), LedgerFileLines(good)));
    fs::permissions(d / "shut", fs::perms::none);

    struct Case {
        const char* name;
        std::string message;
    };
    std::vector<Case> cases{
        {"loop.eko", LedgerFileUnreadableText(Path("loop.eko"))},
        {"chain0.eko", LedgerFileUnreadableText(Path("chain0.eko"))},
        {"none.eko", "Tiedostoa " + Path("none.eko") + " ei ole olemassa."},
        {"folder.eko", "Tiedostoa " + Path("folder.eko") + " ei voi avata: se ei ole tavallinen tiedosto."},
        {"large.eko", LedgerFileDamagedText(Path("large.eko"))},
    };
    // Permission bits stop no read of a privileged user.
    if (::access(Path("closed.eko").c_str(), R_OK) != 0) {
        cases.push_back({"closed.eko", LedgerFileUnreadableText(Path("closed.eko"))});
        cases.push_back({"shut/inside.eko", LedgerFileUnreadableText(Path("shut/inside.eko"))});
    } else {
        std::cout << "[ note ] run unprivileged to test a ledger this user may not read\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the messages lets each case check that it showed exactly one.
        Dialogs().messages.clear();
        Set(7, 2, "typed");
        Dialogs().fileNames << QString::fromStdString(Path(c.name));
        w->Button2->click();
        ASSERT_EQ(Dialogs().messages.size(), 1);
        EXPECT_EQ(Dialogs().messages[0].toStdString(), c.message);
        EXPECT_EQ(Cell(7, 2), "typed");
        EXPECT_EQ(Cell(0, 0), "");
    }
    // Gives the owner's rights back so the temporary directory can delete these entries.
    fs::permissions(d / "closed.eko", fs::perms::owner_all);
    fs::permissions(d / "shut", fs::perms::owner_all);
}

TEST_F(LedgerWindowTest, FontAndPrintGoToThePrinter) {
    RecordingSurface printer;
    // Printing and font changes go to this recording surface instead of a real printer.
    SetPrinter(&printer);
    // Cancelled: the kept font is applied all the same.
    FontDialog::SetScript([](PrintFont&) { return false; });
    w->FontDialog1.font.size = 11;
    w->Button5->click();
    EXPECT_EQ(printer.Font().size, 11);
    EXPECT_EQ(w->LedgerFontSize, 11);
    Set(2, 1, "5,00");
    // Only row 2 is filled, so the printer gets the 5 headings and that row's 5 cells; text 6 is
    // its column 1.
    w->Button4->click();
    EXPECT_EQ(printer.Documents(), 1);
    ASSERT_EQ(printer.Texts().size(), 10u);
    EXPECT_EQ(printer.Texts()[6].text, "5,00");
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    // The dialog belongs to the shared window, so its default font is put back for later tests.
    w->FontDialog1.font = PrintFont{};
}

}  // namespace
