/*
 * Converts UTF-8 to UTF-32 PageString, one element per character, so readers can work with the
 * 1-based positions of Pos, Copy, CopyFrom and Delete, then converts results back with FromPage.
 * Text is split once with SplitPageLines and read with LineAt, which gives empty text past either
 * end, so rows can be indexed freely. None of the functions keeps state.
 */
#include "startlists/PageText.h"

#include "core/NumberText.h"

namespace trabol {

PageString ToPage(std::string_view in) {
    PageString out;
    out.reserve(in.size());
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte sets the count of continuation bytes: 110xxxxx one, 1110xxxx two, 11110xxx
        // three; a stray continuation byte or 0xF8 and up gives 0 and is refused.
        const int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        bool ok = extra > 0 && i + std::size_t(extra) < n;
        char32_t cp = c & (0x3F >> extra);
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char cc = s[i + std::size_t(k)];
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        static const char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms (C0 80 decodes to 0, below the minimum 0x80), values past 0x10FFFF and
        // surrogates are refused, as is a sequence cut off at the end. Only the lead byte is
        // consumed, so each bad byte becomes its own U+FFFD and decoding resumes at the next byte.
        if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::string FromPage(const PageString& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Pos("bc", "abc") is 2. A match at the start gives 1, which leaves 0 free to mean absent.
std::size_t Pos(const PageString& sub, const PageString& s) {
    if (sub.empty()) return 0;
    std::size_t p = s.find(sub);
    return p == PageString::npos ? 0 : p + 1;
}

bool ContainsAfterStart(const PageString& s, const PageString& sub) { return Pos(sub, s) >= 2; }

// An index below 1 is raised to 1 without shortening count, so Copy("abcdef", 0, 3) gives "abc".
// substr clips a count that runs past the end.
PageString Copy(const PageString& s, long long index, long long count) {
    if (index < 1) index = 1;
    if (count <= 0 || index > (long long)s.size()) return {};
    return s.substr(std::size_t(index - 1), std::size_t(count));
}

PageString CopyFrom(const PageString& s, long long index) {
    if (index < 1) index = 1;
    if (index > (long long)s.size()) return {};
    return s.substr(std::size_t(index - 1));
}

// Unlike Copy, an index below 1 eats into count: Delete(s, 0, 3) removes only the first two
// characters.
void Delete(PageString& s, long long index, long long count) {
    if (index < 1) {
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || index > (long long)s.size()) return;
    s.erase(std::size_t(index - 1), std::size_t(count));
}

PageLines SplitPageLines(const PageString& text) {
    PageLines lines;
    PageString cur;
    std::size_t i = 0;
    bool pending = false;  // a piece has begun since the last break
    while (i < text.size()) {
        char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            lines.push_back(cur);
            cur.clear();
            pending = false;
            // CR followed by LF is one break, so "a\r\nb" gives two lines, not three.
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        } else {
            cur.push_back(c);
            pending = true;
        }
        ++i;
    }
    // Only a non-empty last piece is kept: "a\n" gives one line, while "a\n\n" gives "a" and one
    // empty line.
    if (pending) lines.push_back(cur);
    return lines;
}

const PageString& LineAt(const PageLines& lines, long long i) {
    static const PageString empty;
    if (i < 0 || i >= (long long)lines.size()) return empty;
    return lines[std::size_t(i)];
}

bool IsDecimalDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

PageString TrimLeadingBlanks(PageString s) {
    std::size_t k = 0;
    while (k < s.size() && s[k] == U' ') ++k;
    return s.substr(k);
}

PageString TrimTrailingBlanks(PageString s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return s;
}

PageString TrimLeadingSpace(PageString s) {
    std::size_t k = 0;
    while (k < s.size() && s[k] <= U' ') ++k;
    return s.substr(k);
}

bool PageInt(const PageString& s, std::int32_t& value) {
    for (char32_t c : s)
        if (c >= 0x80) return false;
    return ParseInt32(FromPage(s), value);
}

PageString PageNumber(long long n) { return ToPage(std::to_string(n)); }

}  // namespace trabol
