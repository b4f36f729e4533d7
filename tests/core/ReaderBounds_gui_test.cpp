#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <utility>

#include "conditions/ScoringFile.h"
#include "conditions/TChansvillkor.h"
#include "core/FileEncoding.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "core/SystemFile.h"
#include "core/TV75x.h"
#include "fifo_feeder.h"
#include "grading/Ledger.h"
#include "grading/TEkonomi.h"
#include "gui_support.h"
#include "output/CouponSettings.h"
#include "output/PaperSettings.h"
#include "output/TEgentext.h"
#include "output/TFyllikup.h"
#include "output/TSkriva.h"
#include "output/TTextfil.h"
#include "platform/QtPrintSurface.h"
#include "startlists/BoardOrder.h"
#include "startlists/TData.h"

using namespace trabol;
using trabol::test::Dialogs;

namespace {

class ReaderBoundsTest : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

// What the coupon window shows of its settings.
std::string CouponWindowState() {
    const CouponSettings s = Forms().Fyllikup->CurrentSettings();
    return EncodeLines(CouponSettingsLines(s, Sys(), Printer().Font(), Printer().Portrait()));
}

// What the paper window shows of its settings.
std::string PaperWindowState() {
    const TSkriva* w = Forms().Skriva;
    return std::to_string(w->Kollarank->isChecked()) + std::to_string(w->tmarginal->value()) +
           w->PaperFont().name + std::to_string(w->PaperFont().size);
}

}  // namespace

// Every reader of a file refuses one past its bound before it reads it, with
// its own message, and changes nothing.  Each file begins as the program
// writes it; the rest of it is a hole, so that it takes no room.
TEST_F(ReaderBoundsTest, EveryFileReaderRefusesAFilePastItsBound) {
    const std::string folder = dir.path().toStdString() + "/";
    Sys().ProgramDir = folder;
    const struct {
        const char* what;
        const char* file;
        std::size_t limit;
        std::function<std::vector<std::string>()> lines;  // a file the reader takes
        std::function<void(const std::string& path)> open;
        std::function<QStringList(const std::string& path)> messages;
        std::function<std::string()> window;  // what the window shows beside the tables
    } readers[] = {
        {"system file", "iso.Tr7", kSystemFileLimit, [] { return WriteSystemFile(Sys(), SystemFileWindowState{}); },
         [](const std::string& path) {
             Dialogs().fileNames = {QString::fromStdString(path)};
             Forms().V75x->LoadSystemFile();
         },
         [](const std::string&) { return QStringList{"Tiedostoa ei voi avata."}; },
         [] { return Forms().V75x->windowTitle().toStdString(); }},
        {"scoring condition", "iso.str", kSmallFileLimit, [] { return ScoringFileLines(Sys(), 1); },
         [](const std::string& path) {
             Dialogs().fileNames = {QString::fromStdString(path)};
             Forms().Chansvillkor->Button7Click();
         },
         [](const std::string& path) {
             return QStringList{QString::fromStdString("Prosentteja ei voinut ladata.\nTiedostoa " + path +
                                                       " ei voitu lukea.")};
         },
         [] { return std::string(); }},
        {"points of the board", "pisteet.str", kSmallFileLimit,
         [] { return std::vector<std::string>(121, "1"); },
         [](const std::string& path) {
             Dialogs().fileNames = {QString::fromStdString(path)};
             Forms().Data->Button12Click();
         },
         [](const std::string&) { return QStringList{QString::fromUtf8("Pisteitä ei voinut ladata.")}; },
         [] { return Forms().Data->Pfil->text().toStdString(); }},
        {"own order", "oma.odg", kSmallFileLimit, [] { return OwnOrderFileLines(Sys()); },
         [](const std::string& path) {
             Dialogs().fileNames = {QString::fromStdString(path)};
             Forms().Data->HemtaKnappClick();
         },
         [](const std::string& path) { return QStringList{QString::fromStdString("Tiedostoa " + path + " ei voitu lukea.")}; },
         [] { return Forms().Data->Lordning->text().toStdString(); }},
        {"ledger", "tuotot.eko", kLedgerFileLimit, [] { return std::vector<std::string>(kLedgerLines, "123"); },
         [](const std::string& path) {
             Dialogs().fileNames = {QString::fromStdString(path)};
             Forms().Ekonomi->Button2Click();
         },
         [](const std::string& path) { return QStringList{QString::fromStdString(LedgerFileDamagedText(path))}; },
         [] { return Forms().Ekonomi->StringGrid1->item(0, 0)->text().toStdString(); }},
        {"paper print settings", kPaperSettingsFile, kSmallFileLimit,
         [] {
             PaperFileSettings s;
             s.rank = false;
             return PaperSettingsLines(s, true);
         },
         [](const std::string&) { Forms().Skriva->LoadSettings(); },
         [](const std::string&) { return QStringList{}; }, PaperWindowState},
    };
    for (const auto& r : readers) {
        const std::string path = folder + r.file;
        ASSERT_TRUE(WriteTextLines(path, r.lines())) << r.what;
        std::filesystem::resize_file(path, r.limit + 1);
        const SystemTables before = Sys();
        const std::string window = r.window();
        Dialogs().clear();
        r.open(path);
        EXPECT_EQ(Dialogs().messages.join("|").toStdString(), r.messages(path).join("|").toStdString()) << r.what;
        EXPECT_TRUE(static_cast<const SystemTables&>(Sys()) == before) << r.what;
        EXPECT_EQ(r.window(), window) << r.what;
        std::filesystem::remove(path);
    }
}

