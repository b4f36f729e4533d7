#include "core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace trabol {
namespace {

char g_decimalSeparator = ',';

std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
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
    char text[64];
    std::snprintf(text, sizeof text, "%.15G", value);
    std::string s = text;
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
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return false;
    value = v;
    return true;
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
