#!/usr/bin/env bash
# Numbers never go through the C library's locale: the desktop's locale is
# the C library's (QApplication sets it), so strtod, printf's %f, streams of
# reals and the like would read and write "1,5" on one desktop and "1.5" on
# another.  Reals go through core/NumberText (std::from_chars/to_chars) or
# QString's C-locale functions.
#
#   check-locale-free.sh SOURCE_DIR [C++ compiler]
#
# 1. A scan of every source of the program (src/, app/) for the functions
#    and headers that read or write a number through the locale, and for a
#    real conversion (%f, %e, %g, %a) in the format of a printf-like call.
# 2. With a compiler: every engine source compiled (syntax only) with
#    locale_check.h forced in, which refuses std::to_string of a real and
#    streaming a real, whose types a scan cannot see.
# Each finding is printed as file:line: what; the exit status is 1 when there
# is any.
set -uo pipefail

root=${1:?source folder}
cxx=${2:-}
cd "$root" || exit 2

# Files allowed what the scan would otherwise refuse, each with its reason.
#   Startup.cpp: reads the desktop's locale once, to know its separator.
#   Translations.cpp/.h: the locale picks Qt's translations, no numbers.
#   TRadera.cpp: QCollator sorts names in Finnish order, no numbers.
#   LineFile.cpp, SavedFileDelete.cpp, QtPrintSurface.cpp: binary file
#   streams (read/write of bytes), never a formatted number.
allowed_locale='^src/platform/(Startup\.cpp|Translations\.(cpp|h))$|^src/core/TRadera\.cpp$'
allowed_fstream='^src/(core/LineFile|core/SavedFileDelete|platform/QtPrintSurface)\.cpp$'

mapfile -t sources < <(find src app -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
found=0

# One pass over every file; comments say what they like ("printf's %G") and
# are dropped first.
perl -e '
    my ($allowedLocale, $allowedFstream, @files) = @ARGV;
    my $found = 0;
    my $real = qr/"[^"]*%[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|q|j|z|t)?[aAeEfFgG]/;
    for my $file (@files) {
        open(my $in, "<", $file) or die "$file: $!";
        my $printfLines = 0;
        while (my $line = <$in>) {
            chomp $line;
            $line =~ s{//.*$}{};
            my @why;
            push @why, "reads or writes a number through the C library\x27s locale"
                if $line =~ /\b(?:strto(?:d|f|ld)|atof|sto(?:d|f|ld)|v?s?f?scanf|localeconv|strfmon|strfrom[dfl]|imbue)\s*\(/;
            push @why, "a stream or locale header (reals in streams follow the locale)"
                if $line =~ /#\s*include\s*<(?:sstream|iostream|istream|ostream|iomanip|strstream|spanstream|locale|clocale|locale\.h|xlocale\.h)>/;
            push @why, "changes or reads the C library\x27s locale"
                if $line =~ /\b(?:setlocale|uselocale|newlocale)\s*\(|std::locale\b/;
            push @why, "QLocale outside start-up (its numbers follow the desktop)"
                if $file !~ $allowedLocale && $line =~ /\bQLocale\b/;
            push @why, "a file stream (reals in streams follow the locale)"
                if $file !~ $allowedFstream && $line =~ /#\s*include\s*<fstream>|\b[io]?fstream\b/;
            # A printf-like call and the two lines after its name, where a
            # long call puts its format; "%%" is a percent sign.
            $printfLines = 3 if $line =~ /(?:printf|qsnprintf|qvsnprintf)\s*\(/;
            if ($printfLines > 0) {
                (my $format = $line) =~ s/%%//g;
                push @why, "a real in a printf format (follows the locale)" if $format =~ $real;
                $printfLines--;
            }
            for my $why (@why) {
                (my $shown = $line) =~ s/^\s+//;
                print "$file:$.: $why: $shown\n";
                $found = 1;
            }
        }
    }
    exit $found;
' "$allowed_locale" "$allowed_fstream" "${sources[@]}" || found=1

# The types a scan cannot see: the engine sources compiled with the check
# header forced in (the windows format through QString, which is C-locale).
if [[ -n $cxx ]]; then
    mapfile -t engine < <(printf '%s\n' "${sources[@]}" | grep -E '^src/[a-z]+/[^/]+\.cpp$' |
        grep -vE '^src/platform/|/T[^/]*\.cpp$|Ui\.cpp$')
    log=$(mktemp)
    printf '%s\n' "${engine[@]}" |
        xargs -P "${CHECK_JOBS:-4}" -I{} "$cxx" -std=c++20 -fsyntax-only -Isrc -include scripts/locale_check.h {} \
            >"$log" 2>&1
    status=$?
    if [[ $status -ne 0 ]]; then
        # The compiler's own lines name the file and line of each finding.
        grep -E 'error|required from here' "$log" | sed 's/^/  /'
        grep -q . "$log" && found=1
        [[ -s $log ]] || { echo "the check build failed (status $status)"; found=1; }
    fi
    rm -f "$log"
fi

if [[ $found -ne 0 ]]; then
    echo "Numbers must not go through the C library's locale: use core/NumberText (FormatReal, ParseReal)" \
         "or QString's C-locale functions."
    exit 1
fi
echo "No number goes through the C library's locale (${#sources[@]} files scanned${cxx:+, engine compiled with the check})."
