#!/usr/bin/env bash
# Numbers never go through the C library's locale: the desktop's locale is
# the C library's (QApplication sets it), so strtod, printf's %f, streams of
# reals and the like would read and write "1,5" on one desktop and "1.5" on
# another.  Reals go through core/NumberText (std::from_chars/to_chars) or
# QString's C-locale functions.
#
#   check-locale-free.sh SOURCE_DIR [COMPILE_COMMANDS_JSON]
#
# 1. A scan of every source of the program (src/, app/), a statement spread
#    over lines seen whole, for the functions and headers that read or write a
#    number through the locale, for any string literal that holds a real
#    conversion (%f, %e, %g, %a: a format kept in a variable or a macro is a
#    format too) and for QString's "%L1", which follows the desktop's locale.
# 2. With the build's compile_commands.json: every source of the program,
#    windows included, compiled (syntax only, in parallel, with the build's
#    own flags) with locale_check.h forced in, which refuses std::to_string of
#    a real and streaming a real, whose types a scan cannot see.
# Each finding is printed as file:line: what; the exit status is 1 when there
# is any.
set -uo pipefail

root=${1:?source folder}
database=${2:-}
cd "$root" || exit 2
root=$PWD

# Files allowed what the scan would otherwise refuse, each with its reason.
#   Startup.cpp: reads the desktop's locale once, to know its separator.
#   Translations.cpp/.h: the locale picks Qt's translations, no numbers.
#   TRadera.cpp: QCollator sorts names in Finnish order, no numbers.
#   SavedFileDelete.cpp, QtPrintSurface.cpp: binary file streams (read/write
#   of bytes), never a formatted number.
allowed_locale='^src/platform/(Startup\.cpp|Translations\.(cpp|h))$|^src/core/TRadera\.cpp$'
allowed_fstream='^src/(core/SavedFileDelete|platform/QtPrintSurface)\.cpp$'
# String literals that look like a real conversion and are none, as
# file:literal.
#   "v%1a%2%3": QString's %1 before the letter a, a control's name.
allowed_literals='src/conditions/TRadvillkor.cpp:v%1a%2%3'

