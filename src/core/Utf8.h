// UTF-8 read one way everywhere: by the file loader deciding whether a
// byte-order mark holds, by the screen reader's offsets and by the view,
// which turns lines into QStrings.  A character is what QString::fromUtf8
// takes as one; every other byte reads as one U+FFFD, as it does there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace trabol {

// The bytes of the character that begins at text[i] (i < text.size()): 1
// for ASCII, 2 to 4 for a well-formed sequence, and 0 where none begins: a
// byte with no lead, C0, C1 or F5..FF, a sequence cut short, an overlong
// form, a surrogate or a code point past U+10FFFF.
inline std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char b = at(0);
    if (b < 0x80) return 1;
    std::size_t length = 2;
    unsigned char low = 0x80, high = 0xBF;  // where the second byte may lie
    if (b < 0xC2 || b > 0xF4) {
        return 0;
    } else if (b >= 0xF0) {
        length = 4;
        if (b == 0xF0) low = 0x90;   // else overlong
        if (b == 0xF4) high = 0x8F;  // else past U+10FFFF
    } else if (b >= 0xE0) {
        length = 3;
        if (b == 0xE0) low = 0xA0;   // else overlong
        if (b == 0xED) high = 0x9F;  // else a surrogate
    }
    if (text.size() - i < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((at(k) & 0xC0) != 0x80) return 0;
    return length;
}

// The code point of the well-formed character of `length` bytes (as
// Utf8Length gives it, not 0) that begins at text[i].
inline char32_t Utf8CodePoint(std::string_view text, std::size_t i, std::size_t length) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

// How many bytes from `at` on are ASCII.
inline std::size_t AsciiRun(std::string_view bytes, std::size_t at) {
    std::size_t end = at;
    for (std::uint64_t word; end + 8 <= bytes.size(); end += 8) {
        std::memcpy(&word, bytes.data() + end, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
    return end - at;
}

}  // namespace trabol
