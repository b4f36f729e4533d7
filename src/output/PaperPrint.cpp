/*
 * Lays a system out on printer pages. PrintSystemOnPaper first works out the page metrics,
 * margins, line pitch and pen width and stores them in a PaperRun. It refuses a page that cannot
 * hold the widest ranking line or 18 lines, then opens one printer document per copy. Each copy
 * prints the header and then each ticked block in a fixed order. The blocks pass their position on
 * through the run's line, x, blockEnd and rightEdge fields, so the winner table can sit beside the
 * ranking or below it. A header or ranking that does not fit ends that copy early; later copies
 * still print.
 */
#include "output/PaperPrint.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "output/PaperBlocks.h"

namespace trabol {

// Turns bold on for this text only and then off again, keeping the rest of the current font. A
// font that was bold before the call comes out not bold.
void PaperRun::Bold(int px, int py, const std::string& text) {
    PrintFont f = s.Font();
    f.bold = true;
    s.SetFont(f);
    s.TextOut(px, py, text);
    f.bold = false;
    s.SetFont(f);
}

void PaperRun::Centred(int x1, int x2, int py, const std::string& text) {
    // Centres the text between x1 and x2 by half the spare width, rounded half to even. For
    // example, x1=100, x2=200 and a text 41 wide give 100+round(29.5)=130.
    s.TextOut(x1 + RoundHalfEven((x2 - x1 - w(text)) / 2.0), py, text);
}

// Joins each point to the next with a line; an empty list or a single point draws nothing.
// Pointing into the initializer list is valid because its elements live until the call returns.
void PaperRun::Path(std::initializer_list<std::pair<int, int>> points) {
    const std::pair<int, int>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) s.Line(prev->first, prev->second, p.first, p.second);
        prev = &p;
    }
}

