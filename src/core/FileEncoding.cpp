#include "core/FileEncoding.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/Utf8.h"

namespace trabol {
namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 marks the five unused bytes.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at text[i]; a byte that begins none yields
// U+FFFD.
char32_t NextUtf8(std::string_view text, std::size_t& i) {
    const std::size_t length = Utf8Length(text, i);
    const unsigned char b = static_cast<unsigned char>(text[i++]);
    if (length <= 1) return length ? b : 0xFFFD;
    char32_t c = b & (0x7F >> length);
    for (const std::size_t end = i + length - 1; i < end; ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return c;
}

// A piece to decode, with the bytes the end of the piece before left (a
// character it split) put before it; `joined` holds them when there are.
std::string_view AfterKept(const std::string& kept, std::string_view piece, std::string& joined) {
    if (kept.empty()) return piece;
    joined = kept;
    joined += piece;
    return joined;
}

// Decodes the UTF-8 sequences of `bytes` (appending them to `out` when
// given), each byte that begins no character as U+FFFD, and clears `valid`
// at such a byte.  A sequence that the end of `bytes` cuts short is
// left; the bytes decoded are returned.
std::size_t DecodeUtf8(std::string_view bytes, std::string* out, bool& valid) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t ascii = AsciiRun(bytes, i);
        if (out) out->append(bytes.data() + i, ascii);
        i += ascii;
        if (i == bytes.size()) break;
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        const std::size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (i + extra >= bytes.size() &&
            std::all_of(bytes.begin() + std::ptrdiff_t(i) + 1, bytes.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }))
            break;
        const std::size_t start = i;
        const char32_t c = NextUtf8(bytes, i);
        if (c == 0xFFFD && bytes.substr(start, i - start) != "\xEF\xBF\xBD") valid = false;
        if (out) AppendUtf8(*out, c);
    }
    return i;
}

// The letters Windows-1252 holds composed, each as its letter and mark.
struct Composed {
    char base;
    char32_t mark;
    unsigned char byte;
};
constexpr Composed kComposed[] = {
    {'A', 0x300, 0xC0}, {'A', 0x301, 0xC1}, {'A', 0x302, 0xC2}, {'A', 0x303, 0xC3}, {'A', 0x308, 0xC4},
    {'A', 0x30A, 0xC5}, {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8}, {'E', 0x301, 0xC9}, {'E', 0x302, 0xCA},
    {'E', 0x308, 0xCB}, {'I', 0x300, 0xCC}, {'I', 0x301, 0xCD}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF},
    {'N', 0x303, 0xD1}, {'O', 0x300, 0xD2}, {'O', 0x301, 0xD3}, {'O', 0x302, 0xD4}, {'O', 0x303, 0xD5},
    {'O', 0x308, 0xD6}, {'U', 0x300, 0xD9}, {'U', 0x301, 0xDA}, {'U', 0x302, 0xDB}, {'U', 0x308, 0xDC},
    {'Y', 0x301, 0xDD}, {'a', 0x300, 0xE0}, {'a', 0x301, 0xE1}, {'a', 0x302, 0xE2}, {'a', 0x303, 0xE3},
    {'a', 0x308, 0xE4}, {'a', 0x30A, 0xE5}, {'c', 0x327, 0xE7}, {'e', 0x300, 0xE8}, {'e', 0x301, 0xE9},
    {'e', 0x302, 0xEA}, {'e', 0x308, 0xEB}, {'i', 0x300, 0xEC}, {'i', 0x301, 0xED}, {'i', 0x302, 0xEE},
    {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1}, {'o', 0x300, 0xF2}, {'o', 0x301, 0xF3}, {'o', 0x302, 0xF4},
    {'o', 0x303, 0xF5}, {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9}, {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB},
    {'u', 0x308, 0xFC}, {'y', 0x301, 0xFD}, {'y', 0x308, 0xFF}, {'S', 0x30C, 0x8A}, {'s', 0x30C, 0x9A},
    {'Z', 0x30C, 0x8E}, {'z', 0x30C, 0x9E}, {'Y', 0x308, 0x9F},
};

// Characters that stand for another in every text (a sign that is a letter,
// a tone mark that is an accent), as composing takes them.
char32_t Canonical(char32_t c) {
    switch (c) {
    case 0x0340: return 0x0300;
    case 0x0341: return 0x0301;
    case 0x037E: return U';';
    case 0x0387: return 0x00B7;
    case 0x1FEF: return U'`';
    case 0x1FFD: return 0x00B4;
    case 0x212A: return U'K';
    case 0x212B: return 0x00C5;
    default: return c;
    }
}

