// The returns ledger reader (*.eko).  Any bytes either read as a whole
// ledger or are refused, and the ledger on show stays as it was (the window
// then shows its message).  A read ledger saved and read again is the same
// ledger, and its printout holds every row that has text, once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "grading/Ledger.h"
#include "platform/RecordingSurface.h"

using namespace trabol;

namespace {

// The ledger on show when the file is opened: a few rows typed in, so that
// a half-read file would show.
const Ledger& OnShow() {
    static const Ledger ledger = [] {
        Ledger l;
        l.cells[0][0] = "1.1.2026";
        l.cells[0][4] = "alku";
        l.cells[42][4] = "kesken";
        l.cells[99][3] = "-10";
        return l;
    }();
    return ledger;
}

bool RowHasText(const std::array<std::string, kLedgerColumns>& row) {
    for (const auto& cell : row)
        if (!cell.empty()) return true;
    return false;
}

// Prints the ledger in the printer's font; every row with text prints its
// five cells on one line, under the heading of its page.
void CheckPrint(const Ledger& ledger) {
    RecordingSurface printer;
    const PrintFont font{"Arial", 10};
    printer.SetFont(font);
    const LedgerPrintResult result = PrintLedger(printer, font, ledger);
    FUZZ_CHECK(result.started && !result.tooNarrow);
    fuzz::CheckPrintout(printer);
    int rows = 0;
    for (const auto& row : ledger.cells) rows += RowHasText(row);
    FUZZ_CHECK(printer.Texts().size() == std::size_t(kLedgerColumns * (printer.Pages() + rows)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = fuzz::Lines(data, size);
    Ledger read = OnShow();
    if (!ParseLedgerFile(lines, read)) {
        FUZZ_CHECK(read == OnShow());
        return 0;
    }
    // Saved through the bytes of a file and read again: the same ledger,
    // less the characters Windows-1252 cannot hold.
    const std::vector<std::string> written = fuzz::ThroughFile(LedgerFileLines(read));
    Ledger again = OnShow();
    FUZZ_CHECK(ParseLedgerFile(written, again));
    Ledger saved = read;
    for (auto& row : saved.cells)
        for (auto& cell : row) cell = fuzz::AsWritten(cell);
    FUZZ_CHECK(again == saved);
    CheckPrint(read);
    return 0;
}
