// The condition blocks of the paper print, each as the row engine applies it.
#include <algorithm>

#include "output/PaperBlocks.h"

namespace trabol {
namespace {

// Index 0 is empty so that group numbers 1..4 pick their letter directly.
const char* const kLetters[5] = {"", "A", "B", "C", "D"};

}  // namespace

// Draws one table per active ABCD condition, flowing left to right from the shared cursor r.x and
// r.line and wrapping to a new row below blockEnd when the next table would pass the right margin.
void PrintAbcdConditions(PaperRun& r) {
    const SystemTables& d = r.d;
    const double P = r.P;
    const int b = r.b();
    const int n = d.ActiveAbcdConditionCount;
    // Without conditions a two-line notice goes at the cursor, moving below the last block when it
    // does not fit on the current line.
    if (n == 0) {
        if (r.x + r.w("Ei ole") > r.PW - r.R) {
            r.line = r.blockEnd + r.P;
            r.x = r.L;
            if (r.Breaks(r.line, 2 * r.P)) {
                r.NewPage();
                r.line = r.T;
                r.blockEnd = r.T + 2 * r.P;
            }
        }
        r.Bold(r.x, r.line, "Ehdot, ABCD");
        r.Text(r.x, r.line + r.P, "Ei ole");
        r.blockEnd = std::max(r.blockEnd, r.line + 2 * r.P);
        return;
    }

    const int gap2 = r.w("  ");
    int m = 0;
    for (int g = 1; g <= kGroups; ++g) m = std::max(m, r.w(kLetters[g]));
    const int Ht = RoundHalfEven(9.5 * P);
    const int labelW = r.w(" Lähtö 5  ");
    // c[0] is the left edge of the leg labels, c[1]..c[5] bound the four group columns and
    // c[5]..c[6] the count column.
    auto columns = [&](int x, int c[7]) {
        c[0] = x + b;
        c[1] = c[0] + labelW;
        for (int i = 2; i <= 6; ++i) c[i] = c[i - 1] + gap2 + m;
    };
    int c[7];
    columns(r.x, c);
    // A table without its labels is step wide.
    const int step = c[6] - c[1];
    // How many tables fit to the right of the cursor.
    const int besideCount = std::max(0, (r.PW - r.R - c[1]) / step);
    // A row at the left margin begins with the leg labels; the width check
    // of the run leaves room for at least one table after them.
    int atMargin[7];
    columns(r.L, atMargin);
    const int rowCount = std::max(1, (r.PW - r.R - atMargin[1]) / step);
    // The tables start beside the previous block when all of them fit there, or when the part left
    // after full rows does: rowCount 4, besideCount 2 and n 6 leave 6 % 4 = 2, which fits.
    const bool beside = n <= besideCount || (n > rowCount && n % rowCount <= besideCount);
    if (!beside) {
        r.x = r.L;
        r.line = r.blockEnd + r.P;
        if (r.Breaks(r.line, Ht + 2 * r.P)) {
            r.NewPage();
            r.line = r.T;
            r.blockEnd = r.T + Ht;
        }
    }

    bool firstOfRow = true, firstRow = true;
    for (int cond = 1; cond <= kConditions; ++cond) {
        const auto ci = std::size_t(cond);
        // A condition is active when its cell [0][0] is nonzero.
        if (d.AbcdConditionCells[0][0][ci] == 0) continue;
        const int x = r.x, y = r.line;
        columns(x, c);
        auto at = [&](double lines) { return RoundHalfEven(y + lines * P); };
        if (firstOfRow) {
            // Only the first row's heading gives the number of conditions.
            r.Bold(x, y, firstRow ? "Ehdot, ABCD, " + Num(n) + " st" : std::string("Ehdot, ABCD"));
            for (int l = 1; l <= kLegs; ++l)
                r.Text(x + b + RoundHalfEven((c[1] - c[0] - r.w("Lähtö 5")) / 2.0), y + RoundHalfEven((l + 1.5) * P),
                       "Avd " + Num(l));
        }
        r.Centred(c[1], c[6], at(1.5), Num(cond));
        for (int g = 1; g <= kGroups; ++g)
            for (int l = 1; l <= kLegs; ++l)
                if (d.AbcdConditionCells[std::size_t(l)][std::size_t(g)][ci] == 1)
                    r.Centred(c[g], c[g + 1], at(l + 1.5), kLetters[g]);
        // A count is shown when it is neither forbidden nor unreachable; count 0 sits on the
        // lowest line and 7 on the highest.
        for (int k = 0; k <= 7; ++k)
            if (d.AbcdCountForbidden[std::size_t(k)][ci] == 0 && d.AbcdCountUnreachable[std::size_t(k)][ci] == 0)
                r.Centred(c[5], c[6], at(9.5 - k), Num(k));

        auto rule = [&](double lines) { return RoundHalfEven(y + lines * P - r.dr); };
        r.DoublePen();
        // The thick outline surrounds the group columns and the count column, which is one line
        // taller.
        r.Path({{c[1], rule(1.5)}, {c[6], rule(1.5)}, {c[6], rule(10.5)}, {c[5], rule(10.5)},
                {c[5], rule(9.5)}, {c[1], rule(9.5)}, {c[1], rule(1.5)}});
        r.RestorePen();
        // Rules reach over the leg labels only on a row's first table, the only one that prints
        // them.
        const int from = firstOfRow ? c[0] : c[1];
        r.HLine(from, c[6], rule(2.5));
        for (int k = 3; k <= 9; ++k) r.HLine(from, c[5], rule(k + 0.5));
        if (firstOfRow) r.VLine(c[0], rule(2.5), rule(9.5));
        for (int i = 2; i <= 5; ++i) r.VLine(c[i], rule(2.5), rule(9.5));

        r.blockEnd = std::max(r.blockEnd, rule(10.5));
        // The next table's c[1] falls on this table's c[6], so adjacent tables share an edge.
        r.x = x + step;
        firstOfRow = false;
        // The next table would reach past the right margin.
        if (r.x + (c[6] - x) > r.PW - r.R) {
            firstOfRow = true;
            firstRow = false;
            r.x = r.L;
            r.line = r.blockEnd + r.P;
            if (r.Breaks(r.line, Ht)) {
                r.NewPage();
                r.line = r.T;
                // After a page break blockEnd is set to the bottom of a table drawn at the page
                // top.
                r.blockEnd = RoundHalfEven(r.T + 10.5 * P - r.dr);
            }
        }
    }
}

// Draws one table per active horse-number condition, each as wide as its longest leg list, placed
// side by side and wrapped to a new row when the next would pass the right margin.
void PrintHorseConditions(PaperRun& r) {
    const SystemTables& d = r.d;
    const int P = r.P, b = r.b();
    int y = r.blockEnd + P;
    int x = r.L;
    if (d.HorseCondActiveCount == 0) {
        r.NothingLine(y, "Ei ole ehtoja lähtönumeroille.");
        return;
    }
    const int Ht = RoundHalfEven(9.5 * P);
    r.PageBreak(y, Ht + 2 * P);
    const int c0 = r.L + b;
    const int c1 = c0 + r.w("  Lähtö 5  ");
    const int gap2 = r.w("  ");
    bool heading = true, firstOfRow = true;
    const int dr = r.dr;
    for (int cond = 1; cond <= kConditions; ++cond) {
        const auto ci = std::size_t(cond);
        if (d.HorseCondActive[ci] != 1) continue;
        std::string cell[8];
        int Wc = 0;
        for (int l = 1; l <= kLegs; ++l) {
            // Each marked horse is followed by two blanks, which sets the cell's width.
            std::string t(1, ' ');
            for (int h = 1; h <= kHorses; ++h)
                if (d.HorseConditionCells[std::size_t(l)][std::size_t(h)][ci] == 1) {
                    t += Num(h);
                    t += "  ";
                }
            cell[l] = std::move(t);
            Wc = std::max(Wc, r.w(cell[l]));
        }
        Wc += gap2;
        const int Wt = Wc + r.w(" 5 ");
        // The wrap test uses the table's own width, since widths differ between conditions.
        if (x + Wt > r.PW - r.R) {
            firstOfRow = true;
            y = y + Ht + P;
            x = r.L;
            if (r.Breaks(y, Ht + P)) {
                r.NewPage();
                y = r.T;
                heading = true;
            }
        }
        // The heading prints at the start and again after each page break.
        if (heading) {
            r.Bold(x, y, "Hevosen numero, " + Num(d.HorseCondActiveCount) + " kpl aktiiv");
            y = y + RoundHalfEven(1.5 * P);
            heading = false;
        }
        // A row's first table also draws the leg labels and their frame, then moves x to the
        // column edge c1.
        if (firstOfRow) {
            for (int l = 1; l <= kLegs; ++l) r.Text(c0 + b, y + l * P, " Lähtö " + Num(l));
            x = c1;
            r.VLine(c0, y + P - dr, y + 8 * P - dr);
            r.DoublePen();
            r.VLine(c1, y - dr, y + 8 * P - dr);
            r.RestorePen();
            for (int k = 1; k <= 8; ++k) r.HLine(c0, c1, y + k * P - dr);
            firstOfRow = false;
        }
        r.Centred(x, x + Wt, y, Num(cond));
        for (int l = 1; l <= kLegs; ++l) r.Text(x + b, y + l * P, cell[l]);
        // Counts are stacked with 0 on the lowest line and 7 on the highest.
        for (int k = 0; k <= 7; ++k)
            if (d.HorseCountForbidden[std::size_t(k)][ci] == 0 && d.HorseCountUnreachable[std::size_t(k)][ci] == 0)
                r.Text(x + Wc + b, y + (8 - k) * P, Num(k));
        r.HLine(x, x + Wt, y + P - dr);
        for (int k = 2; k <= 7; ++k) r.HLine(x, x + Wc, y + k * P - dr);
        r.VLine(x + Wc, y + P - dr, y + 8 * P - dr);
        r.DoublePen();
        r.Path({{x, y - dr}, {x + Wt, y - dr}, {x + Wt, y + 9 * P - dr}, {x + Wc, y + 9 * P - dr},
                {x + Wc, y + 8 * P - dr}, {x, y + 8 * P - dr}});
        r.RestorePen();
        x += Wt;
    }
    // Leaves the cursor after the last table for the next block.
    r.x = x;
    r.line = y;
    r.blockEnd = y + 9 * P - dr;
}

// Draws one table per active scoring condition, stacked down the page, each with a heading that
// names its sum and product limits and a grid of the points per leg and horse.
void PrintScoringConditions(PaperRun& r) {
    const SystemTables& d = r.d;
    const int P = r.P, b = r.b(), dr = r.dr;
    int y = r.blockEnd + P;
    r.x = r.L;
    if (d.ScoringActiveCount == 0) {
        r.NothingLine(y, "Ei aktiivisia ehtoja tod.arvio/pisteytys.");
        return;
    }
    r.Bold(r.L, y, "Pisteytysehdot, " + Num(d.ScoringActiveCount) + " kpl aktiiv");
    y = RoundHalfEven(y + 1.2 * P);
    const int Ht = RoundHalfEven(9.5 * P);
    r.PageBreak(y, Ht + 2 * P);
    const int c0 = r.L + b;
    const int c1 = c0 + r.w("  Lähtö 5  ");
    const int wcol = r.w(" 100");
    const int right = c1 + 16 * wcol;
    int k = 0;
    // k numbers the active conditions in turn, so slot numbers that are skipped do not show.
    for (int i = 1; i <= kConditions; ++i) {
        const auto ii = std::size_t(i);
        if (d.ScoringCondActive[ii] != 1) continue;
        ++k;
        if (k > 1) {
            // Each table after the first goes nine lines below the previous one's heading line.
            y += RoundHalfEven(9.0 * P);
            r.PageBreak(y, Ht + 2 * P);
        }
        std::string t = "Ehto n:o " + Num(k) + ".   ";
        if (d.ScoringSumActive[ii] == 1) {
            t += d.ScoringSumMode[ii] == 1 ? "Rivin summa " : "Rivin summa: ei ";
            t += Num(d.ScoringSumMin[ii]) + "-" + Num(d.ScoringSumMax[ii]) + "   ";
        }
        if (d.ScoringProductActive[ii] == 1) {
            t += d.ScoringProductMode[ii] == 1 ? "Pisteiden tulo " : "Pisteiden tulo: ei ";
            t += Num(d.ScoringProductMinMantissa[ii]);
            // A product limit prints as mantissa times a power of ten, with the power left out
            // when it is 0.
            if (d.ScoringProductMinZeros[ii] > 0) t += "*10^" + Num(d.ScoringProductMinZeros[ii]);
            t += " - " + Num(d.ScoringProductMaxMantissa[ii]);
            if (d.ScoringProductMaxZeros[ii] > 0) t += "*10^" + Num(d.ScoringProductMaxZeros[ii]);
        }
        t += ". " + d.ScoringComment[ii];
        r.Bold(r.L, y, t);
        y += RoundHalfEven(1.5 * P);
        for (int l = 1; l <= kLegs; ++l) r.Text(c0 + b, y + l * P, " Lähtö " + Num(l));
        for (int h = 1; h <= kHorses; ++h) r.Centred(c1 + (h - 1) * wcol, c1 + h * wcol, y, Num(h));
        for (int l = 1; l <= kLegs; ++l)
            for (int h = 1; h <= kHorses; ++h) {
                const int points = d.ScoringPoints[std::size_t(l)][std::size_t(h)][ii];
                // Points show only for horses marked in group 0 of the leg and only when above 0.
                if (d.Marks[std::size_t(l)][0][std::size_t(h)] > 0 && points > 0)
                    r.Centred(c1 + (h - 1) * wcol, c1 + h * wcol, y + l * P, Num(points));
            }
        r.HLine(c1, right, y - dr);
        for (int j = 1; j <= 8; ++j) r.HLine(c0, right, y + j * P - dr);
        r.VLine(c0, y + P - dr, y + 8 * P - dr);
        for (int j = 0; j <= 16; ++j) r.VLine(c1 + j * wcol, y - dr, y + 8 * P - dr);
    }
    r.blockEnd = y + 8 * P - dr;
}

// Prints the remaining conditions as text lines: forbidden counts per number, number groups,
// forbidden even and odd counts and the pair rules, or one line saying there are none.
void PrintOtherConditions(PaperRun& r) {
    const SystemTables& d = r.d;
    const int P = r.P;
    int y = r.blockEnd + P;
    r.x = r.L;
    int nNum = 0;
    // nNum counts the numbers with at least one forbidden count.
    for (int N = 1; N <= kHorses; ++N)
        for (int c = 0; c <= 7; ++c)
            if (d.NumberCountForbidden[std::size_t(N)][std::size_t(c)] == 1) {
                ++nNum;
                break;
            }
    bool same = false, odd = false, pairs = false;
    for (int k = 1; k <= 7; ++k) same |= d.SameNumberForbidden[std::size_t(k)] == 1;
    for (int k = 0; k <= 7; ++k) odd |= d.OddCountForbidden[std::size_t(k)] == 1;
    for (int j = 1; j <= 3; ++j) pairs |= d.PairModes[std::size_t(j)] > 0;
    if (nNum == 0 && d.NumberGroupUsedCount == 0 && !same && !odd && !pairs) {
        r.NothingLine(y, "Muut ehdot, 0 kpl");
        return;
    }
    r.PageBreak(y, (nNum + 3) * P);
    r.Bold(r.L, y, "Muut ehdot");
    y = RoundHalfEven(y + 1.3 * P);
    if (nNum > 0) {
        r.Bold(r.L, y, "N:o  kielletty");
        y = RoundHalfEven(y + 1.1 * P);
        for (int N = 1; N <= kHorses; ++N) {
            std::string counts;
            for (int c = 0; c <= 7; ++c)
                if (d.NumberCountForbidden[std::size_t(N)][std::size_t(c)] == 1) counts += BlankNum(c);
            if (counts.empty()) continue;
            // Numbers below 10 get a leading blank so they line up with two-digit ones.
            r.Text(r.L, y, N < 10 ? BlankNum(N) : Num(N));
            r.Text(r.L + r.w("Nr  "), y, counts);
            y += P;
        }
        r.blockEnd = RoundHalfEven(y + 0.8 * P);
    }
    if (d.NumberGroupUsedCount > 0) {
        y = RoundHalfEven(y + 0.2 * P);
        r.PageBreak(y, (std::min<int>(d.NumberGroupUsedCount, 5) + 1) * P);
        r.Bold(r.L, y, "N:o");
        y = RoundHalfEven(y + 1.1 * P);
        for (int c = 1; c <= kNumberGroups; ++c) {
            const auto ci = std::size_t(c);
            std::string t;
            for (int N = 1; N <= kHorses; ++N)
                if (d.NumberGroupMember[std::size_t(N)][ci] == 1) t += Num(N) + "  ";
            if (t.empty()) continue;
            // After a page break inside the group list its heading is repeated.
            if (r.PageBreak(y, P)) {
                r.Bold(r.L, y, "Nr");
                y = RoundHalfEven(y + 1.1 * P);
            }
            if (d.NumberGroupRequired[ci] == 1) t += "  Aseta ";
            if (d.NumberGroupRemoved[ci] == 1) t += "  Poista ";
            t += Num(d.NumberGroupMin[ci]) + "-" + Num(d.NumberGroupMax[ci]);
            r.Text(r.L, y, t);
            y += P;
        }
        r.blockEnd = RoundHalfEven(y + 0.8 * P);
    }
    // The forbidden counts are listed from `from`, so the even line starts at 1 and the odd line
    // at 0.
    auto countLine = [&](const std::string& lead, auto forbidden, int from) {
        std::string t = lead;
        for (int k = from; k <= 7; ++k)
            if (forbidden[std::size_t(k)] == 1) t += BlankNum(k);
        r.Text(r.L, y, t);
        y += P;
        r.blockEnd = y;
    };
    if (same) countLine("Kielletty määrä parillinen/nro ", d.SameNumberForbidden, 1);
    if (odd) countLine("Kielletty määrä pariton/nro ", d.OddCountForbidden, 0);
    for (int j = 1; j <= 3; ++j) {
        const int mode = d.PairModes[std::size_t(j)];
        if (mode <= 0) continue;
        const std::string k = Num(j);
        // Mode 1 prints the "exactly k pairs" line; any other positive mode prints the line saying
        // those rows were removed.
        r.Text(r.L, y, mode == 1 ? "Riveillä tarkalleen " + k + " pari."
                                 : "Rivit, joilla tarkalleen " + k + " pari on otettu pois.");
        y += P;
        r.blockEnd = y;
    }
}

}  // namespace trabol
