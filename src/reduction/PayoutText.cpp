#include "reduction/PayoutText.h"

#include <cstdint>
#include <cstdio>

#include "core/NumberText.h"

namespace trabol {
namespace {

// A run of decimal digits only; nothing for an empty text or any other
// character.  Long runs are capped, which keeps the value above any bound.
std::optional<std::int64_t> Digits(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        if (v < 1000000000000LL) v = v * 10 + (c - '0');
    }
    return v;
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<double> ParsePayoutText(const std::string& text) {
    const std::string s = Trimmed(text);
    std::string whole = s, decimals;
    std::size_t at = s.find('.');
    if (at == std::string::npos) at = s.find(',');
    if (at != std::string::npos) {
        whole = s.substr(0, at);
        decimals = s.substr(at + 1, 2);
    }
    // A missing decimal counts as 0: "12,5" is 12.50, "12," is 12.00.
    while (decimals.size() < 2) decimals += '0';
    const auto euros = Digits(whole);
    const auto cents = Digits(decimals);
    if (!euros || !cents) return std::nullopt;
    // Whole cents divided once: the double nearest the typed amount, so that
    // "1,14" shows and saves as 1,14 (euros + cents / 100 is not always it).
    // The capped euros keep the cents exact in a double.
    const double value = double(*euros * 100 + *cents) / 100.0;
    if (value < 0 || value > kMaxRowPayout) return std::nullopt;
    return value;
}

std::string FormatPayoutText(double payout) {
    std::string t = FormatReal(payout);
    const char sep = DecimalSeparator();
    const std::size_t at = t.find(sep);
    const std::size_t wholeDigits = at == std::string::npos ? t.size() : at;
    if (wholeDigits < 7) t.insert(0, 7 - wholeDigits, ' ');
    if (at == std::string::npos) {
        t += sep;
        t += "00";
    } else if (t.size() - t.find(sep) == 2) {
        t += '0';
    }
    return t;
}

std::string DesignedPayoutText() { return std::string("0") + DecimalSeparator() + "00"; }

}  // namespace trabol
