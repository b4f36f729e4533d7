// The returns ledger: 100 rows of five free-text cells (date, stake, win,
// balance, notes) that the user types; its *.eko file and its printout.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/PrintSurface.h"

namespace trabol {

constexpr int kLedgerRows = 100;
constexpr int kLedgerColumns = 5;
constexpr int kLedgerLines = kLedgerRows * kLedgerColumns;

struct Ledger {
    std::array<std::array<std::string, kLedgerColumns>, kLedgerRows> cells;  // every cell empty
    bool operator==(const Ledger&) const = default;
};

// The bound of a ledger file read: 500 cells typed full (32,767 characters,
// the cell editor's limit) make 16.4 MB.
constexpr std::size_t kLedgerFileLimit = std::size_t(32) << 20;

// The file's 500 lines: line 5 * r + k + 1 holds row r, column k.
std::vector<std::string> LedgerFileLines(const Ledger& ledger);
// Reads the 500 lines of a ledger file (lines after the 500th are ignored).
// False, with `ledger` untouched, when the file holds fewer lines.
bool ParseLedgerFile(const std::vector<std::string>& lines, Ledger& ledger);

// Reads a ledger file into `ledger`, which changes only when the whole
// file was read and holds a ledger.  A file that could not be read (no
// such file, a folder, a link loop, one this user may not read) is not
// called damaged: a good ledger told so might be thrown away.
enum class LedgerRead { Read, Unreadable, NotLedger };
LedgerRead ReadLedgerFile(const std::string& path, Ledger& ledger);

// The message of a ledger file that was read and does not hold 500 lines.
std::string LedgerFileDamagedText(const std::string& path);
// The message of a ledger file that could not be read.
std::string LedgerFileUnreadableText(const std::string& path);

// The widest line the printout expects to fit across the page.
extern const char* const kLedgerWidthSample;

struct LedgerPrintResult {
    bool started = false;
    bool tooNarrow = false;  // the width sample did not fit; printed anyway
    double fontSize = 0;     // the point size the layout used
};

// Prints the rows that hold any text under the heading "PVM", "Panos",
// "Voitto", "Saldo", "Huomioita", repeated on every page.  The line pitch
// follows the printer's current font; the text is printed in `font`.
// `tooNarrow` is called (before anything is drawn) when the width sample
// does not fit across the page.
LedgerPrintResult PrintLedger(PrintSurface& printer, const PrintFont& font, const Ledger& ledger,
                              const std::function<void()>& tooNarrow = {});

}  // namespace trabol