bool IsCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// The Windows-1252 letter that the letter text[i] and the one mark after it
// compose, with `end` past the mark; 0 when they compose none.  A letter
// under several marks has no composed form in Windows-1252: it is left.
unsigned char ComposedAt(std::string_view text, std::size_t i, std::size_t& end) {
    // Every mark composing one of them is U+0300..U+036F: "\xCC\x80".."\xCD\xAF".
    if (i + 2 >= text.size() || (text[i + 1] != '\xCC' && text[i + 1] != '\xCD')) return 0;
    std::size_t j = i + 1;
    const char32_t mark = Canonical(NextUtf8(text, j));
    for (const Composed& c : kComposed) {
        if (c.base != text[i] || c.mark != mark) continue;
        if (j < text.size()) {
            std::size_t k = j;
            if (IsCombiningMark(NextUtf8(text, k))) return 0;
        }
        end = j;
        return c.byte;
    }
    return 0;
}

void AppendCp1252(std::string& out, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::size_t ascii = AsciiRun(bytes, i);
        out.append(bytes.data() + i, ascii);
        i += ascii;
        if (i == bytes.size()) break;
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0xA0) {
            char32_t c = kHigh[b - 0x80];
            AppendUtf8(out, c ? c : char32_t(b));
        } else {
            AppendUtf8(out, b);
        }
    }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    AppendCp1252(out, bytes);
    return out;
}

std::size_t Cp1252UnitLength(std::string_view text, std::size_t i) {
    std::size_t end = 0;
    if (ComposedAt(text, i, end)) return end - i;
    return std::max<std::size_t>(1, Utf8Length(text, i));
}

namespace {

// The Windows-1252 byte of a character that is not ASCII, '?' for one it
// cannot hold.
char Cp1252Byte(char32_t c) {
    c = Canonical(c);
    // The five bytes Windows-1252 leaves undefined were read as the C1
    // controls of the same value: write them back unchanged.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] == 0)) return char(c);
    const auto k = std::find(kHigh.begin(), kHigh.end(), c);
    return k == kHigh.end() ? '?' : char(0x80 + (k - kHigh.begin()));
}

}  // namespace

char* Utf8ToCp1252(std::string_view text, char* out) {
    // A report is mostly ASCII: its runs are copied whole.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t ascii = AsciiRun(text, i);
        std::memcpy(out, text.data() + i, ascii);
        out += ascii;
        i += ascii;
        if (i == text.size()) break;
        // A letter and its mark (text written decomposed) as the one letter:
        // every letter that composes is ASCII, the last of the run.
        std::size_t end = 0;
        if (ascii > 0) {
            if (const unsigned char composed = ComposedAt(text, i - 1, end)) {
                out[-1] = char(composed);
                i = end;
                continue;
            }
        }
        *out++ = Cp1252Byte(NextUtf8(text, i));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out(text.size(), '\0');
    out.resize(std::size_t(Utf8ToCp1252(text, out.data()) - out.data()));
    return out;
}

namespace {

using Encoding = TextEncoding;

bool BeginsLikeByteOrderMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// Enough of a text's end to tell a character split there.
constexpr std::size_t kTail = 8;

// A split character at the end of a text read only in part (a mark and its
// last bytes, as many as keep the text's parity): drops its first bytes,
// so that the part decodes as the same characters the whole text would.
// Only a text beginning with a byte-order mark holds characters of several
// bytes.
void DropSplitCharacter(std::string& bytes) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        // Back over the continuation bytes to the last character's lead byte.
        std::size_t lead = bytes.size() - 1, following = 0;
        while (lead >= 3 && following < 3 && (at(lead) & 0xC0) == 0x80) --lead, ++following;
        if (lead >= 3 && at(lead) >= 0xC0) {
            const std::size_t length = at(lead) >= 0xF0 ? 4 : at(lead) >= 0xE0 ? 3 : 2;
            if (following + 1 < length) bytes.resize(lead);
        }
    } else if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0) {
        if (bytes.size() % 2) bytes.pop_back();
        if (bytes.size() >= 4) {
            const bool le = at(0) == 0xFF;
            const unsigned unit = le ? at(bytes.size() - 2) | (at(bytes.size() - 1) << 8)
                                     : (at(bytes.size() - 2) << 8) | at(bytes.size() - 1);
            if (unit >= 0xD800 && unit < 0xDC00) bytes.resize(bytes.size() - 2);
        }
    }
}

}  // namespace

TextEncoding MarkedEncoding(std::string_view bytes, std::size_t& markLength) {
    markLength = bytes.starts_with("\xEF\xBB\xBF") ? 3 : BeginsLikeByteOrderMark(bytes) ? 2 : 0;
    if (markLength == 3) return TextEncoding::Utf8;
    if (markLength == 2) return bytes[0] == '\xFF' ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    return TextEncoding::Cp1252;
}

