// Where the lines of a LineStore begin in the text they make when joined by
// one line end each, counted as a text area counts its characters: in the
// UTF-16 units of the QString the lines make (a character past U+FFFF
// counts two, a byte of broken UTF-8 one, as the U+FFFD shown for it).
// Only every 256th line's start is kept, and only as far as someone has
// asked: a text nobody asks about costs nothing, one that is asked about
// costs eight bytes for 256 lines and one pass over the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/LineStore.h"

namespace trabol {

class LineOffsets {
public:
    // Forget what was taken in (the store was cleared).
    void Clear();
    // The UTF-16 units of a line held in UTF-8, as QString::fromUtf8 makes them.
    static std::uint64_t Units(std::string_view utf8);
    // Where line `line` (at most store.Count()) begins.
    std::uint64_t Start(const LineStore& store, std::size_t line);
    // Units in the whole text (the lines and the line ends between them).
    std::uint64_t Length(const LineStore& store);
    // The line holding `offset` (at most Length()) and the offset in it; a
    // line end belongs to the line before it.
    std::pair<std::size_t, std::uint64_t> Find(const LineStore& store, std::uint64_t offset);

private:
    static constexpr std::size_t kStep = 256;
    void Sync(const LineStore& store);
    void AddMark(const LineStore& store);
    std::vector<std::uint64_t> marks_{0};  // where lines 0, kStep, 2 kStep ... begin
    std::size_t seen_ = 0;                  // the store's line count last seen
};

}  // namespace trabol
