/*
 * Builds the plain-text report of a system as lines in a LineStore. TextReportHead writes the
 * header and, unless only coupons are asked for, the ranking, winner counts, condition blocks,
 * ABCD list and draw percentages. Each block is skipped when it has nothing to show and ends with
 * two empty lines. The coupons come from a TextReportCouponSource, which keeps the tables and the
 * row masks of the clamped coupon range, so TextReportCoupons can then write any sub-range of it.
 * Nothing is written when no full or reduced system exists.
 */
#include "output/SystemTextReport.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/DecimalText.h"
#include "core/NumberText.h"
#include "output/ReservePairs.h"

namespace trabol {
namespace {

// Indexed by group number 1..4; index 0 is a space.
const char kGroupLetter[] = " ABCD";

std::string N(std::int64_t v) { return std::to_string(v); }

// An empty list gives the none text, "-" by default. For example, {3,7,12} with "-" gives
// "3-7-12".
std::string Joined(const std::vector<int>& values, const char* separator, const char* none = "-") {
    if (values.empty()) return none;
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += N(values[i]);
    }
    return out;
}

bool SystemPresent(const SystemTables& d) { return d.SystemExists == 1 || d.ReducedSystemExists == 1; }

void EndBlock(LineStore& out) {
    out.Add({});
    out.Add({});
}

void Header(const SystemData& d, const TextReportOptions& o, LineStore& out) {
    std::string title = d.SystemName.empty() || d.SystemName == "NN" ? "Trabol T7" : d.SystemName;
    // As in the paper print, "DD" means no date, but here the data is left untouched.
    if (!d.SystemDate.empty() && d.SystemDate != "DD") title += "  " + d.SystemDate;
    out.Add(title);
    out.Add({});
    out.Add(N(d.RowCount) + " riviä, " + N(d.CouponCount) + " kup.");
    // The report, like the system file, writes the price with a comma.
    out.Add("Hinta " + WithDecimalSeparator(o.priceCaption, ','));
    out.Add(" ");
    out.Add("Rivien lukum. järjestelmässä " + o.fullSizeCaption);
}

void Ranking(const SystemData& d, LineStore& out) {
    out.Add({});
    out.Add("Rankkaus");
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::string line = "Lähtö " + N(leg);
        for (int g = 1; g <= kGroups; ++g) {
            std::vector<int> horses;
            for (int h = 1; h <= kHorses; ++h)
                if (d.Marks[leg][0][h] == g) horses.push_back(h);
            // Each group adds three spaces, its letter, a colon and its horses, such as "
            // A:1-5-9", or "-" when it has none.
            line += std::string("   ") + kGroupLetter[g] + ":" + Joined(horses, "-");
        }
        out.Add(line);
    }
    EndBlock(out);
}

void Winners(const SystemData& d, LineStore& out) {
    out.Add("Voittaja");
    for (int g = 1; g <= kGroups; ++g) {
        std::vector<int> counts;
        // Lists, in rising order, the winner counts from 0 to 7 that are allowed and not
        // impossible.
        for (int k = 0; k <= 7; ++k)
            if (d.WinnerCountAllowed[k][g] == 1 && d.WinnerCountImpossible[k][g] == 0) counts.push_back(k);
        out.Add(std::string(1, kGroupLetter[g]) + ": " + Joined(counts, "-"));
    }
    EndBlock(out);
}

void AbcdConditions(const SystemData& d, LineStore& out) {
    if (d.ActiveAbcdConditionCount == 0) return;
    out.Add("Ehdot, " + N(d.ActiveAbcdConditionCount) + " kpl");
    int n = 0;
    // A condition counts as active when its [0][0] cell is nonzero. Active ones are numbered in
    // order, and the scan stops once ActiveAbcdConditionCount have been written.
    for (int c = 1; c <= kConditions && n < d.ActiveAbcdConditionCount; ++c) {
        if (d.AbcdConditionCells[0][0][c] == 0) continue;
        ++n;
        out.Add({});
        out.Add("Ehdo " + N(n));
        for (int leg = 1; leg <= kLegs; ++leg) {
            std::string groups;
            for (int g = 1; g <= kGroups; ++g)
                if (d.AbcdConditionCells[leg][g][c] == 1) groups += kGroupLetter[g];
            out.Add("Lähtö " + N(leg) + ": " + (groups.empty() ? "-" : groups));
        }
        std::vector<int> allowed;
        for (int k = 0; k <= 7; ++k)
            if (d.AbcdCountForbidden[k][c] == 0 && d.AbcdCountUnreachable[k][c] == 0) allowed.push_back(k);
        out.Add("Sallittu " + Joined(allowed, "-"));
    }
    EndBlock(out);
}

