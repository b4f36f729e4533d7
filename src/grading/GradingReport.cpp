/*
 * Turns the results of the last grading in SystemData into a Swedish text report and a printout
 * with Finnish words. Both share the title from ResultTitle, which may clear a "DD" date in d, the
 * correct-row text, and CouponWinLine, which writes each winning coupon's 7-, 6- and 5-right rows
 * in either language. The printout measures the page first and refuses before starting a job when
 * the page is too small. It then prints the title, the sizes, the class block and, paged, the
 * winning coupons.
 */
#include "grading/GradingReport.h"

#include <algorithm>

#include "core/LineFile.h"
#include "core/NumberText.h"
#include "grading/Grading.h"

namespace trabol {
namespace {

// The words of one class: one row, several rows (after the count).
struct ClassWords {
    const char* one;
    // Starts with a blank, since it follows the count directly.
    const char* many;
};

// Example: with the Swedish seven words, 1 gives "1 sjua" and 15 gives "15 sjuor".
std::string Part(int count, const ClassWords& w) { return count == 1 ? std::string("1 ") + w.one : std::to_string(count) + w.many; }

}  // namespace

const char* const kGradingWidthSample = "Kup 23:  1 sjua + 15 sexor + 427 femmmor";

std::string ResultTitle(SystemData& d, const std::string& fixedTitle) {
    // A name of "NN" counts as none.
    std::string title = d.SystemName.empty() || d.SystemName == "NN" ? fixedTitle : d.SystemName;
    if (d.SystemDate == "DD") d.SystemDate.clear();
    if (!d.SystemDate.empty()) title += "  " + d.SystemDate;
    return title;
}

std::string CorrectRowText(const SystemData& d) {
    std::string t;
    for (int leg = 1; leg <= kLegs; ++leg) {
        if (leg > 1) t += ", ";
        t += std::to_string(d.CorrectRow[std::size_t(leg)]);
    }
    return t;
}

std::string CouponWinLine(int coupon, const CouponGradeRecord& r, WinWords words) {
    const bool fi = words == WinWords::Finnish;
    const ClassWords seven = fi ? ClassWords{"seiska", " seiskaa"} : ClassWords{"sjua", " sjuor"};
    const ClassWords six = fi ? ClassWords{"kuutonen", " kuutosia"} : ClassWords{"sexa", " sexor"};
    const ClassWords five = fi ? ClassWords{"viitonen", " viitosia"} : ClassWords{"femma", " femmor"};
    std::string line = "Kup " + std::to_string(coupon) + ":  ";
    // One-digit coupons get an extra blank so that numbers up to 99 line up.
    if (coupon < 10) line += ' ';
    std::string parts;
    auto add = [&parts](int count, const ClassWords& w) {
        // Classes with no rows are left out, and with none at all the line ends after the prefix.
        // Example: six 1 and five 3 give "Kup 7:   1 sexa + 3 femmor".
        if (count <= 0) return;
        if (!parts.empty()) parts += " + ";
        parts += Part(count, w);
    };
    add(r.seven, seven);
    add(r.six, six);
    add(r.five, five);
    return line + parts;
}

std::vector<std::string> GradingReportLines(SystemData& d) {
    std::vector<std::string> lines;
    lines.push_back(ResultTitle(d, "Trabol V75"));
    lines.emplace_back();
    lines.push_back("Storlek: " + std::to_string(d.RowCount) + " rader, " + std::to_string(d.CouponCount) +
                    " kuponger.");
    lines.emplace_back();
    lines.push_back("Rätt rad: " + CorrectRowText(d));
    lines.emplace_back();
    // Record 0 is unused and skipped; only coupons whose win flag is 1 are listed.
    for (std::size_t c = 1; c < d.CouponGradeRecords.size(); ++c)
        if (d.CouponGradeRecords[c].win == 1) lines.push_back(CouponWinLine(int(c), d.CouponGradeRecords[c], WinWords::Swedish));
    return lines;
}

std::string ReportFilePath(const std::string& chosen) { return ForceExtension(chosen, ".txt"); }

GradingPrintResult PrintGradingResult(PrintSurface& printer, const PrintFont& font, SystemData& d) {
    const PageMetrics m = ReadPageMetrics(printer);
    const double fontHeight = m.LineHeight(font.size);
    // The line pitch is the font's line height plus a sixth, with 20 mm margins.
    const int pitch = RoundHalfEven(fontHeight + fontHeight / 6);
    // The font is set before the sample is measured, so the width check uses it; on TooSmall it
    // stays set and no job is begun.
    printer.SetFont(font);
    const int top = m.MmToPxV(20);
    const int left = m.MmToPxH(20);
    const int linesPerPage = pitch > 0 ? RoundHalfEven(double(m.height - 2 * top) / pitch) : 0;
    if (linesPerPage < 14 || m.width - 2 * left < printer.TextWidth(kGradingWidthSample))
        return GradingPrintResult::TooSmall;

    // Payouts count as known when any of the three classes has one.
    const bool payoutKnown = d.RowPayout[7] != 0 || d.RowPayout[6] != 0 || d.RowPayout[5] != 0;
    const std::string title = ResultTitle(d, "Trabol 75");
    if (!printer.BeginDoc(title)) return GradingPrintResult::NotStarted;
    // Gives the y of line n below the title, fractions allowed.
    auto at = [&](double lines) { return RoundHalfEven(top + pitch * lines); };

    PrintFont heading = WithPixelHeight(font, RoundHalfEven(1.3 * fontHeight), printer);
    heading.bold = true;
    printer.SetFont(heading);
    printer.TextOut(left, top, title);
    printer.SetFont(font);

    printer.TextOut(left, at(1.5), std::to_string(d.RowCount) + " riv.   " + std::to_string(d.CouponCount) + " kup.");
    printer.TextOut(left, at(2.5), "Oikea rivi " + CorrectRowText(d));

    const auto& totals = d.GradeTotals;
    // Without rows of five or more right, only the no-win line follows the header.
    if (totals[7] == 0 && totals[6] == 0 && totals[5] == 0) {
        printer.TextOut(left, at(3.7), "Ei voittoa");
        printer.EndDoc();
        return GradingPrintResult::Printed;
    }

    // The class block: labels, then the counts right-aligned on their
    // numbers, then (with payouts) the payout of one row of the class.
    const int xa = left + printer.TextWidth("Re");
    const char* labels[3] = {"7 oikein  ", "6 oikein  ", "5 oikein  "};
    int labelWidth = 0, numberWidth = 0;
    for (int i = 0; i < 3; ++i) {
        labelWidth = std::max(labelWidth, printer.TextWidth(labels[i]));
        numberWidth = std::max(numberWidth, printer.TextWidth(std::to_string(totals[std::size_t(7 - i)])));
    }
    // The right edge of the widest count: each count is placed to end there.
    const int numberEnd = xa + labelWidth + numberWidth;
    const std::string each = " kpl  á";
    for (int i = 0; i < 3; ++i) {
        const int k = 7 - i;
        const int y = at(3.7 + i);
        const std::string number = std::to_string(totals[std::size_t(k)]);
        printer.TextOut(xa, y, labels[i]);
        printer.TextOut(numberEnd - printer.TextWidth(number), y, number + (payoutKnown ? each : " kpl"));
        if (payoutKnown)
            printer.TextOut(numberEnd + printer.TextWidth(each + "  "), y,
                            FormatAmountText(d.RowPayout[std::size_t(k)]) + " €");
    }
    const double sum = d.ClassWinnings[7] + d.ClassWinnings[6] + d.ClassWinnings[5];
    printer.TextOut(xa, at(7), payoutKnown ? "Voitto " + FormatAmountText(sum) + " €" : std::string("Voitto  ? €"));

    int line = 7;
    for (std::size_t c = 1; c < d.CouponGradeRecords.size(); ++c) {
        if (d.CouponGradeRecords[c].win != 1) continue;
        if (++line > linesPerPage) {
            printer.NewPage();
            line = 1;
        }
        printer.TextOut(left, at(line + 0.3), CouponWinLine(int(c), d.CouponGradeRecords[c], WinWords::Finnish));
    }
    printer.EndDoc();
    return GradingPrintResult::Printed;
}

}  // namespace trabol