namespace {

// The widest line the ranking block needs; the whole print is refused when this does not fit
// between the margins.
const char* const kWidthSample = "   Lähtö 1:   1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16  ";
// Group letters indexed by group number 1..4; index 0 is not used as a group.
const char* const kLetters[5] = {"", "A", "B", "C", "D"};

// Header; false when its lines do not fit across the page (the copy then
// ends with the message printed below the header).
bool PrintHeader(PaperRun& r, SystemData& d) {
    // The counts and the price print only when a full or reduced system exists; the full-system
    // size line prints either way.
    const bool hasSystem = d.SystemExists == 1 || d.ReducedSystemExists == 1;
    // An empty name or "NN" prints the program name instead.
    std::string title = d.SystemName.empty() || d.SystemName == "NN" ? std::string("Trabol T7") : d.SystemName;
    // The "DD" date is cleared in the caller's data itself, not only for this print.
    if (d.SystemDate == "DD") d.SystemDate.clear();
    if (!d.SystemDate.empty()) title += "  " + d.SystemDate;
    // The title font is 1.3 line heights high; the print font is set back right after the title.
    r.s.SetFont(WithPixelHeight(r.job.font, RoundHalfEven(1.3 * r.LH), r.s));
    r.Bold(r.L, r.T, title);
    r.s.SetFont(r.job.font);

    int widest = r.w(title);
    if (hasSystem) {
        const std::string counts = "Rivien lukum. " + std::to_string(d.RowCount) + " riviä, " +
                                   std::to_string(d.CouponCount) + " kup.";
        const std::string price = "Hinta " + r.job.priceText;
        r.Text(r.L, RoundHalfEven(r.T + 1.5 * r.P), counts);
        r.Text(r.L, RoundHalfEven(r.T + 2.5 * r.P), price);
        widest = std::max(r.w(counts), r.w(price));
    }
    r.Text(r.L, RoundHalfEven(r.T + 3.7 * r.P),
           "Rivien lukum. järjestelmässä " + std::to_string(d.FullSystemSize) + " riviä.");
    if (widest + r.L > r.PW - r.L - r.R) {
        r.Text(r.L, r.T + 8 * r.P, kPaperTooSmall);
        return false;
    }
    r.blockEnd = RoundHalfEven(r.T + 5.5 * r.P);
    r.line = r.blockEnd + r.P;
    r.x = r.L;
    r.rightEdge = r.L;
    return true;
}

// One group's horses in one leg as text. A cell that is too wide is split into a first and a
// second printed line.
struct RankCell {
    std::string first, second;
    int width = 0;
    bool split = false;
};

// Ranking of the marked horses per group and leg; false when it ran past
// the last line of the page (the copy then ends).
bool PrintRanking(PaperRun& r) {
    const SystemTables& d = r.d;
    // Indexed [group][leg] from 1, with index 0 unused; rows holds 1 or 2 printed lines per leg.
    RankCell cell[5][8];
    int rows[8] = {};
    int colW[5] = {};
    // Each cell lists, through BlankNum, the horses whose mark in that leg equals the group
    // number.
    for (int l = 1; l <= kLegs; ++l) {
        rows[l] = 1;
        for (int g = 1; g <= kGroups; ++g) {
            std::string t;
            for (int h = 1; h <= kHorses; ++h)
                if (d.Marks[std::size_t(l)][0][std::size_t(h)] == g) t += BlankNum(h);
            cell[g][l].first = t;
            cell[g][l].width = r.w(t);
        }
    }
    // Each column is as wide as its widest cell, but never narrower than " A".
    for (int g = 1; g <= kGroups; ++g) {
        colW[g] = r.w(" A");
        for (int l = 1; l <= kLegs; ++l) colW[g] = std::max(colW[g], cell[g][l].width);
    }
    // avail is the width left for the four columns after the leg label; quarter is an even share
    // of it per column.
    const int avail = r.PW - r.L - r.R - r.w("   Lähtö 5:    ");
    const int quarter = avail / 4;
    const int gap = r.w("   ");
    auto sum = [&] { return colW[1] + colW[2] + colW[3] + colW[4]; };
    // The columns fit when they, the three gaps between them and any extra width stay within
    // avail.
    auto fits = [&](int extra) { return sum() + extra <= avail - 3 * gap; };

    // Narrows groups A to D in turn and stops as soon as everything fits; for D one more gap must
    // fit. Only a column wider than a quarter (gap included) is touched, and within it only cells
    // over a quarter are split.
    for (int g = 1; g <= kGroups; ++g) {
        if (fits(g == 4 ? gap : 0)) break;
        if (colW[g] + gap <= quarter) continue;
        for (int l = 1; l <= kLegs; ++l) {
            RankCell& c = cell[g][l];
            if (c.width + gap <= quarter) continue;
            std::string s1, s2;
            for (int h = 1; h <= kHorses; ++h) {
                if (d.Marks[std::size_t(l)][0][std::size_t(h)] != g) continue;
                // A horse goes on the first line while there is still room for one more two-digit
                // number; the rest go on the second line.
                if (r.w(s1 + "  16") < quarter) s1 += BlankNum(h);
                else s2 += BlankNum(h);
            }
            c.first = s1;
            // A second part wider than the first means the split did not help, so the message
            // takes its place.
            c.second = r.w(s2) > r.w(s1) ? std::string("Liian pieni tulostusalue.") : s2;
            c.split = true;
            c.width = r.w(s1);
            rows[l] = 2;
        }
        colW[g] = 0;
        for (int l = 1; l <= kLegs; ++l) colW[g] = std::max(colW[g], cell[g][l].width);
    }
    // If the columns are still too wide, the message's three words replace the first lines of
    // groups A to C in every leg, so the message reads across the table.
    if (!fits(0)) {
        const char* words[4] = {"", "Liian", "pieni", "tulostusalue."};
        for (int l = 1; l <= kLegs; ++l)
            for (int g = 1; g <= 3; ++g) cell[g][l].first = words[g];
    }

    int X[6] = {};
    // Column starts: X[1] comes after the leg label, and each next one lies a column width and a
    // gap further on. X[5] is the table's right end.
    X[1] = r.L + r.w("   Lähtö 5:  ");
    for (int g = 2; g <= 4; ++g) X[g] = X[g - 1] + colW[g - 1] + gap;
    const int end = X[4] + colW[4] + r.b();
    X[5] = end;
    const int b = r.b();

    r.Bold(r.L, r.line, "Rankkaus");
    int y = r.T + 8 * r.P;
    for (int g = 1; g <= 3; ++g)
        r.Text(X[g] - b + RoundHalfEven((X[g + 1] - X[g] - r.w(kLetters[g])) / 2.0), y, kLetters[g]);
    r.Text(RoundHalfEven((X[4] + end - r.w("D")) / 2.0), y, "D");
    r.HLine(X[1] - b, end + b, y - r.dr);

    int n = 9;
    // Moves down one line. Reaching linesPerPage reports the message through inform when one is
    // set, and returns false so the caller ends the copy.
    auto nextLine = [&] {
        ++n;
        if (n == r.linesPerPage) {
            if (r.job.inform) r.job.inform(kPaperTooSmall);
            return false;
        }
        y = r.T + n * r.P;
        return true;
    };
    for (int l = 1; l <= kLegs; ++l) {
        y = r.T + n * r.P;
        r.HLine(r.L + b, end + b, y - r.dr);
        r.Text(r.L + r.w("  "), y, " Lähtö " + std::to_string(l));
        for (int g = 1; g <= kGroups; ++g) r.Text(X[g], y, cell[g][l].first);
        if (!nextLine()) return false;
        if (rows[l] == 2) {
            for (int g = 1; g <= kGroups; ++g)
                if (cell[g][l].split) r.Text(X[g], y, cell[g][l].second);
            if (!nextLine()) return false;
        }
        // The frame and the column lines are redrawn after each leg down to its last line, so a
        // stop leaves the frame drawn as far as the last finished leg.
        r.Path({{r.L + b, r.T + 9 * r.P - r.dr},
                {r.L + b, y - r.dr},
                {end + b, y - r.dr},
                {end + b, r.T + 8 * r.P - r.dr}});
        for (int g = 1; g <= kGroups; ++g) r.VLine(X[g] - b, r.T + 8 * r.P - r.dr, y - r.dr);
    }
    r.rightEdge = end + b;
    r.blockEnd = r.T + n * r.P;
    r.line = r.T + RoundHalfEven(6.5 * r.P);
    r.x = r.rightEdge + r.w("AAAA");
    return true;
}

void PrintWinnerTable(PaperRun& r) {
    const SystemTables& d = r.d;
    const int b = r.b(), gap = r.w("   ");
    int m = 0;
    for (int g = 1; g <= kGroups; ++g) m = std::max(m, r.w(kLetters[g]));
    // The table width: four columns of the widest letter with a gap each, plus a border on both
    // sides.
    const int Wt = 2 * b + 4 * m + 4 * gap;
    bool newPage = false;
    // Picks one of three placements. The table goes beside the previous block when it ends left of
    // the right margin. It goes on a new page when fewer than 13 lines remain below blockEnd.
    // Otherwise it goes just below blockEnd.
    if (r.rightEdge + r.w("AAAA") + Wt < r.PW - r.R) {
        r.line = r.T + RoundHalfEven(6.5 * r.P);
        r.x = r.job.rank ? r.rightEdge + r.w("AAAA") : r.L;
    } else if (r.PH - r.B <= r.blockEnd + 11 * r.P + 2 * r.P) {
        r.NewPage();
        newPage = true;
        r.x = r.L;
        r.line = r.T;
    } else {
        r.line = r.blockEnd + r.P;
        r.x = r.L;
    }
    const int x = r.x, y = r.line;
    const double P = r.P;
    r.Bold(x, y, "Voittaja");
    // Five column borders; group g lies between C[g-1] and C[g].
    int C[5];
    C[0] = x + b;
    for (int i = 1; i <= 4; ++i) C[i] = C[i - 1] + gap + m;
    for (int g = 1; g <= kGroups; ++g) r.Centred(C[g - 1], C[g], RoundHalfEven(y + 1.5 * P), kLetters[g]);
    // Prints each winner count k from 0 to 7 that is allowed and not impossible in its group's
    // column. Row 2.5 holds 7 and row 9.5 holds 0.
    for (int k = 7; k >= 0; --k)
        for (int g = 1; g <= kGroups; ++g)
            if (d.WinnerCountAllowed[std::size_t(k)][std::size_t(g)] == 1 &&
                d.WinnerCountImpossible[std::size_t(k)][std::size_t(g)] == 0)
                r.Centred(C[g - 1], C[g], RoundHalfEven(y + (9.5 - k) * P), std::to_string(k));
    // Turns a count of lines below y into a pixel y, lifted by dr so the rules fall between text
    // lines.
    auto at = [&](double lines) { return RoundHalfEven(y + lines * P - r.dr); };
    for (int j = 1; j <= 8; ++j) r.HLine(C[0], C[4], at(j + 1.5));
    for (int i = 1; i <= 3; ++i) r.VLine(C[i], at(1.5), at(10.5));
    r.Path({{C[0], at(1.5)}, {C[4], at(1.5)}, {C[4], at(10.5)}, {C[0], at(10.5)}, {C[0], at(1.5)}});
    // Beside the ranking the ranking may reach further down than this table.
    const int end = RoundHalfEven(y + 10.5 * P);
    // After a new page only this table counts; beside the ranking the lower of the two ends
    // counts.
    r.blockEnd = newPage ? end : std::max(r.blockEnd, end);
    r.x = C[4] + r.w("AAAA");
}

// One copy inside its open document; the document is ended by the caller.
void PrintCopy(PaperRun& r, SystemData& d) {
    r.s.SetFont(r.job.font);
    // A header that does not fit ends the copy at once; so does a ranking that runs past the page.
    if (!PrintHeader(r, d)) return;
    if (r.job.rank && !PrintRanking(r)) return;
    if (r.job.winners) PrintWinnerTable(r);
    if (r.job.abcdConditions) PrintAbcdConditions(r);
    if (r.job.horseConditions) PrintHorseConditions(r);
    if (r.job.scoring) PrintScoringConditions(r);
    if (r.job.other) PrintOtherConditions(r);
    if (r.job.abcdList) PrintAbcdList(r);
    if (r.job.winShare) PrintWinShare(r, d);
    if (r.job.coupons) PrintCoupons(r, d);
    if (r.job.ownText) PrintOwnText(r);
}

}  // namespace