void HorseConditions(const SystemData& d, LineStore& out) {
    if (d.HorseCondUsedCount <= 0) return;
    out.Add("Lisäehdot");
    out.Add("Hevosen nr, " + N(d.HorseCondUsedCount) + " kpl");
    int n = 0;
    for (int c = 1; c <= kConditions; ++c) {
        if (d.HorseCondInUse[c] != 1) continue;
        ++n;
        out.Add({});
        out.Add("Ehdo " + N(n) + " hevosen numero  " + d.HorseCondComment[c]);
        int legsUsed = 0;
        for (int leg = 1; leg <= kLegs; ++leg) {
            std::string line = "Lähtö " + N(leg) + ":";
            bool any = false;
            for (int h = 1; h <= kHorses; ++h)
                if (d.HorseConditionCells[leg][h][c] == 1) {
                    line += "  " + N(h);
                    any = true;
                }
            // legsUsed counts the legs that have at least one horse in the condition; only hit
            // counts from 0 up to it appear in the allowed line.
            legsUsed += any;
            out.Add(any ? line : line + "  -");
        }
        std::string allowed = "Sallittu";
        for (int k = 0; k <= legsUsed; ++k)
            if (d.HorseCountForbidden[k][c] == 0) allowed += "  " + N(k);
        out.Add(allowed);
    }
    EndBlock(out);
}

std::string ProductLimit(int32 mantissa, int32 zeros) {
    // For example, mantissa 5 with 3 zeros gives "5*10^3", and no zeros gives just "5".
    return N(mantissa) + (zeros > 0 ? "*10^" + N(zeros) : "");
}

void ScoringConditions(const SystemData& d, LineStore& out) {
    if (d.ScoringActiveCount == 0) return;
    out.Add("Pisteytysehdot, " + N(d.ScoringActiveCount) + " kpl");
    int n = 0;
    for (int c = 1; c <= kConditions; ++c) {
        if (d.ScoringCondActive[c] != 1) continue;
        ++n;
        out.Add({});
        out.Add("Pisteytysehdo " + N(n) + "  " + d.ScoringComment[c]);
        for (int leg = 1; leg <= kLegs; ++leg) {
            std::string line = "Lähtö " + N(leg) + ":";
            bool any = false;
            for (int h = 1; h <= kHorses; ++h) {
                const int group = d.Marks[leg][0][h];
                const int points = d.ScoringPoints[leg][h][c];
                // Only marked horses (group 1..4) with positive points are listed.
                if (group >= 1 && group <= kGroups && points > 0) {
                    line += "  " + N(h) + "-" + N(points) + " p";
                    any = true;
                }
            }
            out.Add(any ? line : line + "  -");
        }
        if (d.ScoringSumActive[c] == 1)
            out.Add((d.ScoringSumMode[c] == 1 ? "Sallittu summa " : "Kielletty summa: ") + N(d.ScoringSumMin[c]) +
                          " - " + N(d.ScoringSumMax[c]));
        if (d.ScoringProductActive[c] == 1)
            out.Add((d.ScoringProductMode[c] == 1 ? "Sallittu tulo " : "Ki9elletty tulo ") +
                          ProductLimit(d.ScoringProductMinMantissa[c], d.ScoringProductMinZeros[c]) + " - " +
                          ProductLimit(d.ScoringProductMaxMantissa[c], d.ScoringProductMaxZeros[c]));
    }
    EndBlock(out);
}

// A number group is shown when it is required or removed and has at least one member.
bool GroupQualifies(const SystemData& d, int c) {
    if (d.NumberGroupRequired[c] != 1 && d.NumberGroupRemoved[c] != 1) return false;
    for (int h = 1; h <= kHorses; ++h)
        if (d.NumberGroupMember[h][c] == 1) return true;
    return false;
}

