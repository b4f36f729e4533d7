// The blocks after the conditions: the excluded A/B/C/D distributions, the
// system's win share per horse, the coupons with their reserves and the
// user's own notes.
#include "output/PaperBlocks.h"

#include "output/ReservePairs.h"

#include <algorithm>
#include <cstdint>

namespace trabol {

// Mode 3 is checked before ModeGivesReserves and prints the leg's fixed reserves whatever the
// mask, separated by a blank rather than the comma the chosen pairs get.
std::string PaperReserveText(const SystemTables& d, int leg, int mask) {
    if (d.ReserveMode == 3)
        return Num(d.FixedReserves[std::size_t(leg)][1]) + BlankNum(d.FixedReserves[std::size_t(leg)][2]);
    if (!ModeGivesReserves(d.ReserveMode)) return std::string();
    const auto pair = ReservePair(d, leg, mask, {16, 15, 16});
    return Num(pair[0]) + ", " + Num(pair[1]);
}

// Lists the distributions whose AbcdNejFlags entry is 1, side by side in columns as wide as one
// copy of the heading text.
void PrintAbcdList(PaperRun& r) {
    const SystemTables& d = r.d;
    const int P = r.P, b = r.b();
    int y = r.blockEnd + 2 * P;
    int n = 0;
    for (int k = 1; k <= kDistributions; ++k) n += d.AbcdNejFlags[std::size_t(k)] == 1;
    const std::string head = " A  B  C  D       ";
    const int cw = r.w(head);
    // The width check of the run leaves room for at least one entry a line.
    const int cols = cw > 0 ? std::max(1, (r.PW - r.L - r.R) / cw) : 1;
    // At most six entries a line even when the page has room for more columns.
    const int perLine = std::min(cols, 6);
    // The height reserved is an estimate of n / cols lines plus heading and spacing.
    r.PageBreak(y, (n / cols + 4) * P);
    r.Bold(r.L, y - RoundHalfEven(0.3 * P), "ABCD-lista, ei yhdistelmät");
    y += P;
    // One heading copy per column actually used, but at least one, so an empty list still prints a
    // heading line.
    const int copies = std::max(1, std::min({cols, n, 6}));
    std::string header;
    for (int i = 0; i < copies; ++i) header += head;
    r.Text(r.L, y, header);
    y += P;
    int column = 0;
    for (int k = 1; k <= kDistributions; ++k) {
        if (d.AbcdNejFlags[std::size_t(k)] != 1) continue;
        // A new line starts after perLine entries; with perLine 4 the fifth entry goes to column 0
        // one pitch lower.
        if (column == perLine) {
            y += P;
            column = 0;
        }
        r.Text(r.L + b + column * cw, y, d.AbcdDistributionTexts[std::size_t(k)]);
        ++column;
    }
    r.blockEnd = y + 2 * P;
}

// Prints a legs-by-horses grid of the system's win share, taken from SystemPercent when a full
// system exists, else from BuiltRowPercent; values of 0 or below stay blank.
void PrintWinShare(PaperRun& r, const SystemData& d) {
    const int P = r.P, b = r.b(), dr = r.dr;
    int y = r.blockEnd + P;
    r.PageBreak(y, 10 * P);
    r.Bold(r.L, y - RoundHalfEven(0.3 * P), "Järjestelmän voitto-osuus %");
    for (int l = 1; l <= kLegs; ++l) r.Text(r.L + r.w("  "), y + (l + 1) * P, " Lähtö " + Num(l));
    const int w3 = r.w("100");
    const int cell = 2 * b + w3;
    int X[17];
    // X[1] lies past the widest leg label, and each next column is one cell further: two blanks
    // plus the width of "100".
    X[1] = r.L + r.w("   Lähtö 5:  ");
    for (int h = 2; h <= kHorses; ++h) X[h] = X[h - 1] + cell;
    for (int h = 1; h <= kHorses; ++h) r.Text(X[h] + RoundHalfEven((cell - r.w(Num(h))) / 2.0), y + P, Num(h));
    for (int l = 1; l <= kLegs; ++l)
        for (int h = 1; h <= kHorses; ++h) {
            int v = 0;
            if (d.SystemExists == 1) v = d.SystemPercent[std::size_t(l)][std::size_t(h)];
            else if (d.ReducedSystemExists == 1) v = d.BuiltRowPercent[std::size_t(l)][std::size_t(h)];
            if (v <= 0) continue;
            const std::string t = Num(v);
            // Right-aligned to the end of the "100" space, so numbers of any width line up.
            r.Text(X[h] + b + w3 - r.w(t), y + (l + 1) * P, t);
        }
    const int XL = r.L + b, XR = X[16] + cell;
    auto rule = [&](int k) { return y + k * P - dr; };
    // The outline goes around the grid but leaves the corner above the leg labels, left of X[1],
    // open.
    r.Path({{XL, rule(2)}, {XL, rule(9)}, {XR, rule(9)}, {XR, rule(1)}, {X[1], rule(1)}, {X[1], rule(9)}});
    for (int k = 2; k <= 8; ++k) r.HLine(XL, XR, rule(k));
    for (int h = 2; h <= kHorses; ++h) r.VLine(X[h], rule(1), rule(9));
    r.blockEnd = y + 9 * P;
}

// Prints each coupon of the range as a block of per-leg horse lists, optional reserves and a
// row-count line, laid out in columns across the page.
void PrintCoupons(PaperRun& r, const SystemData& d) {
    const PaperPrintJob& job = r.job;
    const int P = r.P;
    int first = 1, last = d.CouponCount;
    if (job.couponRange) {
        first = job.firstCoupon;
        last = job.lastCoupon;
    }
    // Slots outside 1..CouponCount hold no coupon of this system.
    first = std::max(first, 1);
    last = std::min(last, d.CouponCount);

    int y = r.blockEnd + RoundHalfEven(1.7 * P);
    int x = r.L;
    const int H = RoundHalfEven(9.6 * P);
    const int a = r.w("Lähtö 1: ");
    // The horse-list width starts from a sample text and grows to the widest string of horses
    // marked in any group of a leg; each horse is listed once.
    int e = r.w("x5x5x2x2=444 r");
    for (int l = 1; l <= kLegs; ++l) {
        std::string marked;
        for (int h = 1; h <= kHorses; ++h)
            for (int g = 1; g <= kGroups; ++g)
                if (d.Marks[std::size_t(l)][std::size_t(g)][std::size_t(h)] == 1) {
                    marked += Num(h);
                    break;
                }
        e = std::max(e, r.w(marked));
    }
    // The reserve column takes width only when reserves are printed.
    const int rw0 = d.ReserveMode != 1 ? r.w(" 12 13 ") : 0;
    const int blockW = a + e + rw0;
    const int avail = r.PW - r.L - r.R;
    const int gap = r.w("ÅÅ");
    // Counts blocks with their gap, plus one when the remainder still holds a block without a gap:
    // avail 900, blockW 250, gap 50 gives 900 / 300 = 3, remainder 0, so 3 columns.
    int ncols = avail / (blockW + gap) + (avail % (blockW + gap) > blockW ? 1 : 0);
    ncols = std::max(ncols, 1);
    // The leftover width is shared between the gaps, so the last block ends at the right margin:
    // (900 - 3 * 250) / 2 = 75.
    const int spacing = ncols > 1 ? RoundHalfEven(double(avail - ncols * blockW) / (ncols - 1)) : 0;

    const int count = last - first + 1;
    // A new page when the first row does not fit, or when more than one row is needed and two rows
    // do not fit.
    if (r.Breaks(y, H) || (count > ncols && r.Breaks(y, 2 * (H + P)))) {
        r.NewPage();
        y = r.T;
        x = r.L;
    }
    for (int c = first; c <= last; ++c) {
        r.Bold(x, y, "Kup. " + Num(c));
        int counts[8] = {};
        std::string lists[8];
        int W = 0;
        for (int l = 1; l <= kLegs; ++l) {
            const int mask = d.RowTable[l][c];
            for (int h = 1; h <= kHorses; ++h)
                if (HorseInMask(mask, h)) {
                    ++counts[l];
                    lists[l] += BlankNum(h);
                }
            const int ly = y + RoundHalfEven((l + 0.4) * P);
            r.Text(x, ly, "Lähtö " + Num(l) + ":");
            r.Text(x + a, ly, lists[l]);
            W = std::max(W, r.w(lists[l]));
        }
        const int resX = a + W + r.w("ÅÅ");
        // Reserves use a smaller font; the job font comes back before the row-count line.
        r.s.SetFont(WithPixelHeight(r.s.Font(), RoundHalfEven(0.9 * r.LH), r.s));
        if (d.ReserveMode > 1) {
            int rw = r.w("R");
            // The heading moves left by the width of "R" unless four of them are wider than the
            // horse lists.
            if (4 * rw > W) rw = 0;
            r.Text(x + resX - rw, y + RoundHalfEven(0.5 * P), "Varah.");
            for (int l = 1; l <= kLegs; ++l)
                r.Text(x + resX, y + RoundHalfEven((l + 0.5) * P), PaperReserveText(d, l, d.RowTable[l][c]));
        }
        r.s.SetFont(job.font);
        std::string rowsLine;
        std::int64_t product = 1;
        for (int l = 1; l <= kLegs; ++l) {
            if (l > 1) rowsLine += "x";
            rowsLine += Num(counts[l]);
            product *= counts[l];
        }
        r.Text(x, y + RoundHalfEven(8.6 * P), rowsLine + " = " + Num(product) + " r");

        const int k = c - first + 1;
        // k counts from the first coupon printed, so each row holds ncols blocks whatever the
        // range's start; no row step follows the last coupon.
        if (k % ncols == 0 && c != last) {
            x = r.L;
            y = y + H + RoundHalfEven(1.7 * P);
            r.PageBreak(y, H);
        } else {
            x += blockW + spacing;
        }
    }
    r.blockEnd = y + H;
}

// Prints the job's note lines in the note font, filling each page from the top and starting a new
// page whenever the lines left do not fit.
void PrintOwnText(PaperRun& r) {
    const std::vector<std::string>& lines = r.job.noteLines;
    int y = r.blockEnd + r.P;
    const int x = r.L;
    r.s.SetFont(r.job.noteFont);
    // Line height is derived from the note font's size and the vertical pixel density; a height of
    // 0 makes fit 0 and skips the notes.
    const int lh = RoundHalfEven(r.s.Font().size * r.pxPerMmV / 2.54);
    auto fitFrom = [&](int top) { return lh > 0 ? RoundHalfEven(double(r.PH - r.B - top) / lh) : 0; };
    int fit = fitFrom(y);
    const int n = int(lines.size());
    // When the notes do not all fit below the last block they start on a new page: fit 40 and 95
    // lines print as 40, 40 and 15 on three pages.
    if (n > 0 && n > fit) {
        r.NewPage();
        y = r.T;
        fit = fitFrom(y);
    }
    // A page that cannot hold even one line of the notes ends the block.
    if (fit >= 1) {
        int done = 0;
        for (;;) {
            const int now = std::min(fit, n - done);
            for (int i = 0; i < now; ++i) r.Text(x, y + i * lh, lines[std::size_t(done + i)]);
            done += now;
            if (done >= n) break;
            r.NewPage();
            y = r.T;
        }
    }
    // The job font is restored for the blocks that follow.
    r.s.SetFont(r.job.font);
}

}  // namespace trabol
