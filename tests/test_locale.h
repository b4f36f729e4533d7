// The C library's locale in the tests.  The users run Finnish and Swedish
// desktops, where the C library reads and writes a decimal comma; the tests
// run there too (the build makes the two locales into its own folder, found
// through LOCPATH) and may switch the locale themselves.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace trabol::test {

// A desktop: the C library's locale and the decimal separator the program
// then writes.
struct Desktop {
    const char* locale;
    char separator;
};
inline constexpr Desktop kDesktops[] = {{"fi_FI.UTF-8", ','}, {"sv_SE.UTF-8", ','}, {"C", '.'}};

// The C library's locale set for the life of the guard.
class CLocale {
public:
    explicit CLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
        took_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~CLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    bool took() const { return took_; }

private:
    std::string saved_;
    bool took_ = false;
};

// Where the locales are looked for unless LOCPATH says otherwise: the ones
// the build made, so that a test program run by hand finds them too.
inline void UseTheBuildsLocales() {
#ifdef TRABOL_TEST_LOCALES
    setenv("LOCPATH", TRABOL_TEST_LOCALES, 0);
#endif
}

// The locale the environment asks numbers to be written in, as
// setlocale(LC_ALL, "") reads it.
inline std::string AskedNumberLocale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "C";
}

// After the locale was taken from the environment: false, having said why,
// when the C library does not run in the locale asked for.  A run asked for
// a Finnish desktop must never pass by quietly running in C.
inline bool AskedLocaleTook(const char* program) {
    const std::string asked = AskedNumberLocale();
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    const char* point = std::localeconv()->decimal_point;
    bool ok = numeric && (asked == numeric || ((asked == "C" || asked == "POSIX") && std::strcmp(numeric, "C") == 0));
    for (const Desktop& desktop : kDesktops)
        if (asked == desktop.locale && (point[0] != desktop.separator || point[1] != '\0')) ok = false;
    if (!ok) {
        const char* path = std::getenv("LOCPATH");
        std::fprintf(stderr,
                     "%s: the locale %s asked for did not take: the C library runs in %s with the decimal point "
                     "\"%s\" (LOCPATH=%s).  The build makes fi_FI.UTF-8 and sv_SE.UTF-8 with localedef from "
                     "Debian's locales package.\n",
                     program, asked.c_str(), numeric ? numeric : "?", point, path ? path : "");
        return false;
    }
    std::fprintf(stderr, "%s: locale %s, decimal point \"%s\"\n", program, asked.c_str(), point);
    return true;
}

}  // namespace trabol::test
