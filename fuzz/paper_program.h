// The paper print of the harnesses of its settings files: a computed system
// printed on the recording printer.
#pragma once

#include <memory>

#include "SystemFileExample.h"
#include "conditions/AbcdDistributions.h"
#include "core/SystemData.h"
#include "fuzz_check.h"
#include "output/PaperPrint.h"
#include "platform/RecordingSurface.h"

namespace trabol::fuzz {

// Prints `job` (one copy) of the computed example.  A page too small for
// the font and margins prints nothing; otherwise the print is whole.
inline void CheckPaperPrint(const PaperPrintJob& job) {
    // A fresh system's row tables are empty already: only the small tables
    // get their defaults, which every print puts back.
    static const std::unique_ptr<SystemData> work = [] {
        auto d = std::make_unique<SystemData>();
        SetTableDefaults(*d);
        FillAbcdDistributionTexts(*d);
        test::BuildComputedExample(*d);
        return d;
    }();
    static const SystemTables before = *work;
    RecordingSurface printer;
    double gap = 0;
    const PaperPrintResult result = PrintSystemOnPaper(printer, *work, job, gap);
    static_cast<SystemTables&>(*work) = before;
    FUZZ_CHECK(result == PaperPrintResult::Printed || result == PaperPrintResult::TooSmall);
    FUZZ_CHECK(printer.Documents() == (result == PaperPrintResult::Printed ? 1 : 0));
    CheckPrintout(printer);
}

}  // namespace trabol::fuzz