void MarkCheck::Add(std::string_view piece) {
    size_ += piece.size();
    if (first_) {
        first_ = false;
        marked_ = MarkedEncoding(piece, markLength_);
        piece.remove_prefix(markLength_);
    }
    if (markLength_ == 0) return;
    tail_ += piece.substr(piece.size() - std::min(piece.size(), kTail));
    if (tail_.size() > kTail) tail_.erase(0, tail_.size() - kTail);
    if (marked_ == Encoding::Utf8) {
        std::string joined;
        piece = AfterKept(kept_, piece, joined);
        kept_.assign(piece.substr(DecodeUtf8(piece, nullptr, valid_)));
    } else if (firstZero_ == SIZE_MAX && piece.find('\0') != std::string_view::npos) {
        firstZero_ = size_ - piece.size() + piece.find('\0');
    }
}

std::size_t MarkCheck::Length(bool cut) const {
    if (!cut || markLength_ == 0 || size_ <= markLength_) return size_;
    // The mark and the last bytes, as many as keep the text's parity.
    const std::size_t text = size_ - markLength_;
    const char* mark = marked_ == Encoding::Utf8 ? "\xEF\xBB\xBF" : marked_ == Encoding::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
    std::string ends = mark + tail_.substr(text > kTail && text % 2 != kTail % 2 ? 1 : 0);
    const std::size_t whole = ends.size();
    DropSplitCharacter(ends);
    return size_ - (whole - ends.size());
}

bool MarkCheck::Holds(bool cut) const {
    if (markLength_ == 0) return false;
    // At a cut the character split at the end is no fault: it is dropped.
    if (marked_ == Encoding::Utf8) return valid_ && (cut || kept_.empty());
    const std::size_t length = Length(cut);
    return length == markLength_ || firstZero_ < length;
}

void TextDecoder::Decode(std::string_view piece, std::string& out) {
    std::string joined;
    piece = AfterKept(kept_, piece, joined);
    std::size_t used = piece.size();
    switch (encoding_) {
    case Encoding::Cp1252: AppendCp1252(out, piece); break;
    case Encoding::Utf8: used = DecodeUtf8(piece, &out, valid_); break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool le = encoding_ == Encoding::Utf16LE;
        const auto unitAt = [&](std::size_t i) -> char32_t {
            const unsigned char a = static_cast<unsigned char>(piece[i]), b = static_cast<unsigned char>(piece[i + 1]);
            return le ? (a | (b << 8)) : ((a << 8) | b);
        };
        std::size_t i = 0;
        for (; i + 1 < piece.size(); i += 2) {
            char32_t unit = unitAt(i);
            if (unit >= 0xD800 && unit < 0xDC00) {
                // A high surrogate at the end waits for what follows it.
                if (i + 3 >= piece.size()) break;
                const char32_t low = unitAt(i + 2);
                if (low >= 0xDC00 && low < 0xE000) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                } else {
                    unit = 0xFFFD;
                }
            } else if (unit >= 0xD800 && unit < 0xE000) {
                unit = 0xFFFD;
            }
            AppendUtf8(out, unit);
        }
        used = i;
        break;
    }
    }
    kept_.assign(piece.substr(used));
}

void TextDecoder::Finish(std::string& out) {
    // What is kept is a character cut short: one U+FFFD, as a whole read
    // gives.  In UTF-16 that is a high surrogate, a last odd byte, or both.
    if (encoding_ == Encoding::Utf8) {
        for (std::size_t i = 0; i < kept_.size();) {
            NextUtf8(kept_, i);
            AppendUtf8(out, 0xFFFD);
            valid_ = false;
        }
    } else if (!kept_.empty()) {
        AppendUtf8(out, 0xFFFD);
    }
    kept_.clear();
}

std::vector<std::string> DecodeLines(std::string_view bytes, bool cut) {
    MarkCheck check;
    check.Add(bytes);
    bytes = bytes.substr(0, check.Length(cut));
    const bool holds = check.Holds(cut);
    bytes.remove_prefix(holds ? check.MarkLength() : 0);
    std::string text;
    TextDecoder decoder(holds ? check.Marked() : Encoding::Cp1252);
    decoder.Decode(bytes, text);
    decoder.Finish(text);
    // A system file has some ten thousand lines: room for them at once.
    std::size_t ends = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        ends += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    std::vector<std::string> lines;
    lines.reserve(ends + 1);
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string EncodeLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += Utf8ToCp1252(line);
        out += "\r\n";
    }
    // Text that would itself read as a byte-order mark and what follows it
    // (a first line beginning "ÿþ", say) is written as UTF-8 behind a real
    // mark, so that it reads back as it was written.
    MarkCheck check;
    check.Add(out);
    if (check.Holds()) out = "\xEF\xBB\xBF" + Cp1252ToUtf8(out);
    return out;
}

}  // namespace trabol
