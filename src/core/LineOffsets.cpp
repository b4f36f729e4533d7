/*
 * Gives UTF-16 offsets of the lines in a LineStore by caching the start of every kStep-th line in
 * marks_. A query then walks at most kStep - 1 lines from the nearest mark. Each query first calls
 * Sync, which drops the cache when the store holds fewer lines than seen_. AddMark extends marks_
 * one block of kStep lines at a time, only as far as a Start or Find reaches.
 */
#include "core/LineOffsets.h"

#include <algorithm>

#include "core/Utf8.h"

namespace trabol {

void LineOffsets::Clear() {
    marks_.assign(1, 0);
    seen_ = 0;
}

std::uint64_t LineOffsets::Units(std::string_view utf8) {
    // One unit for each character, two for those beyond the 16-bit range
    // (a four-byte sequence), one for each byte that begins none.
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t ascii = AsciiRun(utf8, i);
        n += ascii;
        i += ascii;
        if (i == utf8.size()) break;
        const std::size_t length = Utf8Length(utf8, i);
        n += 1 + (length == 4);
        i += std::max<std::size_t>(length, 1);
    }
    return n;
}

void LineOffsets::Sync(const LineStore& store) {
    // Lines are only ever added, or all taken away at once.
    if (store.Count() < seen_) Clear();
    seen_ = store.Count();
}

void LineOffsets::AddMark(const LineStore& store) {
    // Callers add a mark only while marks_.size() * kStep <= store.Count(), so all kStep lines
    // summed here exist.
    const std::size_t first = (marks_.size() - 1) * kStep;
    std::uint64_t at = marks_.back();
    for (std::size_t i = first; i < first + kStep; ++i) at += Units(store.Line(i)) + 1;
    marks_.push_back(at);
}

std::uint64_t LineOffsets::Start(const LineStore& store, std::size_t line) {
    Sync(store);
    line = std::min(line, store.Count());
    while (marks_.size() <= line / kStep) AddMark(store);
    std::uint64_t at = marks_[line / kStep];
    for (std::size_t i = line / kStep * kStep; i < line; ++i) at += Units(store.Line(i)) + 1;
    return at;
}

std::uint64_t LineOffsets::Length(const LineStore& store) {
    // Start(Count()) also counts a line end after the last line, hence the minus one. For example,
    // lines "ab" and "c" give (2+1) + (1+1) - 1 = 4.
    return store.Count() ? Start(store, store.Count()) - 1 : 0;
}

std::pair<std::size_t, std::uint64_t> LineOffsets::Find(const LineStore& store, std::uint64_t offset) {
    Sync(store);
    while (marks_.back() <= offset && marks_.size() * kStep <= store.Count()) AddMark(store);
    // marks_[0] is 0, so upper_bound never returns begin() and k is at least 0.
    const std::size_t k = std::size_t(std::upper_bound(marks_.begin(), marks_.end(), offset) - marks_.begin()) - 1;
    std::size_t line = k * kStep;
    std::uint64_t start = marks_[k];
    while (line + 1 < store.Count()) {
        const std::uint64_t next = start + Units(store.Line(line)) + 1;
        if (next > offset) break;
        start = next;
        ++line;
    }
    return {line, offset - start};
}

}  // namespace trabol