PaperPrintResult PrintSystemOnPaper(PrintSurface& printer, SystemData& d, const PaperPrintJob& job, double& lineGap) {
    // The range is checked only when coupons print and a range is chosen.
    if (job.coupons && job.couponRange && job.firstCoupon > job.lastCoupon) return PaperPrintResult::RangeWrong;

    PaperRun r(printer, d, job);
    const PageMetrics m = ReadPageMetrics(printer);
    r.pxPerMmV = m.pxPerMmV;
    r.pxPerMmH = m.pxPerMmH;
    r.PW = m.width;
    r.PH = m.height;
    r.LH = m.LineHeight(job.font.size);
    // None keeps the caller's previous lineGap. For example, LH=60 with Normal gives a gap of 10,
    // so P=70.
    switch (job.spacing) {
        case LineSpacing::ExtraLarge: lineGap = r.LH / 1.4; break;
        case LineSpacing::Large: lineGap = r.LH / 2.5; break;
        case LineSpacing::Normal: lineGap = r.LH / 6.0; break;
        case LineSpacing::Small: lineGap = 0; break;
        case LineSpacing::None: break;
    }
    r.P = RoundHalfEven(r.LH + lineGap);
    printer.SetFont(job.font);
    r.T = m.MmToPxV(job.topMm);
    r.B = m.MmToPxV(job.bottomMm);
    r.L = m.MmToPxH(job.leftMm);
    r.R = m.MmToPxH(job.rightMm);
    const double pitch = r.LH + lineGap;
    // A page that reports no size gives no pitch: nothing fits on it.
    r.linesPerPage = pitch > 0 ? int(std::trunc((r.PH - r.T - r.B) / pitch)) : 0;
    // dr lifts the rules above the text baseline. For example, P=70 and LH=60 give 70-63=7.
    r.dr = r.P - RoundHalfEven(1.05 * r.LH);
    const PrintFont& f = job.font;
    const bool boldOnly = f.bold && !f.italic && !f.underline && !f.strikeOut;
    // The pen grows by one pixel per 50 of line height and doubles for a font that is only bold.
    // For example, LH=60 gives (1+1)*1=2.
    printer.SetPenWidth((RoundHalfEven(r.LH / 50) + 1) * (boldOnly ? 2 : 1));

    // The size checks run before the copies check, so an unprintable page reports TooSmall even
    // when no copies are asked for.
    if (r.w(kWidthSample) > r.PW - r.L - r.R || r.linesPerPage < 18) return PaperPrintResult::TooSmall;
    if (job.copies <= 0) return PaperPrintResult::NoCopies;

    for (int copy = 0; copy < job.copies; ++copy) {
        // A refused document ends the whole run; copies printed before it stay sent.
        if (!printer.BeginDoc("Trabol T7")) return PaperPrintResult::NotStarted;
        PrintCopy(r, d);
        printer.EndDoc();
        // Every copy starts from the print font, whatever the last block left.
        printer.SetFont(job.font);
    }
    return PaperPrintResult::Printed;
}

}  // namespace trabol
