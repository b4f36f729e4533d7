/*
 * Keeps a system's result inputs (the absent horses and reserve order of each leg) in a spare
 * text, as a line opened by a mark. ResultInputsSpareTextLine puts them before the spare text when
 * any differ from the defaults. After a load, TakeResultInputsOfFile strips every set at the
 * text's start and takes the first only when its correct row matches the loaded one. ReadInputs
 * parses one set field by field and takes all of it or none.
 */
#include "core/SavedResultInputs.h"

#include <string_view>
#include <vector>

namespace trabol {
namespace {

// Opens the inputs in the spare text.  Then three fields, each closed by
// ";": the correct row ("3,0,12,1,1,1,1"), the absent horses of each leg
// ("/5,9/////": legs parted by "/"), and each leg's sixteen order positions
// (legs parted by "/", positions by ",").
constexpr std::string_view kResultInputsMark = "T7-tulos;";

// Indexed from 1 like the system tables: index 0 of each dimension stays unused.
struct ResultInputs {
    std::array<byte, 8> correctRow{};
    Table2<flag, 8, 17> scratched{};
    Table2<byte, 8, 17> order{};
};

// Each separator ends a part, so "a,,b" gives three parts and "" gives one empty part; the callers
// check these counts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// A start number as written: one or two digits, lo..16.
bool ReadNumber(std::string_view text, int lo, byte& value) {
    if (text.empty() || text.size() > 2) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // lo is 0 for the correct row and the order, 1 for absent horses, so "0" or "00" passes only
    // where 0 is allowed.
    if (v < lo || v > kHorses) return false;
    value = byte(v);
    return true;
}

bool ReadCorrectRow(std::string_view field, ResultInputs& in) {
    const auto row = Split(field, ',');
    if (row.size() != kLegs) return false;
    for (int leg = 1; leg <= kLegs; ++leg)
        if (!ReadNumber(row[std::size_t(leg - 1)], 0, in.correctRow[std::size_t(leg)])) return false;
    return true;
}

bool ReadAbsentHorses(std::string_view field, ResultInputs& in) {
    const auto legs = Split(field, '/');
    if (legs.size() != kLegs) return false;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const std::string_view horses = legs[std::size_t(leg - 1)];
        // An empty leg, as in "/5,9/////", means no absent horses; an empty part within a leg's
        // list fails ReadNumber.
        if (horses.empty()) continue;
        for (std::string_view number : Split(horses, ',')) {
            byte h = 0;
            if (!ReadNumber(number, 1, h)) return false;
            in.scratched[std::size_t(leg)][h] = 1;
        }
    }
    return true;
}

bool ReadReserveOrder(std::string_view field, ResultInputs& in) {
    const auto legs = Split(field, '/');
    if (legs.size() != kLegs) return false;
    for (int leg = 1; leg <= kLegs; ++leg) {
        const auto positions = Split(legs[std::size_t(leg - 1)], ',');
        if (positions.size() != kHorses) return false;
        for (int p = 1; p <= kHorses; ++p)
            if (!ReadNumber(positions[std::size_t(p - 1)], 0, in.order[std::size_t(leg)][std::size_t(p)])) return false;
    }
    return true;
}

// The inputs at the start of `text`; returns the length they take, 0 where
// the text does not open with them whole.
std::size_t ReadInputs(std::string_view text, ResultInputs& in) {
    if (!text.starts_with(kResultInputsMark)) return 0;
    std::size_t used = kResultInputsMark.size();
    std::string_view fields[3];
    for (std::string_view& field : fields) {
        // Each field is cut at the next ";" from `used`; one missing, even after the third field,
        // rejects the whole set.
        const std::size_t end = text.find(';', used);
        if (end == std::string_view::npos) return 0;
        field = text.substr(used, end - used);
        used = end + 1;
    }
    if (!ReadCorrectRow(fields[0], in) || !ReadAbsentHorses(fields[1], in) || !ReadReserveOrder(fields[2], in)) return 0;
    return used;
}

}  // namespace

bool HoldsResultInputs(const SystemTables& t) {
    // The defaults are no absent horse and order position p holding p; any other value counts as
    // inputs. The correct row is not checked.
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (t.Scratched[std::size_t(leg)][std::size_t(h)] == 1 || t.ResultReserveOrder[std::size_t(leg)][std::size_t(h)] != h)
                return true;
    return false;
}

void ClearResultInputs(SystemTables& t) {
    for (auto& leg : t.Scratched) leg.fill(0);
    // Position p gets p, index 0 included: the default HoldsResultInputs compares against.
    for (auto& leg : t.ResultReserveOrder)
        for (int p = 0; p <= kHorses; ++p) leg[std::size_t(p)] = byte(p);
}

std::string ResultInputsSpareTextLine(const SystemTables& t, const std::string& spareText) {
    // With only defaults the spare text comes back unchanged, so a file without inputs gets no
    // mark.
    if (!HoldsResultInputs(t)) return spareText;
    std::string line(kResultInputsMark);
    for (int leg = 1; leg <= kLegs; ++leg) {
        if (leg > 1) line += ',';
        line += std::to_string(t.CorrectRow[std::size_t(leg)]);
    }
    line += ';';
    // A leg with no absent horse leaves an empty part: 5 and 9 absent in leg 2 only give
    // "/5,9/////".
    for (int leg = 1; leg <= kLegs; ++leg) {
        if (leg > 1) line += '/';
        bool first = true;
        for (int h = 1; h <= kHorses; ++h) {
            if (t.Scratched[std::size_t(leg)][std::size_t(h)] != 1) continue;
            if (!first) line += ',';
            line += std::to_string(h);
            first = false;
        }
    }
    line += ';';
    for (int leg = 1; leg <= kLegs; ++leg) {
        if (leg > 1) line += '/';
        for (int p = 1; p <= kHorses; ++p) {
            if (p > 1) line += ',';
            line += std::to_string(t.ResultReserveOrder[std::size_t(leg)][std::size_t(p)]);
        }
    }
    line += ';';
    return line + spareText;
}

void TakeResultInputsOfFile(SystemTables& t) {
    std::string& spare = t.HorseSpareTexts[1][1];
    ResultInputs first;
    bool found = false;
    std::size_t taken = 0;
    // Only the first are this file's.  Any more that follow at once are
    // dropped too, so that the spare text written back never opens with
    // inputs that a later load would take.
    for (;;) {
        ResultInputs in;
        const std::size_t n = ReadInputs(std::string_view(spare).substr(taken), in);
        // A partial or malformed set ends the loop and stays in the spare text as plain text.
        if (n == 0) break;
        if (!found) first = in;
        found = true;
        taken += n;
    }
    spare.erase(0, taken);
    // Cleared before any check, so a file without inputs, or with inputs for another row, starts
    // from the defaults.
    ClearResultInputs(t);
    if (!found) return;
    // Inputs saved for another correct row are dropped, and the cleared defaults stand.
    for (int leg = 1; leg <= kLegs; ++leg)
        if (first.correctRow[std::size_t(leg)] != t.LoadedCorrectRow[std::size_t(leg)]) return;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) {
            t.Scratched[std::size_t(leg)][std::size_t(h)] = first.scratched[std::size_t(leg)][std::size_t(h)];
            t.ResultReserveOrder[std::size_t(leg)][std::size_t(h)] = first.order[std::size_t(leg)][std::size_t(h)];
        }
}

}  // namespace trabol
