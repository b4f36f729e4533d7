#include "output/SystemTextReport.h"

#include <algorithm>
#include <cstdint>

#include "core/DecimalText.h"
#include "core/NumberText.h"
#include "output/ReservePairs.h"

namespace trabol {
namespace {

const char kGroupLetter[] = " ABCD";

std::string N(std::int64_t v) { return std::to_string(v); }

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

void EndBlock(std::vector<std::string>& out) {
    out.emplace_back();
    out.emplace_back();
}

void Header(const SystemData& d, const TextReportOptions& o, std::vector<std::string>& out) {
    std::string title = d.SystemName.empty() || d.SystemName == "NN" ? "Trabol T7" : d.SystemName;
    if (!d.SystemDate.empty() && d.SystemDate != "DD") title += "  " + d.SystemDate;
    out.push_back(title);
    out.emplace_back();
    out.push_back(N(d.RowCount) + " riviä, " + N(d.CouponCount) + " kup.");
    // The report, like the system file, writes the price with a comma.
    out.push_back("Hinta " + WithDecimalSeparator(o.priceCaption, ','));
    out.push_back(" ");
    out.push_back("Rivien lukum. järjestelmässä " + o.fullSizeCaption);
}

void Ranking(const SystemData& d, std::vector<std::string>& out) {
    out.emplace_back();
    out.push_back("Rankkaus");
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::string line = "Lähtö " + N(leg);
        for (int g = 1; g <= kGroups; ++g) {
            std::vector<int> horses;
            for (int h = 1; h <= kHorses; ++h)
                if (d.Marks[leg][0][h] == g) horses.push_back(h);
            line += std::string("   ") + kGroupLetter[g] + ":" + Joined(horses, "-");
        }
        out.push_back(line);
    }
    EndBlock(out);
}

void Winners(const SystemData& d, std::vector<std::string>& out) {
    out.push_back("Voittaja");
    for (int g = 1; g <= kGroups; ++g) {
        std::vector<int> counts;
        for (int k = 0; k <= 7; ++k)
            if (d.WinnerCountAllowed[k][g] == 1 && d.WinnerCountImpossible[k][g] == 0) counts.push_back(k);
        out.push_back(std::string(1, kGroupLetter[g]) + ": " + Joined(counts, "-"));
    }
    EndBlock(out);
}

void AbcdConditions(const SystemData& d, std::vector<std::string>& out) {
    if (d.ActiveAbcdConditionCount == 0) return;
    out.push_back("Ehdot, " + N(d.ActiveAbcdConditionCount) + " kpl");
    int n = 0;
    for (int c = 1; c <= kConditions && n < d.ActiveAbcdConditionCount; ++c) {
        if (d.AbcdConditionCells[0][0][c] == 0) continue;
        ++n;
        out.emplace_back();
        out.push_back("Ehdo " + N(n));
        for (int leg = 1; leg <= kLegs; ++leg) {
            std::string groups;
            for (int g = 1; g <= kGroups; ++g)
                if (d.AbcdConditionCells[leg][g][c] == 1) groups += kGroupLetter[g];
            out.push_back("Lähtö " + N(leg) + ": " + (groups.empty() ? "-" : groups));
        }
        std::vector<int> allowed;
        for (int k = 0; k <= 7; ++k)
            if (d.AbcdCountForbidden[k][c] == 0 && d.AbcdCountUnreachable[k][c] == 0) allowed.push_back(k);
        out.push_back("Sallittu " + Joined(allowed, "-"));
    }
    EndBlock(out);
}

void HorseConditions(const SystemData& d, std::vector<std::string>& out) {
    if (d.HorseCondUsedCount <= 0) return;
    out.push_back("Lisäehdot");
    out.push_back("Hevosen nr, " + N(d.HorseCondUsedCount) + " kpl");
    int n = 0;
    for (int c = 1; c <= kConditions; ++c) {
        if (d.HorseCondInUse[c] != 1) continue;
        ++n;
        out.emplace_back();
        out.push_back("Ehdo " + N(n) + " hevosen numero  " + d.HorseCondComment[c]);
        int legsUsed = 0;
        for (int leg = 1; leg <= kLegs; ++leg) {
            std::string line = "Lähtö " + N(leg) + ":";
            bool any = false;
            for (int h = 1; h <= kHorses; ++h)
                if (d.HorseConditionCells[leg][h][c] == 1) {
                    line += "  " + N(h);
                    any = true;
                }
            legsUsed += any;
            out.push_back(any ? line : line + "  -");
        }
        std::string allowed = "Sallittu";
        for (int k = 0; k <= legsUsed; ++k)
            if (d.HorseCountForbidden[k][c] == 0) allowed += "  " + N(k);
        out.push_back(allowed);
    }
    EndBlock(out);
}

std::string ProductLimit(int32 mantissa, int32 zeros) {
    return N(mantissa) + (zeros > 0 ? "*10^" + N(zeros) : "");
}

void ScoringConditions(const SystemData& d, std::vector<std::string>& out) {
    if (d.ScoringActiveCount == 0) return;
    out.push_back("Pisteytysehdot, " + N(d.ScoringActiveCount) + " kpl");
    int n = 0;
    for (int c = 1; c <= kConditions; ++c) {
        if (d.ScoringCondActive[c] != 1) continue;
        ++n;
        out.emplace_back();
        out.push_back("Pisteytysehdo " + N(n) + "  " + d.ScoringComment[c]);
        for (int leg = 1; leg <= kLegs; ++leg) {
            std::string line = "Lähtö " + N(leg) + ":";
            bool any = false;
            for (int h = 1; h <= kHorses; ++h) {
                const int group = d.Marks[leg][0][h];
                const int points = d.ScoringPoints[leg][h][c];
                if (group >= 1 && group <= kGroups && points > 0) {
                    line += "  " + N(h) + "-" + N(points) + " p";
                    any = true;
                }
            }
            out.push_back(any ? line : line + "  -");
        }
        if (d.ScoringSumActive[c] == 1)
            out.push_back((d.ScoringSumMode[c] == 1 ? "Sallittu summa " : "Kielletty summa: ") + N(d.ScoringSumMin[c]) +
                          " - " + N(d.ScoringSumMax[c]));
        if (d.ScoringProductActive[c] == 1)
            out.push_back((d.ScoringProductMode[c] == 1 ? "Sallittu tulo " : "Ki9elletty tulo ") +
                          ProductLimit(d.ScoringProductMinMantissa[c], d.ScoringProductMinZeros[c]) + " - " +
                          ProductLimit(d.ScoringProductMaxMantissa[c], d.ScoringProductMaxZeros[c]));
    }
    EndBlock(out);
}

bool GroupQualifies(const SystemData& d, int c) {
    if (d.NumberGroupRequired[c] != 1 && d.NumberGroupRemoved[c] != 1) return false;
    for (int h = 1; h <= kHorses; ++h)
        if (d.NumberGroupMember[h][c] == 1) return true;
    return false;
}

void OtherConditions(const SystemData& d, std::vector<std::string>& out) {
    bool countForbidden = false, groups = false, same = false, odd = false, pairs = false;
    for (int h = 1; h <= kHorses; ++h)
        for (int k = 0; k <= 7; ++k) countForbidden = countForbidden || d.NumberCountForbidden[h][k] == 1;
    for (int c = 1; c <= kNumberGroups; ++c) groups = groups || GroupQualifies(d, c);
    for (int k = 1; k <= 7; ++k) same = same || d.SameNumberForbidden[k] == 1;
    for (int k = 0; k <= 7; ++k) odd = odd || d.OddCountForbidden[k] == 1;
    for (int p = 1; p <= 3; ++p) pairs = pairs || d.PairModes[p] > 0;
    if (!countForbidden && !groups && !same && !odd && !pairs) return;

    out.push_back("Muut ehdot");
    if (countForbidden) {
        out.push_back("N:o  Kielletty");
        for (int h = 1; h <= kHorses; ++h) {
            std::string counts;
            for (int k = 0; k <= 7; ++k)
                if (d.NumberCountForbidden[h][k] == 1) counts += N(k) + "  ";
            if (!counts.empty()) out.push_back((h < 10 ? " " : "") + N(h) + "   " + counts);
        }
    }
    if (groups) {
        if (countForbidden) out.emplace_back();
        for (int c = 1; c <= kNumberGroups; ++c) {
            if (!GroupQualifies(d, c)) continue;
            std::string line = "N:o  ";
            for (int h = 1; h <= kHorses; ++h)
                if (d.NumberGroupMember[h][c] == 1) line += N(h) + "  ";
            line += d.NumberGroupRequired[c] == 1 ? "  Krav " : "  Tar bort ";
            line += N(d.NumberGroupMin[c]) + "-" + N(d.NumberGroupMax[c]);
            out.push_back(line);
        }
    }
    if (same) {
        std::string line = "Förbjudet antal lika nr:";
        for (int k = 1; k <= 7; ++k)
            if (d.SameNumberForbidden[k] == 1) line += " " + N(k);
        out.push_back(line);
    }
    if (odd) {
        std::string line = "Förbjudet antal udda nr:";
        for (int k = 0; k <= 7; ++k)
            if (d.OddCountForbidden[k] == 1) line += " " + N(k);
        out.push_back(line);
    }
    for (int p = 1; p <= 3; ++p) {
        if (d.PairModes[p] == 1) out.push_back("Raderna har exakt " + N(p) + " par.");
        else if (d.PairModes[p] == 2) out.push_back("Rader med exakt " + N(p) + " par har tagits bort.");
    }
    EndBlock(out);
}

void AbcdList(const SystemData& d, std::vector<std::string>& out) {
    bool any = false;
    for (int k = 1; k <= kDistributions; ++k) any = any || d.AbcdNejFlags[k] == 1;
    if (!any) return;
    out.push_back("ABCD-lista");
    out.push_back(" A  B  C  D kielletty");
    for (int k = 1; k <= kDistributions; ++k)
        if (d.AbcdNejFlags[k] == 1) out.push_back(d.AbcdDistributionTexts[k]);
    EndBlock(out);
}

void DrawPercentages(const SystemData& d, std::vector<std::string>& out) {
    if (d.ReducedSystemExists != 1) return;
    for (int leg = 1; leg <= kLegs; ++leg) {
        std::string line = "Lähtö " + N(leg) + " ";
        for (int h = 1; h <= kHorses; ++h)
            if (d.DrawPercent[leg][h] > 0) line += "  " + N(h) + "-" + N(d.DrawPercent[leg][h]) + " %";
        out.push_back(line);
    }
    EndBlock(out);
}

void Coupons(const SystemData& d, const TextReportOptions& o, std::vector<std::string>& out) {
    // Number 0 is no coupon; numbers past the system's coupons have no rows.
    const int32 first = std::max<int32>(o.first, 1);
    const int32 last = std::min(o.last, std::min(d.CouponCount, kRowCapacity));
    for (int32 n = first; n <= last; ++n) {
        out.emplace_back();
        out.push_back("Kup. " + N(n));
        std::int64_t product = 1;
        std::string counts;
        for (int leg = 1; leg <= kLegs; ++leg) {
            const int32 mask = d.RowTable[leg][n];
            std::string line = "Lähtö " + N(leg) + ": ";
            int count = 0;
            for (int h = 1; h <= kHorses; ++h)
                if (mask & (1 << (h - 1))) {
                    line += " " + N(h);
                    ++count;
                }
            out.push_back(line + CouponReserveText(d, leg, mask));
            product *= count;
            counts += (leg > 1 ? "x" : "") + N(count);
        }
        out.push_back(counts + " = " + N(product) + (product >= 2 ? " riviä" : " rivi"));
    }
}

}  // namespace

