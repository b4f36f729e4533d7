/*
 * Writes and reads the one-condition scoring file as a list of text lines, leaving disk access to
 * the caller. ScoringFileLines emits the fields of one condition in file order. ParseScoringFile
 * reads the same order into a ScoringFileCondition and stops at the first bad line with a message
 * naming it. ApplyScoringFile then clamps and stores the result and recounts the active flags.
 * Because parsing fills a separate structure, a failed read leaves the stored condition as it was.
 */
#include "conditions/ScoringFile.h"

#include <type_traits>

#include "conditions/ScoringConditions.h"
#include "core/LineFile.h"
#include "core/NumberText.h"

namespace trabol {
namespace {

// Takes a 1-based line number, so callers pass the index plus one.
std::string LineError(int line, const std::string& text, const char* what) {
    return "Rivi " + std::to_string(line) + ": \"" + QuotedField(text) + "\" " + what;
}

}  // namespace

std::vector<std::string> ScoringFileLines(const SystemTables& d, int c) {
    const auto ci = std::size_t(c);
    std::vector<std::string> lines;
    lines.reserve(kScoringFileLines);
    for (std::size_t l = 1; l <= kLegs; ++l)
        for (std::size_t h = 1; h <= kHorses; ++h) lines.push_back(std::to_string(d.ScoringPoints[l][h][ci]));
    lines.push_back(std::to_string(d.ScoringSumMax[ci]));
    lines.push_back(std::to_string(d.ScoringSumMin[ci]));
    // The product limits are reals, written with FormatReal and read back with ParseReal; every
    // other field is a whole number.
    lines.push_back(FormatReal(d.ScoringProductMax[ci]));
    lines.push_back(FormatReal(d.ScoringProductMin[ci]));
    lines.push_back(std::to_string(d.ScoringSumActive[ci]));
    lines.push_back(std::to_string(d.ScoringProductActive[ci]));
    lines.push_back(std::to_string(d.ScoringSumMode[ci]));
    lines.push_back(std::to_string(d.ScoringProductMode[ci]));
    lines.push_back(CutText(d.ScoringComment[ci], kCommentLength));
    return lines;
}

bool ParseScoringFile(const std::vector<std::string>& lines, ScoringFileCondition& out, std::string& error) {
    // Only a minimum length is checked; lines after the 121st are never indexed.
    if (lines.size() < std::size_t(kScoringFileLines)) {
        error = "Tiedostossa on " + std::to_string(lines.size()) + " riviä, ehtoon tarvitaan " +
                std::to_string(kScoringFileLines) + ".";
        return false;
    }
    std::size_t i = 0;
    for (std::size_t l = 1; l <= kLegs; ++l) {
        for (std::size_t h = 1; h <= kHorses; ++h, ++i) {
            int32 p = 0;
            if (!ParseInt32(lines[i], p)) {
                error = LineError(int(i) + 1, lines[i], "ei ole kokonaisluku.");
                return false;
            }
            // Points 0..255 are accepted here; ApplyScoringFile later caps them, so a file point
            // of 200 is stored as 100.
            if (p < 0 || p > 255) {
                error = LineError(int(i) + 1, lines[i], "ei ole kelvollinen pistemäärä.");
                return false;
            }
            out.points[l][h] = p;
        }
    }
    // Lines 113..120 in file order: whole numbers but for the two product limits.
    auto next = [&](auto& value) {
        // The field's type picks the parser: ParseReal for the two double limits and ParseInt32
        // for the rest.
        constexpr bool real = std::is_same_v<std::remove_reference_t<decltype(value)>, double>;
        bool ok;
        if constexpr (real) ok = ParseReal(lines[i], value);
        else ok = ParseInt32(lines[i], value);
        if (!ok) error = LineError(int(i) + 1, lines[i], real ? "ei ole luku." : "ei ole kokonaisluku.");
        // The index advances even on failure, but the && chain below stops at the first false, so
        // the message names the first bad line.
        ++i;
        return ok;
    };
    if (!(next(out.sumMax) && next(out.sumMin) && next(out.productMax) && next(out.productMin) &&
          next(out.sumActive) && next(out.productActive) && next(out.sumMode) && next(out.productMode)))
        return false;
    out.comment = CutText(lines[i], kCommentLength);
    return true;
}

void ApplyScoringFile(SystemTables& d, int c, const ScoringFileCondition& f) {
    const auto ci = std::size_t(c);
    for (std::size_t l = 1; l <= kLegs; ++l)
        for (std::size_t h = 1; h <= kHorses; ++h) d.ScoringPoints[l][h][ci] = byte(ClampPoint(f.points[l][h]));
    d.ScoringSumMax[ci] = ClampSumLimit(f.sumMax);
    d.ScoringSumMin[ci] = ClampSumLimit(f.sumMin);
    // Product limits and modes are stored as read, without clamping.
    d.ScoringProductMax[ci] = f.productMax;
    d.ScoringProductMin[ci] = f.productMin;
    // Any value other than 1, for example 2, is stored as 0.
    d.ScoringSumActive[ci] = f.sumActive == 1 ? 1 : 0;
    d.ScoringProductActive[ci] = f.productActive == 1 ? 1 : 0;
    d.ScoringSumMode[ci] = f.sumMode;
    d.ScoringProductMode[ci] = f.productMode;
    d.ScoringComment[ci] = CutText(f.comment, kCommentLength);
    RecountScoringActive(d);
}

std::string ForceStrExtension(const std::string& path) { return ForceExtension(path, ".str"); }

}  // namespace trabol
