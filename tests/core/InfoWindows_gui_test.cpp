/*
 * Checks the about box and the information windows opened from the main window, and how the memo
 * windows print their lines. The fixture sends printing to a RecordingSurface, and a scripted font
 * dialog chooses the font, so each test can count the documents, pages, texts and fonts recorded.
 * Button3 of a memo window opens the font dialog and Button2 prints with the font chosen there.
 * The PDF test instead aims the system printer at a temporary file and counts the pages written.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/FormsUi.h"
#include "core/MemoPrint.h"
#include "core/TAboutC.h"
#include "core/TInfoR.h"
#include "core/TInfoW7.h"
#include "core/TInformation.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "platform/Controls.h"
#include "platform/QtPrintSurface.h"
#include "platform/RecordingSurface.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

class InfoWindowsTest : public test::FreshProgramTest {
protected:
    // Printing in every test goes to the recorder unless a test sets otherwise.
    void SetUp() override { SetPrinter(&recorder); }
    // The two windows are printed the same way, so the print tests run over both.
    static std::vector<MemoInfoForm*> MemoWindows() { return {Forms().Information, Forms().InfoR}; }
    static void Click(Form* f, const char* name) { Find<QPushButton>(f, name)->click(); }
    // Answers the next font dialogs: sets the size and confirms.
    static void ChooseFontSize(double size) {
        FontDialog::SetScript([size](PrintFont& f) {
            f.size = size;
            return true;
        });
    }

    RecordingSurface recorder;  // A4 at 10 px per mm
};

// Counts page objects, where the lookahead leaves out "/Pages"; an unreadable file gives -1 so the
// page check fails. Latin-1 keeps each byte as one character.
int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString pdf = QString::fromLatin1(f.readAll());
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

}  // namespace

TEST_F(InfoWindowsTest, AboutBoxShowsTheVersion) {
    Click(Forms().V75x, "CKnapp");
    TAboutC* about = Forms().AboutC;
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "Trabol ");
    EXPECT_EQ(Find<Label>(about, "Label5")->text(), "v. 10.14");
    EXPECT_EQ(Find<Label>(about, "ProductName")->text(), "Trabol T7");
    Click(about, "OKButton");
    EXPECT_FALSE(about->isVisible());
}

TEST_F(InfoWindowsTest, MainWindowButtonsOpenTheWindowsAndTheirButtonsCloseThem) {
    const struct {
        const char* mainButton;
        Form* window;
        const char* caption;
        const char* closeCaption;
    } cases[] = {
        {"Button1", Forms().Information, "Ohjeita", "Paluu"},
        {"Button30", Forms().InfoR, "Järjestelmä", "Sulje"},
        {"Button32", Forms().InfoW7, "Windows", "Sulje"},
    };
    for (const auto& c : cases) {
        Click(Forms().V75x, c.mainButton);
        EXPECT_TRUE(c.window->isVisible()) << c.mainButton;
        EXPECT_EQ(c.window->windowTitle(), QString::fromUtf8(c.caption));
        // Each of these windows names its close button Button1, whatever its caption.
        QPushButton* close = Find<QPushButton>(c.window, "Button1");
        EXPECT_EQ(close->text(), QString::fromUtf8(c.closeCaption));
        close->click();
        EXPECT_FALSE(c.window->isVisible()) << c.mainButton;
    }
    EXPECT_EQ(Forms().Information->MemoLines().front(), "Trabol T75");
    EXPECT_EQ(Forms().Information->MemoLines().back(), "Onnea peleihin!");
    EXPECT_EQ(Forms().InfoR->MemoLines().back(), "Veikkauksen tulos perustuu siis täysin sattumaan.");
}

TEST_F(InfoWindowsTest, TulostaPrintsEveryMemoLineInTheChosenFont) {
    for (MemoInfoForm* w : MemoWindows()) {
        recorder.Clear();
        // A default font set first shows that the printout takes the chosen font and not whatever
        // the printer held.
        recorder.SetFont(PrintFont{});  // some other printout's font
        ChooseFontSize(12);
        Click(w, "Button3");
        Click(w, "Button2");
        const std::vector<std::string> lines = w->MemoLines();
        PrintFont chosen = w->FontDialogInfo.font;
        EXPECT_EQ(chosen.size, 12);
        EXPECT_EQ(chosen.name, "MS Sans Serif");
        const int perPage = LayoutMemo(recorder, chosen).linesPerPage;
        ASSERT_GT(perPage, 0);
        EXPECT_EQ(recorder.Documents(), 1);
        // Pages are the lines divided by lines per page, rounded up, for example 100 lines at 45 a
        // page give 3.
        EXPECT_EQ(recorder.Pages(), (int(lines.size()) + perPage - 1) / perPage);
        auto texts = recorder.Texts();
        ASSERT_EQ(texts.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(texts[i].text, lines[i]);
            EXPECT_EQ(texts[i].font, chosen);
        }
        EXPECT_TRUE(Dialogs().messages.isEmpty());
    }
}

TEST_F(InfoWindowsTest, AFontTooLargeForThePageGivesTheMessageAndPrintsNothing) {
    const struct {
        MemoInfoForm* window;
        const char* message;
    } cases[] = {
        {Forms().Information, "Liian pieni tulostusalue. Valitse pienempi kirjasin."},
        {Forms().InfoR, "Tulostusalue ei riitä. Valitse pienempi kirjasinkoko."},
    };
    for (const auto& c : cases) {
        Dialogs().clear();
        recorder.Clear();
        // At size 40 no page fits, so each window gives its own message and the recorder gets no
        // operation at all.
        ChooseFontSize(40);
        Click(c.window, "Button3");
        Click(c.window, "Button2");
        EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(recorder.ops.empty());
    }
}

TEST_F(InfoWindowsTest, CancellingTheFontDialogStillGivesThePrinterTheDialogsFont) {
    MemoInfoForm* w = Forms().Information;
    PrintFont other;
    other.name = "Courier";
    other.size = 20;
    recorder.SetFont(other);
    const PrintFont before = w->FontDialogInfo.font;
    // The script cancels the dialog.
    FontDialog::SetScript([](PrintFont&) { return false; });
    Click(w, "Button3");
    EXPECT_EQ(w->FontDialogInfo.font, before);
    EXPECT_EQ(recorder.Font(), before);
    // The memo on the screen keeps its own font.
    EXPECT_EQ(Find<QPlainTextEdit>(w, "Info")->font().pixelSize(), 13);
}

TEST_F(InfoWindowsTest, PrintingToPdfGivesTheExpectedNumberOfPages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("ohjeita.pdf"));
    QtPrintSurface& printer = SystemPrinter();
    // With no recorder set, printing goes to the system printer, here written into the PDF file.
    printer.SetPdfOutput(pdf);
    SetPrinter(nullptr);

    MemoInfoForm* w = Forms().Information;
    ChooseFontSize(12);
    Click(w, "Button3");
    const int perPage = LayoutMemo(printer, w->FontDialogInfo.font).linesPerPage;
    ASSERT_GT(perPage, 0);
    const int lines = int(w->MemoLines().size());
    const int expected = (lines + perPage - 1) / perPage;
    // At least two pages, so page breaks are part of what is counted.
    EXPECT_GE(expected, 2);
    Click(w, "Button2");
    // Turns the PDF output off before the temporary folder is removed.
    printer.SetPdfOutput(QString());
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_EQ(PdfPages(pdf), expected);
}
