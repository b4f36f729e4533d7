// Writes the seed corpora of the file-reader harnesses with the program's own
// writers, and copies the damaged files of the test fixtures beside them:
//   cmake --build build-fuzz --target make_seeds
//   build-fuzz/make_seeds fuzz/corpus tests/fixtures
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScoringFileExample.h"
#include "SystemFileExample.h"
#include "board_program.h"
#include "conditions/AbcdDistributions.h"
#include "conditions/ScoringFile.h"
#include "core/FileEncoding.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "grading/Ledger.h"
#include "output/CouponSettings.h"
#include "output/PaperSettings.h"
#include "startlists/BoardOrder.h"

using namespace trabol;
namespace fs = std::filesystem;

namespace {

// Creates any missing parent directories first, so a fresh corpus tree needs no setup, then writes
// the lines through WriteTextLines; a failed write prints the path and returns false rather than
// stopping.
bool Write(const fs::path& path, const std::vector<std::string>& lines) {
    fs::create_directories(path.parent_path());
    if (WriteTextLines(path.string(), lines)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

// A seed of a harness that takes a choice byte, or two files, in one input.
bool WriteBytes(const fs::path& path, const std::string& bytes) {
    // Unlike Write, the bytes go to the file as they are, with no line encoding, so a leading
    // choice byte or a NUL between two files survives; `ok` is false if the open fails or fewer
    // bytes than given are written, and the file is closed whenever it opened.
    fs::create_directories(path.parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f) std::fclose(f);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

// Each system seed starts from this: a new SystemData with its ABCD distribution texts filled in
// before any example is built on it.
std::unique_ptr<SystemData> FreshProgram() {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    return d;
}

// `ok &=` lets every later seed still be written after one write fails, so a single failure costs
// one file, not the rest of the folder.
bool SystemSeeds(const fs::path& dir) {
    bool ok = Write(dir / "empty.Tr7", WriteSystemFile(*FreshProgram(), SystemFileWindowState{}));
    auto computed = FreshProgram();
    test::BuildComputedExample(*computed);
    ok &= Write(dir / "computed.Tr7", WriteSystemFile(*computed, test::ExampleWindowState()));
    auto rich = FreshProgram();
    SystemFileWindowState window;
    test::BuildRichSystem(*rich, window);
    ok &= Write(dir / "rich.Tr7", WriteSystemFile(*rich, window));
    // An earlier version's file: captions naming the day it guessed at
    // start, and no mark in the spare text.
    const std::string gap(10, ' ');
    // `window` still holds the rich system's state, so this file differs from rich.Tr7 only in
    // these three captions and the emptied lines below.
    window.mainCaption = "Trabol T7 v. 10.14" + gap + "V75 Vermo 2026-12-19" + gap;
    window.boardCaption = "Lähtölistat ja pelijakauma   Vermo 2026-12-19  ";
    window.graphCaption = "Trabol T7 v. 10.14" + gap + "V75 Vermo 2026-12-19  ";
    std::vector<std::string> earlier = WriteSystemFile(*rich, window);
    // Lines starting with "T7-lista;" are emptied, not erased, so every other line keeps its
    // position in the file.
    for (std::string& line : earlier)
        if (line.starts_with("T7-lista;")) line.clear();
    ok &= Write(dir / "earlier_guessed_day.Tr7", earlier);
    return ok;
}

// default.str is condition 1 of untouched data; the example then fills condition 7, which the next
// two seeds save.
bool ScoringSeeds(const fs::path& dir) {
    auto d = std::make_unique<SystemData>();
    bool ok = Write(dir / "default.str", ScoringFileLines(*d, 1));
    const int c = 7;
    test::BuildScoringExample(*d, c);
    ok &= Write(dir / "points.str", ScoringFileLines(*d, c));
    // Values the read brings into their ranges, and lines after the condition.
    std::vector<std::string> lines = ScoringFileLines(*d, c);
    // Overwriting by index needs ScoringFileLines to give at least 121 lines; the pushed line then
    // comes after the whole condition.
    lines[0] = "255";
    lines[113] = "-5";
    lines[116] = "2";
    lines[120] = std::string(45, 'x');
    lines.push_back("not part of the condition");
    ok &= Write(dir / "out-of-range.str", lines);
    return ok;
}

// The empty ledger gives the seed of a file with no text in any row.
bool LedgerSeeds(const fs::path& dir) {
    bool ok = Write(dir / "empty.eko", LedgerFileLines(Ledger{}));
    Ledger ledger;
    // Every third row from 0 gets text: for r = 30 the date is "3.1.2026" (30 % 28 + 1), the third
    // cell is "431,20" since 30 is even, the fourth is "210"; the fifth cell is set only where r
    // is a multiple of 12, being a multiple of both 3 and 4.
    for (int r = 0; r < kLedgerRows; r += 3) {
        auto& row = ledger.cells[std::size_t(r)];
        row[0] = std::to_string(r % 28 + 1) + ".1.2026";
        row[1] = "12,50";
        row[2] = r % 2 ? "0" : "431,20";
        row[3] = std::to_string(r * 7);
        if (r % 4 == 0) row[4] = "V75 \xE2\x82\xAC h\xC3\xA4vi\xC3\xB6";
    }
    ok &= Write(dir / "pages.eko", LedgerFileLines(ledger));
    std::vector<std::string> lines = LedgerFileLines(ledger);
    // Dropping the last line gives a file one line short of a whole ledger.
    lines.pop_back();
    ok &= Write(dir / "short.eko", lines);
    return ok;
}

bool OwnOrderSeeds(const fs::path& dir) {
    auto d = std::make_unique<SystemData>();
    // Slot s holds start number s in every leg, slot 0 included.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int s = 0; s <= kHorses; ++s) d->OwnOrder[leg][s] = s;
    bool ok = Write(dir / "identity.odg", OwnOrderFileLines(*d));
    PanelTops tops{};
    fuzz::ImportedBoard(*d, tops);
    ok &= Write(dir / "percentages.odg", OwnOrderFileLines(*d));
    // What a load stores as it is: a start number twice, one missing, 0 and
    // values above 16.
    std::vector<std::string> lines = OwnOrderFileLines(*d);
    lines[2] = lines[0];
    lines[20] = "0";
    lines[40] = "200";
    lines[60] = "-1";
    lines.push_back("not read");
    ok &= Write(dir / "repeats.odg", lines);
    // After the push_back, this cuts to one line fewer than a full own-order file.
    lines.resize(kOwnOrderFileLines - 1);
    ok &= Write(dir / "short.odg", lines);
    return ok;
}

bool BoardFileSeeds(const fs::path& dir) {
    // The first byte is the harness's choice byte: '\0' before the board file words, '\1' before a
    // scoring file.
    bool ok = WriteBytes(dir / "visa-all.rnn", '\0' + EncodeLines({"Visaejrank", "Odds", "Streck", "Str100", "Startnr"}));
    ok &= WriteBytes(dir / "visa-short.rnn", '\0' + EncodeLines({"Visaejrank", "Odds", "streck"}));
    auto d = std::make_unique<SystemData>();
    test::BuildScoringExample(*d, 3);
    std::vector<std::string> lines = ScoringFileLines(*d, 3);
    ok &= WriteBytes(dir / "points.str", '\1' + EncodeLines(lines));
    // The lowest and highest 32-bit values, to test how the read handles numbers at the ends of
    // their type.
    lines[4] = "-2147483648";
    lines[16] = "2147483647";
    ok &= WriteBytes(dir / "points-extremes.str", '\1' + EncodeLines(lines));
    std::vector<std::string> longWord = lines;
    // One very long word (300 digits and an 'x') in place of a value.
    longWord[50] = std::string(300, '7') + "x";
    ok &= WriteBytes(dir / "points-long-word.str", '\1' + EncodeLines(longWord));
    // One line short of a whole scoring file.
    lines.resize(std::size_t(kScoringFileLines - 1));
    ok &= WriteBytes(dir / "points-short.str", '\1' + EncodeLines(lines));
    return ok;
}

bool CouponSettingsSeeds(const fs::path& dir) {
    auto d = std::make_unique<SystemData>();
    SetDefaultCouponPositions(*d);
    const PrintFont arial{"Arial", 10};
    // The defaults are written with the last argument true and the changed settings with false, so
    // both of its values are seeded.
    bool ok = Write(dir / "default.kup", CouponSettingsLines(CouponSettings{}, *d, arial, true));
    CouponSettings s;
    s.topMargin = 95;
    s.printWidth = 1790;
    s.printHeight = 560;
    s.shiftSideways = -12;
    s.shiftHeightwise = 50;
    s.rotation = -20;
    s.strokeThickness = -4;
    s.strokeLength = 99;
    s.fillInStake = false;
    s.layout = CouponLayoutChoice::OldShort;
    s.numberCoupons = true;
    d->CouponSettingsSpare = 200;
    d->StakeFieldTop = -15;
    d->CouponNumberLeft = 1585;
    const PrintFont serif{"Liberation Serif", 12, true, true, false, true};
    ok &= Write(dir / "changed.kup", CouponSettingsLines(s, *d, serif, false));
    std::vector<std::string> lines = CouponSettingsLines(s, *d, serif, false);
    // Numbers at the ends of their type, which the read brings into range.
    std::vector<std::string> extremes = lines;
    extremes[9] = "2147483647";
    for (std::size_t i = 20; i < extremes.size(); ++i) extremes[i] = i % 2 ? "2147483647" : "-2147483648";
    ok &= Write(dir / "extremes.kup", extremes);
    // Twelve lines cut the file off partway through its settings.
    lines.resize(12);
    ok &= Write(dir / "short.kup", lines);
    return ok;
}

bool PaperSettingsSeeds(const fs::path& dir) {
    bool ok = Write(dir / "default.pap", PaperSettingsLines(PaperFileSettings{}, true));
    PaperFileSettings s;
    s.rank = s.coupons = false;
    // 999 is the top margin value the paper settings harness accepts.
    s.marginsMm = {5, 10, 15, 999};
    s.spacing = LineSpacing::Small;
    s.font = PrintFont{"Times New Roman", 12, true, false, true, false};
    ok &= Write(dir / "changed.pap", PaperSettingsLines(s, false));
    std::vector<std::string> lines = PaperSettingsLines(s, false);
    std::vector<std::string> largest = lines;
    // The font size line at the largest 32-bit value, which the read must bring into 1..512
    // points.
    largest[12] = "2147483647";
    ok &= Write(dir / "largest-font.pap", largest);
    lines.resize(10);
    ok &= Write(dir / "short.pap", lines);
    return ok;
}

bool NoteSeeds(const fs::path& dir) {
    const std::string settings = EncodeLines(NoteSettingsLines(PrintFont{"MS Sans Serif", 8}, 285));
    // Settings, a NUL, then the notes: the layout the notes harness splits into its two files.
    bool ok = WriteBytes(dir / "notes.mmo",
                         settings + '\0' + EncodeLines({"Oma rivi: 1-2-5 \xE2\x82\xAC", "", "Hevosen numero.  3:pohja   "}));
    // No NUL, so the harness sees no "inst2.mmo" and the open fails.
    ok &= WriteBytes(dir / "no-text.mmo", settings);
    ok &= WriteBytes(dir / "bold.mmo", EncodeLines(NoteSettingsLines(PrintFont{"Arial", 14, true, true, true, true}, 147)) +
                                           '\0' + EncodeLines({"x"}));
    std::vector<std::string> largest = NoteSettingsLines(PrintFont{"Arial", 10}, 2147483647);
    largest[1] = "2147483647";
    ok &= WriteBytes(dir / "largest-font.mmo", EncodeLines(largest));
    // A line longer than the part of the file that is read.
    ok &= WriteBytes(dir / "long-line.mmo", settings + '\0' + EncodeLines({std::string(kNoteFileLimit + 100, 'x')}));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, apart from exit 1 for failed writes.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR FIXTURES_DIR\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1], fixtures = argv[2];
    // The `&&` chain stops at the first group that returns false, so later corpus folders are not
    // written after a failure.
    bool ok = SystemSeeds(corpus / "system") && ScoringSeeds(corpus / "scoring") && LedgerSeeds(corpus / "ledger") &&
              OwnOrderSeeds(corpus / "ownorder") && BoardFileSeeds(corpus / "boardfiles") &&
              CouponSettingsSeeds(corpus / "couponsettings") && PaperSettingsSeeds(corpus / "papersettings") &&
              NoteSeeds(corpus / "notes");
    // Only .Tr7 and .str fixtures are copied, into the system and scoring folders, replacing files
    // of the same name; this runs even when seed writing failed.
    for (const auto& entry : fs::directory_iterator(fixtures)) {
        const std::string ext = entry.path().extension().string();
        const char* harness = ext == ".Tr7" ? "system" : ext == ".str" ? "scoring" : nullptr;
        if (harness)
            fs::copy_file(entry.path(), corpus / harness / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    }
    // A failed seed write gives exit status 1 even though the fixtures were copied.
    return ok ? 0 : 1;
}