void OtherConditions(const SystemData& d, LineStore& out) {
    bool countForbidden = false, groups = false, same = false, odd = false, pairs = false;
    for (int h = 1; h <= kHorses; ++h)
        for (int k = 0; k <= 7; ++k) countForbidden = countForbidden || d.NumberCountForbidden[h][k] == 1;
    for (int c = 1; c <= kNumberGroups; ++c) groups = groups || GroupQualifies(d, c);
    for (int k = 1; k <= 7; ++k) same = same || d.SameNumberForbidden[k] == 1;
    for (int k = 0; k <= 7; ++k) odd = odd || d.OddCountForbidden[k] == 1;
    for (int p = 1; p <= 3; ++p) pairs = pairs || d.PairModes[p] > 0;
    // The whole block is left out when none of its five parts has anything set.
    if (!countForbidden && !groups && !same && !odd && !pairs) return;

    out.Add("Muut ehdot");
    if (countForbidden) {
        out.Add("N:o  Kielletty");
        for (int h = 1; h <= kHorses; ++h) {
            std::string counts;
            for (int k = 0; k <= 7; ++k)
                if (d.NumberCountForbidden[h][k] == 1) counts += N(k) + "  ";
            // Numbers below 10 get a leading space so they line up with two-digit ones.
            if (!counts.empty()) out.Add((h < 10 ? " " : "") + N(h) + "   " + counts);
        }
    }
    if (groups) {
        if (countForbidden) out.Add({});
        for (int c = 1; c <= kNumberGroups; ++c) {
            if (!GroupQualifies(d, c)) continue;
            std::string line = "N:o  ";
            for (int h = 1; h <= kHorses; ++h)
                if (d.NumberGroupMember[h][c] == 1) line += N(h) + "  ";
            line += d.NumberGroupRequired[c] == 1 ? "  Krav " : "  Tar bort ";
            line += N(d.NumberGroupMin[c]) + "-" + N(d.NumberGroupMax[c]);
            out.Add(line);
        }
    }
    if (same) {
        std::string line = "Förbjudet antal lika nr:";
        for (int k = 1; k <= 7; ++k)
            if (d.SameNumberForbidden[k] == 1) line += " " + N(k);
        out.Add(line);
    }
    if (odd) {
        std::string line = "Förbjudet antal udda nr:";
        for (int k = 0; k <= 7; ++k)
            if (d.OddCountForbidden[k] == 1) line += " " + N(k);
        out.Add(line);
    }
    for (int p = 1; p <= 3; ++p) {
        if (d.PairModes[p] == 1) out.Add("Raderna har exakt " + N(p) + " par.");
        else if (d.PairModes[p] == 2) out.Add("Rader med exakt " + N(p) + " par har tagits bort.");
    }
    EndBlock(out);
}

void AbcdList(const SystemData& d, LineStore& out) {
    bool any = false;
    for (int k = 1; k <= kDistributions; ++k) any = any || d.AbcdNejFlags[k] == 1;
    if (!any) return;
    out.Add("ABCD-lista");
    out.Add(" A  B  C  D kielletty");
    for (int k = 1; k <= kDistributions; ++k)
        if (d.AbcdNejFlags[k] == 1) out.Add(d.AbcdDistributionTexts[k]);
    EndBlock(out);
}

void DrawPercentages(const SystemData& d, LineStore& out) {
    // Percentages print only for a reduced system.
    if (d.ReducedSystemExists != 1) return;
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::string line = "Lähtö " + N(leg) + " ";
        for (int h = 1; h <= kHorses; ++h)
            if (d.DrawPercent[leg][h] > 0) line += "  " + N(h) + "-" + N(d.DrawPercent[leg][h]) + " %";
        out.Add(line);
    }
    EndBlock(out);
}

// Appends the decimal digits without building a temporary string; 24 characters hold any 64-bit
// value with its sign.
void AppendNumber(std::string& s, std::int64_t v) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    s.append(digits, r.ptr);
}

}  // namespace

TextReportCouponSource TextReportCouponSource::Take(const SystemData& d, const TextReportOptions& o) {
    TextReportCouponSource s;
    s.tables = d;
    // Number 0 is no coupon; numbers past the system's coupons have no rows.
    s.first = std::max<int32>(o.first, 1);
    // The last coupon is capped by both the system's coupon count and the row table's capacity; an
    // empty range leaves masks empty.
    s.last = std::min(o.last, std::min(d.CouponCount, kRowCapacity));
    if (s.last >= s.first) {
        // Masks are stored coupon by coupon, kLegs per coupon, so coupon n in leg l sits at
        // (n-first)*kLegs + l-1.
        s.masks.reserve(std::size_t(s.last - s.first + 1) * kLegs);
        for (int32 n = s.first; n <= s.last; ++n)
            for (int leg = 1; leg <= kLegs; ++leg) s.masks.push_back(d.RowTable[leg][n]);
    }
    return s;
}