// The coupon print's settings at start: a file past the bound is read as one
// that ends at once, as a damaged file is, and the window says nothing.
TEST_F(ReaderBoundsTest, CouponSettingsPastTheBoundReadAsADamagedFile) {
    const std::string folder = dir.path().toStdString() + "/";
    Sys().ProgramDir = folder;
    const std::string path = folder + kCouponSettingsFileName;
    ASSERT_TRUE(WriteTextLines(path, {}));
    Forms().Fyllikup->LoadSettingsFile();
    const std::string damaged = CouponWindowState();

    CouponSettings s = Forms().Fyllikup->CurrentSettings();
    s.topMargin = 37;
    ASSERT_TRUE(WriteTextLines(path, CouponSettingsLines(s, Sys(), Printer().Font(), true)));
    std::filesystem::resize_file(path, kSmallFileLimit + 1);
    Dialogs().clear();
    Forms().Fyllikup->LoadSettingsFile();
    EXPECT_TRUE(Dialogs().messages.isEmpty());
    EXPECT_EQ(CouponWindowState(), damaged);
}

// A file of a fixed name that is a FIFO (or a device) reads as a file that
// cannot be read: the start of the program and every window that reads one
// go on at once, as with a missing file, and change nothing.  The FIFO has a
// writer waiting with a text the window would take, so that a reader that
// opens it as a file takes that text (without the writer it would wait in
// its open for ever, as the program did at start with "visa.rnn" a FIFO).
TEST_F(ReaderBoundsTest, AFixedNameFileThatIsAFifoReadsAsUnreadable) {
    const std::string folder = dir.path().toStdString() + "/";
    Sys().ProgramDir = folder;
    QDir::setCurrent(dir.path());
    auto boardColumns = [] {
        const TData* b = Forms().Data;
        return std::string() + char('0' + b->CBOdds->isChecked()) + char('0' + b->CBStreck->isChecked()) +
               char('0' + b->CBStr100->isChecked()) + char('0' + b->CBStart->isChecked());
    };
    // The column file that ticks what is not ticked, and the other way round.
    const std::string columns = boardColumns();
    const std::vector<std::string> flipped{"visa", columns[0] == '1' ? "ejOdds" : "Odds",
                                           columns[1] == '1' ? "ejStreck" : "Streck",
                                           columns[2] == '1' ? "ejStr100" : "Str100", "Startnr"};
    CouponSettings coupon = Forms().Fyllikup->CurrentSettings();
    coupon.topMargin = 37;
    PaperFileSettings paper;
    paper.rank = !Forms().Skriva->Kollarank->isChecked();
    const struct {
        const char* what;
        std::string file;
        std::vector<std::string> fed;
        std::function<void()> read;
        std::function<std::string()> window;
    } readers[] = {
        {"board columns at start", "visa.rnn", flipped, [] { Forms().Data->FormCreate(); }, boardColumns},
        {"coupon print settings", kCouponSettingsFileName, CouponSettingsLines(coupon, Sys(), Printer().Font(), true),
         [] { Forms().Fyllikup->LoadSettingsFile(); }, CouponWindowState},
        {"paper print settings", kPaperSettingsFile, PaperSettingsLines(paper, true),
         [] { Forms().Skriva->LoadSettings(); }, PaperWindowState},
        {"notes", kNoteTextFile, {"muistiinpanot"},
         [] {
             Forms().Egentext->Memo1->setPlainText(QStringLiteral("ennen"));
             ASSERT_TRUE(WriteTextLines(kNoteSettingsFile, {"Verdana", "12", "ejFet", "ejKursiv", "ejUnderstruken",
                                                            "ejGenomstruken", "300"}));
             Forms().Egentext->LesainClick();
         },
         [] { return Forms().Egentext->Memo1->toPlainText().toStdString(); }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.what);
        const std::string path = folder + r.file;
        const std::string window = r.window();
        Dialogs().clear();
        std::string shownAsMissing;
        {
            // What the window shows when there is no such file at all.
            r.read();
            shownAsMissing = r.window();
        }
        test::FifoFeeder fifo(path, EncodeLines(r.fed));
        ASSERT_TRUE(fifo.Made());
        r.read();
        EXPECT_EQ(r.window(), shownAsMissing);
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }
}

