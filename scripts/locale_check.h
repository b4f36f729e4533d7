// Forced into every source of the program, windows included, by
// check-locale-free.sh (a syntax-only build, never the program's): what reads
// or writes a real through the C library's locale and can only be told by its
// type fails to compile there, at the line that does it.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

namespace trabol_locale_check {

template <typename T>
constexpr T&& NotReal(T&& value) {
    static_assert(!std::is_floating_point_v<std::remove_cvref_t<T>>,
                  "std::to_string and std::to_wstring of a real follow the C library's locale: use FormatReal");
    return std::forward<T>(value);
}

}  // namespace trabol_locale_check

#define to_string(...) to_string(::trabol_locale_check::NotReal(__VA_ARGS__))
#define to_wstring(...) to_wstring(::trabol_locale_check::NotReal(__VA_ARGS__))

// A real streamed in or out: ambiguous with the stream's own member, so the
// line that does it does not compile.
namespace std {
ostream& operator<<(ostream&, float) = delete;
ostream& operator<<(ostream&, double) = delete;
ostream& operator<<(ostream&, long double) = delete;
istream& operator>>(istream&, float&) = delete;
istream& operator>>(istream&, double&) = delete;
istream& operator>>(istream&, long double&) = delete;
wostream& operator<<(wostream&, float) = delete;
wostream& operator<<(wostream&, double) = delete;
wostream& operator<<(wostream&, long double) = delete;
wistream& operator>>(wistream&, float&) = delete;
wistream& operator>>(wistream&, double&) = delete;
wistream& operator>>(wistream&, long double&) = delete;
}  // namespace std
