// The start-list readers: the operator's copied page (both layouts), the
// Toto 75 pastes, the start-list export and the teletext pages.  Whatever the
// text, a reader either refuses it and leaves every table as it was, or
// fills the start-list tables with values the windows can show, and never
// touches anything but the start-list values.  What a reader filled in then
// goes through the code that shows it: the graph rows, the leg views, the
// board's sorts, its print and export, and the percentage points fill.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "conditions/ScoringConditions.h"
#include "conditions/ScoringFills.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "fuzz_check.h"
#include "platform/RecordingSurface.h"
#include "startlists/BoardOrder.h"
#include "startlists/BoardPrint.h"
#include "startlists/ExportFetch.h"
#include "startlists/OperatorPage.h"
#include "startlists/PastedToto.h"
#include "startlists/YlePages.h"
#include "views/ViewRules.h"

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

// The day the captions name, as a reader of a page or an export leaves it:
// none, or a day of the calendar, year-month-day or day "." month; never a
// text of the page taken whole.
bool CaptionDate(std::string_view date) {
    if (date.empty()) return true;
    if (IsYearMonthDayDate(date)) return IsDayOfTheCalendar(date);
    const std::size_t point = date.find('.');
    return point != std::string_view::npos &&
           ListCaptionDate({}, date.substr(point + 1), date.substr(0, point)) == date;
}

// The race date the bet file is written for: a day of the calendar the
// captions name too, or none where they name none.
bool RaceDate(const SystemTables& d) {
    if (d.RaceDateDayMonth != d.BetFileDate) return false;
    if (d.RaceDateDayMonth.empty()) return d.StartListDate.empty();
    return !d.StartListDate.empty() && BetFileDayMonth(d.RaceDateDayMonth) == d.RaceDateDayMonth;
}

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

void ShowStartLists(SystemData& d) {
    for (int leg = 1; leg <= kLegs; ++leg) {
        for (int h = 1; h <= kHorses; ++h) {
            GraphRow(d, leg, h);
            StartListPercentText(d, leg, h);
            StartListOddsText(d, leg, h);
        }
        LegGraph(d, leg);
    }
    PanelTops tops = StartNumberTops();
    SortEveryLeg(d, tops, SortKey::Odds);
    SortByStreck(d, tops);
    SnapshotBoardOrder(d, tops);
    RecordingSurface printer;
    const BoardPrintResult printed = PrintBoard(printer, d, BoardColumns{true, true, true, true}, PrintFont{"Arial", 10});
    FUZZ_CHECK(printed == (d.StartListEverImported == 1 ? BoardPrintResult::Printed : BoardPrintResult::NothingImported));
    fuzz::CheckPrintout(printer);
    BoardCsvLines(d);
    FillPointsFromPercentages(d, 1);
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) FUZZ_CHECK(d.ScoringPoints[leg][h][1] <= kMaxPoints);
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
    FUZZ_CHECK(CaptionDate(d.StartListDate));
    if (!report.refused && reader < 8) FUZZ_CHECK(RaceDate(d));
    if (!report.refused) ShowStartLists(d);
    static_cast<SystemTables&>(d) = static_cast<const SystemTables&>(*p.before);
    return 0;
}
