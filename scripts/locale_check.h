// Forced into every source of the program, windows included, by the build
// (CMakeLists.txt): what reads or writes a real through the C library's
// locale and can only be told by its type fails to compile, at the line that
// does it.  Nothing here renames or hides a name: std::to_string of an int, a
// member to_string() and std::bitset::to_string are untouched.
#pragma once

#include <iosfwd>

namespace std {
// std::to_string and std::to_wstring of a real: the overloads of the library
// declared again, before its own declaration, as unavailable (an error at the
// call with the text below, in GCC and clang alike).  libstdc++ keeps them in
// its inline namespace __cxx11.
#if defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI
inline namespace __cxx11 {
#endif
#define TRABOL_NOT_REAL                                                                                               \
    __attribute__((unavailable("std::to_string and std::to_wstring of a real follow the C library's locale: "       \
                               "use FormatReal")))
TRABOL_NOT_REAL string to_string(float);
TRABOL_NOT_REAL string to_string(double);
TRABOL_NOT_REAL string to_string(long double);
TRABOL_NOT_REAL wstring to_wstring(float);
TRABOL_NOT_REAL wstring to_wstring(double);
TRABOL_NOT_REAL wstring to_wstring(long double);
#undef TRABOL_NOT_REAL
#if defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI
}  // namespace __cxx11
#endif

// A real streamed in or out: ambiguous with the stream's own member, so the
// line that does it does not compile.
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
