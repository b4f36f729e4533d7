#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace trabol {
namespace {

char g_decimalSeparator = ',';

std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// The shortest text of `value` in printf's "%G" form with at most `digits`
// significant digits (0: as many as reading it back needs), with a point.
std::string GeneralForm(double value, int digits) {
    char text[64];
    const auto end = digits > 0 ? std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr
                                : std::to_chars(text, text + sizeof text, value, std::chars_format::general).ptr;
    std::string s(text, end);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Reads a number with a point, the whole text or nothing.
bool ReadPointForm(std::string_view s, double& value) {
    double v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

}  // namespace

bool ParseInt(std::string_view text, std::int64_t& value) {
    text = Trim(text);
    if (text.empty()) return false;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18) return false;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return true;
}

bool ParseInt32(std::string_view text, std::int32_t& value) {
    std::int64_t v;
    if (!ParseInt(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
    value = std::int32_t(v);
    return true;
}

void SetDecimalSeparator(char separator) { g_decimalSeparator = separator; }
char DecimalSeparator() { return g_decimalSeparator; }

std::string FormatReal(double value) {
    // Fifteen significant digits as ever; the few doubles they do not bring
    // back get the shortest text that does.
    std::string s = GeneralForm(value, 15);
    double back = 0;
    if (std::isfinite(value) && !(ReadPointForm(s, back) && back == value)) s = GeneralForm(value, 0);
    for (char& c : s)
        if (c == '.') c = g_decimalSeparator;
    return s;
}

bool ParseReal(std::string_view text, double& value) {
    text = Trim(text);
    if (text.empty() || text.size() > 60) return false;
    std::string s(text);
    int separators = 0;
    for (char& c : s) {
        if (c == ',' || c == '.') {
            c = '.';
            ++separators;
        } else if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E')) {
            return false;
        }
    }
    if (separators > 1) return false;
    // from_chars takes no plus sign before the number; one is allowed here.
    std::string_view number = s;
    if (number.front() == '+') {
        number.remove_prefix(1);
        if (number.empty() || number.front() == '+' || number.front() == '-') return false;
    }
    return ReadPointForm(number, value);
}

std::string CutText(const std::string& text, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == n) return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

}  // namespace trabol
