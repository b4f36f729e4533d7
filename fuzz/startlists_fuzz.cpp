// The start-list readers: the operator's copied page (both layouts), the
// Toto 75 pastes, the start-list export and the teletext pages.  Whatever the
// text, a reader either refuses it and leaves every table as it was, or
// fills the start-list tables with values the windows can show, and never
// touches anything but the start-list values.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/SystemData.h"
#include "fuzz_check.h"
#include "startlists/ExportFetch.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"
#include "startlists/YlePages.h"

using namespace trabol;

namespace {

struct Program {
    std::unique_ptr<SystemData> before, work;
};

Program& TheProgram() {
    static Program p = [] {
        Program q;
        q.before = std::make_unique<SystemData>();
        q.before->HorseLabels[1][1] = " 1 Earlier";
        q.before->HorsePresent[1][1] = 1;
        q.before->Marks[1][0][1] = 2;
        q.work = std::make_unique<SystemData>(*q.before);
        return q;
    }();
    return p;
}

bool ValidUtf8(const std::string& s) { return FromPage(ToPage(s)) == s; }

void CheckTables(const SystemTables& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            FUZZ_CHECK(d.HorsePresent[leg][h] == 0 || d.HorsePresent[leg][h] == 1);
            FUZZ_CHECK(d.HorseScratched[leg][h] == 0 || d.HorseScratched[leg][h] == 1);
            FUZZ_CHECK(ValidUtf8(d.HorseLabels[leg][h]));
            FUZZ_CHECK(ValidUtf8(d.PercentTexts[leg][h]));
        }
    }
    FUZZ_CHECK(d.Marks == TheProgram().before->Marks);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Program& p = TheProgram();
    SystemData& d = *p.work;
    const int reader = data[0] % 12;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    ImportReport report;
    std::string message;
    switch (reader) {
    case 0: report = ImportLinePage(d, text, PageGame::V75); break;
    case 1: report = ImportLinePage(d, text, PageGame::GS75); break;
    case 2: report = ImportTabPage(d, text, PageGame::V75); break;
    case 3: report = ImportTabPage(d, text, PageGame::GS75); break;
    case 4: report = PasteTotoDistributionText(d, text); break;
    case 5: report = PasteTotoStartListText(d, text, 12); break;
    case 6: report = PasteTotoStartListText(d, text, 7); break;
    case 7:
        d.GameCode = "v75";
        report = ImportStartListExport(d, text, "x");
        break;
    case 8: ReadTeletextStartListPage(d, 1, text, message); break;
    case 9: ReadTeletextStartListPage(d, 4, text, message); break;
    default: ReadTeletextStatusPage(d, text); break;
    }
    if (report.refused) {
        FUZZ_CHECK(!report.refusal.empty());
        if (reader != 7) FUZZ_CHECK(static_cast<const SystemTables&>(d) == static_cast<const SystemTables&>(*p.before));
    }
    CheckTables(d);
    static_cast<SystemTables&>(d) = static_cast<const SystemTables&>(*p.before);
    return 0;
}
