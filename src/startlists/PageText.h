// Character-position text work for the start-list readers.  The pages we
// read are described by character positions (1-based, as the operator's and
// the broadcaster's layouts count them), so the readers work on UTF-32 text
// where one character is one element, and turn the results back to UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trabol {

using PageString = std::u32string;
using PageLines = std::vector<PageString>;

// UTF-8 in and out.  Bytes that are not valid UTF-8 become U+FFFD.
PageString ToPage(std::string_view utf8);
std::string FromPage(const PageString& text);
// A literal written in UTF-8 in the source.
inline PageString P(const char* utf8) { return ToPage(utf8); }

// 1-based position of the first occurrence of `sub` in `s`, 0 when absent
// (or when `sub` is empty).
std::size_t Pos(const PageString& sub, const PageString& s);
// "Contains" as the page readers mean it: the first occurrence begins at
// the second character or later.  A text that begins with `sub` does not
// contain it.
bool ContainsAfterStart(const PageString& s, const PageString& sub);
// The part of `s` from 1-based `index`, at most `count` characters; an index
// below 1 counts from the first character, one past the end gives nothing.
PageString Copy(const PageString& s, long long index, long long count);
PageString CopyFrom(const PageString& s, long long index);
// Removes `count` characters from 1-based `index` (clipped to the text).
void Delete(PageString& s, long long index, long long count);

// Lines separated by CR LF, LF or CR; an empty piece after the last line
// break is not a line.
PageLines SplitPageLines(const PageString& text);
// Line `i` (0-based), empty past either end.
const PageString& LineAt(const PageLines& lines, long long i);

bool IsDecimalDigit(char32_t c);
// Blanks (" " only) off the start or the end.
PageString TrimLeadingBlanks(PageString s);
PageString TrimTrailingBlanks(PageString s);
// Characters up to the blank (control characters and " ") off the start.
PageString TrimLeadingSpace(PageString s);

// A whole decimal number with an optional sign and blanks around it.
bool PageInt(const PageString& s, std::int32_t& value);
PageString PageNumber(long long n);

}  // namespace trabol
