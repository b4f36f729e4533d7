// The C library's locale in the tests.  The users run Finnish and Swedish
// desktops, where the C library reads and writes a decimal comma; the tests
// run there too (the build makes the two locales into its own folder, found
// through LOCPATH) and may switch the locale themselves.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace trabol::test {

// A desktop: the C library's locale and the decimal separator the program
// then writes.
struct Desktop {
    const char* locale;
    char separator;
};
inline constexpr Desktop kDesktops[] = {{"fi_FI.UTF-8", ','}, {"sv_SE.UTF-8", ','}, {"C", '.'}};

// The locale of the calling thread, as strtod, printf and localeconv see
// it, set for the life of the guard.  A thread locale needs no name to go
// back to: a locale of the machine's own (one in its archive) is not found
// by name while LOCPATH points at the build's folder.
class CLocale {
public:
    explicit CLocale(const char* name) : locale_(Open(name)) {
        if (locale_) saved_ = uselocale(locale_);
    }
    ~CLocale() {
        if (!locale_) return;
        uselocale(saved_);
        freelocale(locale_);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    bool took() const { return locale_ != nullptr; }

private:
    // The machine's locale of that name, or else the one the build made.
    static locale_t Open(const char* name) {
        locale_t opened = newlocale(LC_ALL_MASK, name, locale_t(nullptr));
#ifdef TRABOL_TEST_LOCALES
        if (!opened && !std::getenv("LOCPATH")) {
            setenv("LOCPATH", TRABOL_TEST_LOCALES, 0);
            opened = newlocale(LC_ALL_MASK, name, locale_t(nullptr));
            unsetenv("LOCPATH");
        }
#endif
        return opened;
    }

    locale_t locale_ = nullptr;
    locale_t saved_ = nullptr;
};

// The locale the environment asks numbers to be written in, as
// setlocale(LC_ALL, "") reads it.
inline std::string AskedNumberLocale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "C";
}

// Before the locale is taken from the environment: a run asked for one of
// the locales the build made finds them there unless LOCPATH says otherwise,
// also when a test program is run by hand.  Only then: while LOCPATH is set,
// the locales of the machine's archive are not found.
inline void UseTheBuildsLocales() {
#ifdef TRABOL_TEST_LOCALES
    for (const Desktop& desktop : kDesktops)
        if (AskedNumberLocale() == desktop.locale && std::strcmp(desktop.locale, "C") != 0)
            setenv("LOCPATH", TRABOL_TEST_LOCALES, 0);
#endif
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