void TextReportCoupons(const TextReportCouponSource& source, int32 from, int32 to, LineStore& out) {
    const SystemTables& d = source.tables;
    // A request is clamped to the source's range; a from past to writes nothing.
    from = std::max(from, source.first);
    to = std::min(to, source.last);
    // One buffer for every line: a report may have ten million of them.
    std::string line, counts;
    for (int32 n = from; n <= to; ++n) {
        out.Add({});
        line = "Kup. ";
        AppendNumber(line, n);
        out.Add(line);
        std::int64_t product = 1;
        counts.clear();
        for (int leg = 1; leg <= kLegs; ++leg) {
            const int32 mask = source.masks[std::size_t(n - source.first) * kLegs + std::size_t(leg - 1)];
            line = "Lähtö ";
            AppendNumber(line, leg);
            line += ": ";
            int count = 0;
            for (int h = 1; h <= kHorses; ++h)
                if (mask & (1 << (h - 1))) {
                    line += ' ';
                    AppendNumber(line, h);
                    ++count;
                }
            line += CouponReserveText(d, leg, mask);
            out.Add(line);
            // The row count is the product of the horses per leg, so counts 2, 3 and 1 write
            // "2x3x1 = 6 riviä". A product of 0 or 1 takes the singular "rivi".
            product *= count;
            if (leg > 1) counts += 'x';
            AppendNumber(counts, count);
        }
        counts += " = ";
        AppendNumber(counts, product);
        counts += product >= 2 ? " riviä" : " rivi";
        out.Add(counts);
    }
}

std::string CouponReserveText(const SystemTables& d, int leg, int32 mask) {
    // Fixed mode writes the stored pair directly after four spaces; the other reserve modes go
    // through ReservePair and use three.
    if (d.ReserveMode == 3)
        return "    Var. " + N(d.FixedReserves[leg][1]) + ", " + N(d.FixedReserves[leg][2]);
    if (!ModeGivesReserves(d.ReserveMode)) return "";
    // Fallback positions: a single horse found outside the coupon is followed by position 16, and
    // none found gives positions 15 and 16.
    const auto pair = ReservePair(d, leg, mask, {16, 15, 16});
    return "   Var. " + N(pair[0]) + ", " + N(pair[1]);
}

bool TextReportHasSystem(const SystemTables& d) { return SystemPresent(d); }

bool TextReportHead(const SystemData& d, const TextReportOptions& options, LineStore& out) {
    if (!SystemPresent(d)) return false;
    Header(d, options, out);
    if (!options.couponsOnly) {
        Ranking(d, out);
        Winners(d, out);
        AbcdConditions(d, out);
        HorseConditions(d, out);
        ScoringConditions(d, out);
        OtherConditions(d, out);
        AbcdList(d, out);
        DrawPercentages(d, out);
    }
    return true;
}

bool BuildTextReport(const SystemData& d, const TextReportOptions& options, LineStore& out) {
    if (!SystemPresent(d)) return false;
    // The store is cleared only when a system exists; otherwise it is left as it was.
    out.Clear();
    TextReportHead(d, options, out);
    const TextReportCouponSource coupons = TextReportCouponSource::Take(d, options);
    // The head and the whole clamped coupon range go into the same store.
    TextReportCoupons(coupons, coupons.first, coupons.last, out);
    return true;
}

bool BuildTextReport(const SystemData& d, const TextReportOptions& options, std::vector<std::string>& lines) {
    LineStore out;
    if (!BuildTextReport(d, options, out)) return false;
    lines = out.Lines();
    return true;
}

TextReportStart TextReportActivation(const SystemTables& d) {
    TextReportStart s;
    if (SystemPresent(d)) {
        s.memoLine = "Klikkaa \"Näytä\".";
        s.first = 1;
        s.last = d.CouponCount;
    } else {
        s.memoLine = "Ei ole järjestelmää.";
    }
    // The caption is built in both cases, from the last coupon number set above or from the
    // struct's own value.
    s.totalCaption = "(yht. " + N(s.last) + " kuponkia)";
    return s;
}

int32 AcceptCouponBound(std::string_view text, int32 current, const SystemTables& d) {
    std::int32_t value = 0;
    // Only the first 8 characters are parsed. A value that fails to parse, is negative or exceeds
    // the coupon count keeps current, as does a missing system; 0 is accepted.
    if (!ParseInt32(text.substr(0, 8), value)) return current;
    if (!SystemPresent(d) || value < 0 || value > d.CouponCount) return current;
    return value;
}

}  // namespace trabol
