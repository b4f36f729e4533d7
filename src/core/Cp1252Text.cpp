#include "core/Cp1252Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/FileEncoding.h"

namespace trabol {
namespace {

// What each Windows-1252 byte takes in the file: one byte, or, when the text
// is written as UTF-8 behind a mark (a text that would itself read as a
// mark), that character's UTF-8.
using ByteCosts = std::array<std::uint8_t, 256>;

ByteCosts PlainCosts() {
    ByteCosts costs;
    costs.fill(1);
    return costs;
}

ByteCosts MarkedCosts() {
    ByteCosts costs;
    for (std::size_t b = 0; b < costs.size(); ++b)
        costs[b] = std::uint8_t(Cp1252ToUtf8(std::string(1, char(b))).size());
    return costs;
}

// Keeps the lines' beginning that takes no more than `room` bytes, with two
// for each line end.
bool CutToCost(std::vector<std::string>& lines, std::size_t room, const ByteCosts& costs) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string bytes = Utf8ToCp1252(lines[i]);
        std::size_t used = 2;
        std::size_t kept = 0;  // Windows-1252 bytes, one for each character or composed letter
        if (used <= room)
            while (kept < bytes.size() && used + costs[static_cast<unsigned char>(bytes[kept])] <= room)
                used += costs[static_cast<unsigned char>(bytes[kept++])];
        if (used > room) {
            lines.resize(i);
            return true;
        }
        if (kept < bytes.size()) {
            std::string& line = lines[i];
            std::size_t end = 0;
            for (std::size_t k = 0; k < kept; ++k) end += Cp1252UnitLength(line, end);
            line.resize(end);
            lines.resize(i + 1);
            return true;
        }
        room -= used;
    }
    return false;
}

}  // namespace

std::vector<std::string> CharactersCp1252Lacks(std::string_view text, std::size_t most, bool* more) {
    std::vector<std::string> lacking;
    if (more) *more = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view c = text.substr(i, Cp1252UnitLength(text, i));
        i += c.size();
        if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80) continue;
        if (Utf8ToCp1252(c) != "?" || std::find(lacking.begin(), lacking.end(), c) != lacking.end()) continue;
        if (lacking.size() == most) {
            if (more) *more = true;
            break;
        }
        lacking.emplace_back(c);
    }
    return lacking;
}

bool CutLinesToFileSize(std::vector<std::string>& lines, std::size_t limit) {
    static const ByteCosts plain = PlainCosts(), marked = MarkedCosts();
    const bool cut = CutToCost(lines, limit, plain);
    if (EncodeLines(lines).size() <= limit) return cut;
    // Written behind a mark of three bytes, each character as its UTF-8.
    return CutToCost(lines, limit < 3 ? 0 : limit - 3, marked) || cut;
}

}  // namespace trabol