// Every road that opens a file the user names tells a missing file from one
// that is there but is no regular file (a FIFO, a folder), and reads
// neither: the tables stay as they were.
TEST_F(ReaderBoundsTest, EveryOpenRoadTellsAMissingFileFromOneThatIsNoFile) {
    const std::string folder = dir.path().toStdString() + "/";
    const struct {
        const char* what;
        const char* extension;
        std::function<void()> open;
    } roads[] = {
        {"system file", ".Tr7", [] { Forms().V75x->LoadSystemFile(); }},
        {"scoring condition", ".str", [] { Forms().Chansvillkor->Button7Click(); }},
        {"points of the board", ".str", [] { Forms().Data->Button12Click(); }},
        {"own order", ".odg", [] { Forms().Data->HemtaKnappClick(); }},
        {"ledger", ".eko", [] { Forms().Ekonomi->Button2Click(); }},
        {"text window", ".txt", [] { Forms().Textfil->Button2Click(); }},
    };
    const std::string notAFile = " ei voi avata: se ei ole tavallinen tiedosto.";
    for (const auto& r : roads) {
        const std::string fifo = folder + "putki" + r.extension, sub = folder + "kansio" + r.extension,
                          missing = folder + "puuttuu" + r.extension;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        ASSERT_TRUE(std::filesystem::create_directory(sub));
        for (const auto& [path, message] : {std::pair{missing, " ei ole olemassa."}, std::pair{fifo, notAFile.c_str()},
                                            std::pair{sub, notAFile.c_str()}}) {
            SCOPED_TRACE(std::string(r.what) + " " + path);
            const SystemTables before = Sys();
            Dialogs().clear();
            Dialogs().fileNames = {QString::fromStdString(path)};
            r.open();
            EXPECT_EQ(Dialogs().messages.join("|").toStdString(), "Tiedostoa " + path + message);
            EXPECT_TRUE(static_cast<const SystemTables&>(Sys()) == before);
        }
        std::filesystem::remove(fifo);
        std::filesystem::remove(sub);
    }
}
