// Numbers as files, pages and fields hold them, and short texts.  Nothing
// here goes through the C library's locale: a number reads and writes the
// same on every desktop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trabol {

// Numbers in text.  Integers: optional blanks around, optional sign, digits.
bool ParseInt(std::string_view text, std::int64_t& value);
bool ParseInt32(std::string_view text, std::int32_t& value);
// Reals are written with the user's decimal separator and read with either
// "," or ".".
void SetDecimalSeparator(char separator);
char DecimalSeparator();
std::string FormatReal(double value);
bool ParseReal(std::string_view text, double& value);

// Cuts a text to at most n characters (UTF-8 aware), as a short text is stored.
std::string CutText(const std::string& text, std::size_t n);
// A bad field as a refusal message quotes it: its first 40 characters, so a
// damaged file or paste never fills a message box.
inline constexpr std::size_t kQuotedFieldChars = 40;
inline std::string QuotedField(const std::string& text) { return CutText(text, kQuotedFieldChars); }

}  // namespace trabol
