/*
 * Keeps a ledger of kLedgerRows rows of kLedgerColumns text cells, stored one cell per line, row
 * after row. Reading bounds the file size and tells an unreadable file apart from one that is no
 * ledger. Printing lays the cells out in columns under a heading repeated on every page and leaves
 * out rows whose cells are all empty.
 */
#include "grading/Ledger.h"

#include <cerrno>

#include "core/LineFile.h"

namespace trabol {

std::vector<std::string> LedgerFileLines(const Ledger& ledger) {
    std::vector<std::string> lines;
    lines.reserve(kLedgerLines);
    for (const auto& row : ledger.cells)
        for (const auto& cell : row) lines.push_back(cell);
    return lines;
}

bool ParseLedgerFile(const std::vector<std::string>& lines, Ledger& ledger) {
    // Too few lines leaves the ledger untouched, and lines past kLedgerLines are ignored.
    if (lines.size() < std::size_t(kLedgerLines)) return false;
    for (int r = 0; r < kLedgerRows; ++r)
        for (int k = 0; k < kLedgerColumns; ++k) ledger.cells[r][k] = lines[std::size_t(5 * r + k)];
    return true;
}

LedgerRead ReadLedgerFile(const std::string& path, Ledger& ledger) {
    std::vector<std::string> lines;
    // errno is cleared so that a value left by earlier calls is not read as EFBIG.
    errno = 0;
    // A file past the bound was measured, not read: no ledger is that large.
    if (!ReadTextLines(path, lines, kLedgerFileLimit)) return errno == EFBIG ? LedgerRead::NotLedger : LedgerRead::Unreadable;
    return ParseLedgerFile(lines, ledger) ? LedgerRead::Read : LedgerRead::NotLedger;
}

std::string LedgerFileDamagedText(const std::string& path) {
    return "Tiedosto " + path + " ei ole tuottotiedosto (500 riviä).";
}

std::string LedgerFileUnreadableText(const std::string& path) { return "Tiedostoa " + path + " ei voitu lukea."; }

const char* const kLedgerWidthSample = "123456789  12345678  12345678  12345678 123456789101234567891012345";

LedgerPrintResult PrintLedger(PrintSurface& printer, const PrintFont& font, const Ledger& ledger,
                              const std::function<void()>& tooNarrow) {
    LedgerPrintResult result;
    // The line height comes from the printer's font as it is before `font` is set; pitch rounds
    // it, while perPage divides by the unrounded value and truncates.
    result.fontSize = printer.Font().size;
    const PageMetrics m = ReadPageMetrics(printer);
    const double h = result.fontSize * m.pxPerMmV / 2.54;
    const int pitch = RoundHalfEven(h + h / 6);
    printer.SetFont(font);
    const int top = m.MmToPxV(10);
    const int x0 = m.MmToPxH(10);
    const int perPage = h > 0 ? int((m.height - 2 * top) / (h + h / 6)) : 0;

    // A refused job returns with started false and nothing else set.
    if (!printer.BeginDoc("Tuotot")) return result;
    result.started = true;
    // A page too narrow for the sample is reported by both the flag and the callback, but printing
    // goes on.
    if (m.width < printer.TextWidth(kLedgerWidthSample)) {
        result.tooNarrow = true;
        if (tooNarrow) tooNarrow();
    }
    int x[kLedgerColumns];
    // Each column starts after the width of the sample text of the column before it.
    x[0] = x0;
    x[1] = x[0] + printer.TextWidth("123456789  ");
    x[2] = x[1] + printer.TextWidth("12345678  ");
    x[3] = x[2] + printer.TextWidth("12345678  ");
    x[4] = x[3] + printer.TextWidth("12345678  ");
    static const char* const kHeading[kLedgerColumns] = {"PVM", "Panos", "Voitto", "Saldo", "Huomioita"};
    auto heading = [&] {
        for (int k = 0; k < kLedgerColumns; ++k) printer.TextOut(x[k], top, kHeading[k]);
    };
    heading();
    int i = 1;
    bool pageFull = false;
    for (const auto& row : ledger.cells) {
        bool empty = true;
        for (const auto& cell : row) empty = empty && cell.empty();
        if (empty) continue;
        // A new page is begun only for a row that needs it, so no page holds
        // the heading alone.
        if (pageFull) {
            printer.NewPage();
            heading();
            i = 1;
            pageFull = false;
        }
        for (int k = 0; k < kLedgerColumns; ++k) printer.TextOut(x[k], top + pitch * i, row[k]);
        ++i;
        // At least one row per page, however few lines fit.
        if (i >= perPage - 1) pageFull = true;
    }
    printer.EndDoc();
    return result;
}

}  // namespace trabol
