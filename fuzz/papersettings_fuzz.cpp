// The paper print settings reader ("ninst.pap").  The lines apply from the
// top until one is missing or the font size is no number; any bytes leave
// margins of 0..999 mm and a font of 1..512 points.  A file read
// whole, saved and read again gives the same settings and the same lines.
// Then the system prints on paper with what was read, and the grading
// printout, which takes the paper print's font, prints in it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SystemData.h"
#include "fuzz_check.h"
#include "grading/GradingReport.h"
#include "output/PaperPrint.h"
#include "output/PaperSettings.h"
#include "paper_program.h"
#include "platform/RecordingSurface.h"

using namespace trabol;

namespace {

// The window's state before the file is read.
PaperFileSettings StartState() {
    PaperFileSettings s;
    s.font = PrintFont{"System", 10};
    return s;
}

void CheckValid(const PaperFileSettings& s) {
    for (int mm : s.marginsMm) FUZZ_CHECK(mm >= 0 && mm <= 999);
    FUZZ_CHECK(s.font.size >= 1 && s.font.size <= kLargestFontSize);
    FUZZ_CHECK(s.spacing != LineSpacing::None);
}

void CheckPrints(const PaperFileSettings& s) {
    PaperPrintJob job;
    job.rank = s.rank;
    job.abcdList = s.chances;
    job.winners = s.winners;
    job.abcdConditions = s.conditions;
    job.coupons = s.coupons;
    job.ownText = s.ownText;
    job.topMm = s.marginsMm[0];
    job.bottomMm = s.marginsMm[1];
    job.leftMm = s.marginsMm[2];
    job.rightMm = s.marginsMm[3];
    job.spacing = s.spacing;
    job.font = s.font;
    job.priceText = "0,15 \xE2\x82\xAC";
    job.noteLines = {"Oma teksti"};
    fuzz::CheckPaperPrint(job);

    static const std::unique_ptr<SystemData> graded = [] {
        auto d = std::make_unique<SystemData>();
        test::BuildComputedExample(*d);
        return d;
    }();
    RecordingSurface printer;
    const GradingPrintResult result = PrintGradingResult(printer, s.font, *graded);
    FUZZ_CHECK(result == GradingPrintResult::Printed || result == GradingPrintResult::TooSmall);
    fuzz::CheckPrintout(printer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PaperFileSettings read = StartState();
    const bool whole = ReadPaperSettings(fuzz::Lines(data, size), read);
    CheckValid(read);
    if (whole) {
        // Saved through the bytes of a file and read again: the same settings
        // (the font's name in Windows-1252).
        const std::vector<std::string> written = fuzz::ThroughFile(PaperSettingsLines(read, true));
        PaperFileSettings again = StartState();
        FUZZ_CHECK(ReadPaperSettings(written, again));
        FUZZ_CHECK(again.font == fuzz::AsWritten(read.font));
        FUZZ_CHECK(PaperSettingsLines(again, true) == written);
    }
    CheckPrints(read);
    return 0;
}