std::string CouponReserveText(const SystemTables& d, int leg, int32 mask) {
    if (d.ReserveMode == 3)
        return "    Var. " + N(d.FixedReserves[leg][1]) + ", " + N(d.FixedReserves[leg][2]);
    if (!ModeGivesReserves(d.ReserveMode)) return "";
    const auto pair = ReservePair(d, leg, mask, {16, 15, 16});
    return "   Var. " + N(pair[0]) + ", " + N(pair[1]);
}

bool BuildTextReport(const SystemData& d, const TextReportOptions& options, std::vector<std::string>& lines) {
    if (!SystemPresent(d)) return false;
    lines.clear();
    Header(d, options, lines);
    if (!options.couponsOnly) {
        Ranking(d, lines);
        Winners(d, lines);
        AbcdConditions(d, lines);
        HorseConditions(d, lines);
        ScoringConditions(d, lines);
        OtherConditions(d, lines);
        AbcdList(d, lines);
        DrawPercentages(d, lines);
    }
    Coupons(d, options, lines);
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
    s.totalCaption = "(yht. " + N(s.last) + " kuponkia)";
    return s;
}

int32 AcceptCouponBound(std::string_view text, int32 current, const SystemTables& d) {
    std::int32_t value = 0;
    if (!ParseInt32(text.substr(0, 8), value)) return current;
    if (!SystemPresent(d) || value < 0 || value > d.CouponCount) return current;
    return value;
}

}  // namespace trabol
