// The result of a grading taken out of the program: the printout and the
// Swedish text report.  Both read what the last grading left in SystemData.
#pragma once

#include <string>
#include <vector>

#include "core/SystemData.h"
#include "platform/PrintSurface.h"

namespace trabol {

// The title of printout and report: SystemName, or `fixedTitle` when there
// is none, followed by two blanks and SystemDate when there is a date.  A
// SystemDate of "DD" (no date) is emptied in `d` on the way.
std::string ResultTitle(SystemData& d, const std::string& fixedTitle);

// The winners of the seven legs joined by ", " (0 for a leg without one).
std::string CorrectRowText(const SystemData& d);

// One winning coupon as the printout ("Kup 7:   1 kuutonen + 3 viitosia")
// or the report ("Kup 7:   1 sexa + 3 femmor") writes it.
enum class WinWords { Finnish, Swedish };
std::string CouponWinLine(int coupon, const CouponGradeRecord& record, WinWords words);

// The lines of the text report.
std::vector<std::string> GradingReportLines(SystemData& d);

// A path chosen for the report, with the extension ".txt".
std::string ReportFilePath(const std::string& chosen);

// The printout's widest line: the page must hold it between the margins.
extern const char* const kGradingWidthSample;

enum class GradingPrintResult { Printed, TooSmall, NotStarted };

// Prints the grading in `font` (the result window's chosen printer font),
// which stays the printer's font afterwards.  TooSmall: fewer than 14 lines
// fit down the page or the sample line does not fit across; nothing was
// printed.  NotStarted: the printer refused the job.
GradingPrintResult PrintGradingResult(PrintSurface& printer, const PrintFont& font, SystemData& d);

}  // namespace trabol
