// The paper print of a system: a header with the counts and the price, then
// the blocks the user ticked (ranking, winner table, the conditions, the
// A/B/C/D list, win shares, the coupons and the own notes), one printer
// document per copy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SystemData.h"
#include "output/PaperSettings.h"
#include "platform/PrintSurface.h"

namespace trabol {

struct PaperPrintJob {
    // The blocks, in the order they print.
    bool rank = true;             // "Rankkaus"
    bool winners = true;          // "Voittaja"
    bool abcdConditions = true;   // "Ehdot ABCD"
    bool horseConditions = true;  // "Hevosen numero"
    bool scoring = true;          // "Pisteytysehdot"
    bool other = true;            // "Muut ehdot"
    bool abcdList = true;         // "Voittomahd."
    bool winShare = true;         // "Prosentit"
    bool coupons = true;          // "Kupongit"
    bool ownText = true;          // "Oma teksti"

    bool couponRange = false;     // a range instead of all coupons
    int firstCoupon = 1, lastCoupon = 1;
    int copies = 1;
    int topMm = 0, bottomMm = 0, leftMm = 0, rightMm = 0;
    LineSpacing spacing = LineSpacing::Normal;
    PrintFont font;               // the print font

    std::string priceText;        // the price as the main window shows it
    // The notes as the note window displays them, one entry per shown line,
    // and their font.
    std::vector<std::string> noteLines;
    PrintFont noteFont;

    // Shows an information message in the middle of a run (a ranking longer
    // than the page); may be empty.
    std::function<void(const std::string&)> inform;
};

enum class PaperPrintResult {
    Printed,     // every copy was sent (a copy may have ended early with its message)
    RangeWrong,  // the first coupon of the range lies after the last
    TooSmall,    // the page cannot hold the print
    NoCopies,    // no copy asked for
    NotStarted,  // the printer refused a document
};

constexpr const char* kPaperRangeWrong = "Kuponkien numerot väärin. Muuta.";
constexpr const char* kPaperTooSmall = "Liian pieni tulostusalue. Muuta kirjasin/markin./pap. koko";

// Prints `job` on `printer`.  `lineGap` is the extra space between lines of
// the last run, kept when no spacing is chosen, and updated.  A `SystemDate`
// of "DD" is emptied.  The caller shows the message of RangeWrong and TooSmall.
PaperPrintResult PrintSystemOnPaper(PrintSurface& printer, SystemData& d, const PaperPrintJob& job, double& lineGap);

// The reserve text that the coupon block prints for one leg of a coupon
// whose horses in that leg are `mask` (bit h-1 = horse h).
std::string PaperReserveText(const SystemTables& d, int leg, int mask);

}  // namespace trabol