mapfile -t sources < <(find src app -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
found=0

# One pass over every file, whole: comments are dropped (they say what they
# like, "printf's %G") and string literals are read apart from the code.
perl -e '
    use strict;
    use warnings;
    my ($allowedLocale, $allowedFstream, $allowedLiterals, @files) = @ARGV;
    my %allowedLiteral = map { $_ => 1 } split /\n/, $allowedLiterals;
    my $found = 0;
    my $real = qr/%[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*)?)?(?:hh|h|ll|l|L|q|j|z|t)?[aAeEfFgG]/;
    my @codeChecks = (
        [qr/\b(?:strto(?:d|f|ld)|wcsto(?:d|f|ld)|atof|_wtof|sto(?:d|f|ld)|\w*scanf|localeconv|strfmon|strfrom[dfl]|imbue)\s*\(/,
         "reads or writes a number through the C library\x27s locale"],
        [qr/#\s*include\s*<(?:sstream|iostream|istream|ostream|iomanip|strstream|spanstream|locale|clocale|locale\.h|xlocale\.h)>/,
         "a stream or locale header (reals in streams follow the locale)"],
        [qr/\b(?:setlocale|uselocale|newlocale)\s*\(|std::locale\b/, "changes or reads the C library\x27s locale"],
    );
    for my $file (@files) {
        open(my $in, "<", $file) or die "$file: $!";
        my $text = do { local $/; <$in> };
        close $in;
        # The code with comments blanked and literals emptied, newlines kept;
        # each literal with its offset.
        my $code = "";
        my @literals;
        while ($text =~ m{\G(?:
                 (//[^\n]*)
               | (/\*.*?\*/)
               | ((?:u8|[uUL])?R"([^(\s]{0,16})\((.*?)\)\4")
               | ((?:u8|[uUL])?"((?:[^"\\\n]|\\.)*)")
               | ((?<![\w.])\x27(?:[^\x27\\\n]|\\.)+\x27)
               | ([^/"\x27uULR]+|.)
             )}gsx) {
            if (defined $1 || defined $2) {
                (my $blank = $1 // $2) =~ s/[^\n]/ /g;
                $code .= $blank;
            } elsif (defined $3) {
                push @literals, [length $code, $5];
                (my $blank = $3) =~ s/[^\n]/ /g;
                $code .= "\"\"" . substr($blank, 2);
            } elsif (defined $6) {
                push @literals, [length $code, $7];
                $code .= "\"\"" . (" " x (length($6) - 2));
            } elsif (defined $8) {
                $code .= "\x27 \x27" . (" " x (length($8) - 3));
            } else {
                $code .= $9;
            }
        }
        my @lineStarts = (0);
        push @lineStarts, $-[0] + 1 while $text =~ /\n/g;
        my $lineOf = sub {
            my ($at) = @_;
            my ($lo, $hi) = (0, $#lineStarts);
            while ($lo < $hi) {
                my $mid = int(($lo + $hi + 1) / 2);
                if ($lineStarts[$mid] <= $at) { $lo = $mid } else { $hi = $mid - 1 }
            }
            return $lo + 1;
        };
        my @lines = split /\n/, $text, -1;
        my $report = sub {
            my ($at, $why) = @_;
            my $line = $lineOf->($at);
            (my $shown = $lines[$line - 1] // "") =~ s/^\s+//;
            print "$file:$line: $why: $shown\n";
            $found = 1;
        };
        for my $check (@codeChecks) {
            my ($pattern, $why) = @$check;
            $report->($-[0], $why) while $code =~ /$pattern/g;
        }
        if ($file !~ $allowedLocale) {
            $report->($-[0], "QLocale outside start-up (its numbers follow the desktop)") while $code =~ /\bQLocale\b/g;
        }
        if ($file !~ $allowedFstream) {
            $report->($-[0], "a file stream (reals in streams follow the locale)")
                while $code =~ /#\s*include\s*<fstream>|\b[io]?fstream\b/g;
        }
        for my $literal (@literals) {
            my ($at, $body) = @$literal;
            (my $format = $body) =~ s/%%//g;
            $report->($at, "a real conversion in a format (follows the locale)")
                if $format =~ $real && !$allowedLiteral{"$file:$body"};
            $report->($at, "QString\x27s %L argument (follows the desktop\x27s locale)") if $format =~ /%L\d/;
        }
    }
    exit $found;
' "$allowed_locale" "$allowed_fstream" "$allowed_literals" "${sources[@]}" || found=1

# The types a scan cannot see: every source of the program compiled with the
# check header forced in first, each with its own flags from the build, as
# many at a time as there are processors (CHECK_JOBS).
if [[ -n $database ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    perl -e '
        use strict;
        use warnings;
        use JSON::PP;
        use Text::ParseWords qw(shellwords);
        use File::Spec;
        use Cwd qw(realpath);
        my ($root, $database, $work, $jobs, @sources) = @ARGV;
        $root = realpath($root);
        my $check = "$root/scripts/locale_check.h";
        open(my $in, "<", $database) or die "$database: $!\n";
        my $entries = decode_json(do { local $/; <$in> });
        my %bySource;
        for my $e (@$entries) {
            my $file = realpath(File::Spec->rel2abs($e->{file}, $e->{directory}));
            $bySource{$file} = $e if defined $file;
        }
        my $failed = 0;
        my @jobs;
        for my $source (grep { /\.cpp$/ } @sources) {
            my $e = $bySource{"$root/$source"};
            if (!$e) {
                print "$source:1: not in the compile database, so not checked\n";
                $failed = 1;
                next;
            }
            my @args = $e->{arguments} ? @{$e->{arguments}} : shellwords($e->{command});
            shift @args while @args && $args[0] =~ m{(?:^|/)s?ccache$};
            my ($compiler, @flags) = @args;
            my @kept;
            while (@flags) {
                my $a = shift @flags;
                if ($a eq "-o" || $a eq "-MF" || $a eq "-MT" || $a eq "-MQ") { shift @flags; next }
                next if $a eq "-c" || $a =~ /^-M[DM]?D?$/ || $a =~ /^-o./;
                next if $a !~ /^-/ && (realpath(File::Spec->rel2abs($a, $e->{directory})) // "") eq "$root/$source";
                push @kept, $a;
            }
            push @jobs, [$source, $e->{directory}, $compiler, \@kept];
        }
        # The sources, `$jobs` at a time; the compiler names file and line.
        my (%running, $next);
        $next = 0;
        my $reap = sub {
            my $pid = waitpid(-1, 0);
            my $status = $?;
            return if $pid <= 0 || !$running{$pid};
            my ($source, $log) = @{delete $running{$pid}};
            if ($status != 0) {
                $failed = 1;
                open(my $l, "<", $log);
                my @out = grep { /error|required from here/ } <$l>;
                @out = ("$source: the check build failed (status " . ($status >> 8) . ")\n") unless @out;
                print map { "  $_" } @out;
            }
        };
        for my $job (@jobs) {
            $reap->() while keys %running >= $jobs;
            my ($source, $dir, $compiler, $flags) = @$job;
            my $log = "$work/log" . $next++;
            my $pid = fork() // die "fork: $!\n";
            if ($pid == 0) {
                chdir $dir;
                open(STDOUT, ">", $log);
                open(STDERR, ">&", \*STDOUT);
                exec $compiler, "-include", $check, @$flags, "-fsyntax-only", "$root/$source";
                exit 127;
            }
            $running{$pid} = [$source, $log];
        }
        $reap->() while keys %running;
        exit $failed;
    ' "$root" "$database" "$work" "${CHECK_JOBS:-$(nproc)}" "${sources[@]}" || found=1
fi

if [[ $found -ne 0 ]]; then
    echo "Numbers must not go through the C library's locale: use core/NumberText (FormatReal, ParseReal)" \
         "or QString's C-locale functions."
    exit 1
fi
echo "No number goes through the C library's locale (${#sources[@]} files scanned${database:+, every source compiled with the check})."
