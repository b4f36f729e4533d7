/*
 * Tests the board window's print, font and csv buttons, each test in a fresh program. SetUp
 * installs a recording printer and gives each of the seven legs one present horse with identity
 * display slots, so there is content once an import is marked. Button13 prints and Button15 writes
 * csv; both refuse until StartListEverImported is set. Button14 applies the font a scripted dialog
 * hands back. Dialogs queues the file names and yes/no answers, and collects the messages.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "gui_support.h"
#include "platform/QtPrintSurface.h"
#include "platform/RecordingSurface.h"
#include "startlists/TData.h"

using namespace trabol;
using trabol::test::Dialogs;

namespace {

class BoardPrintWindowTest : public test::FreshProgramTest {
protected:
    void SetUp() override {
        // Set before any button is pressed, so Button13's pages land in `printer` and can be
        // counted and read back.
        SetPrinter(&printer);
        SystemData& d = Sys();
        d.StartListTrack = "Vermo";
        for (int leg = 1; leg <= 7; ++leg) {
            d.HorsePresent[leg][1] = 1;
            d.HorseLabels[leg][1] = " 1 Alfa";
            // Printing follows HorseDisplaySlot, so identity slots give start-number order.
            for (int h = 1; h <= 16; ++h) d.HorseDisplaySlot[leg][h] = h;
        }
    }
    RecordingSurface printer;
};

// With no import marked, print and csv each add one message, in press order, and no document is
// started.
TEST_F(BoardPrintWindowTest, NothingHappensBeforeAnyImport) {
    Forms().Data->Button13Click();
    Forms().Data->Button15Click();
    EXPECT_EQ(Dialogs().messages,
              (QStringList{QString::fromUtf8(" Ei ole mitään tulostettavaa."), QString::fromUtf8("Hae ensin lähtölista.")}));
    EXPECT_EQ(printer.Documents(), 0);
}

TEST_F(BoardPrintWindowTest, PrintsInTheChosenFont) {
    Sys().StartListEverImported = 1;
    // Returning true accepts the dialog; the size it sets becomes the printer font that Button13
    // then uses.
    FontDialog::SetScript([](PrintFont& f) {
        f.size = 12;
        return true;
    });
    Forms().Data->Button14Click();
    EXPECT_EQ(printer.Font().size, 12);
    Forms().Data->Button13Click();
    ASSERT_EQ(printer.Documents(), 1);
    EXPECT_EQ(printer.Texts()[0].text, "Vermo");
    EXPECT_EQ(printer.Texts()[0].font.size, 12);

    // A too large font leaves no room for 25 lines.
    FontDialog::SetScript([](PrintFont& f) {
        f.size = 40;
        return true;
    });
    Forms().Data->Button14Click();
    printer.Clear();
    Forms().Data->Button13Click();
    EXPECT_EQ(printer.Documents(), 0);
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Tekstille ei ole tilaa.")});
    // The last script sets an 8-point face back before the test ends.
    FontDialog::SetScript([](PrintFont& f) {
        f = PrintFont{"MS Sans Serif", 8};
        return true;
    });
    Forms().Data->Button14Click();
}

TEST_F(BoardPrintWindowTest, CsvIsWrittenWithItsExtensionAndAskedBeforeOverwriting) {
    Sys().StartListEverImported = 1;
    QTemporaryDir dir;
    // The name chosen ends in .txt, but the file is written next to it with a .csv extension.
    const QString chosen = dir.filePath("lista.txt");
    const std::string path = QDir(dir.path()).filePath("lista.csv").toStdString();
    Dialogs().fileNames = {chosen};
    Forms().Data->Button15Click();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(path, lines, SIZE_MAX));
    EXPECT_EQ(lines[0], R"("","Vermo")");
    // Two header lines, then three lines for each of the 7 legs (heading, one horse, a blank
    // line): 23.
    EXPECT_EQ(lines.size(), 2u + 7u * 3u);

    // No keeps the file as it was.
    ASSERT_TRUE(WriteTextLines(path, {"vanha"}));
    Dialogs().fileNames = {chosen};
    // Answering no to the overwrite question must leave the old single line in place.
    Dialogs().answers = {false};
    Forms().Data->Button15Click();
    EXPECT_EQ(Dialogs().messages.back(), QString::fromUtf8("Kirjoitetaanko järjestelmän lista.csv päälle?"));
    ASSERT_TRUE(ReadTextLines(path, lines, SIZE_MAX));
    EXPECT_EQ(lines, std::vector<std::string>{"vanha"});
}

}  // namespace
