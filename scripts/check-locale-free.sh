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
#    number through the locale, for QString's "%L1", which follows the
#    desktop's locale, and for the format of every formatting call of the C
#    library (printf's family, and wrappers declared with the printf format
#    attribute): adjacent literals joined, variables and macros looked up, a
#    real conversion (%f, %e, %g, %a, positional ones too) or the grouping
#    flag (%'d) is a finding.  Text that reaches no formatting call is no
#    format: "10 % alle", "a%2Fb" and a strftime format pass.
# 2. With the build's compile_commands.json: every source of the program,
#    windows included, compiled (syntax only, in parallel, with the build's
#    own flags) with locale_check.h forced in, which refuses std::to_string
#    and std::to_wstring of a real and streaming a real, whose types a scan
#    cannot see; and with the compiler's format checking, which refuses a
#    format it cannot see whole (one built at run time), so that every
#    format the scan judges is all there is.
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

mapfile -t sources < <(find src app -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
found=0

# One pass over every file, whole: comments are dropped (they say what they
# like, "printf's %G") and string literals are read apart from the code.  A
# literal is a format only where it reaches a formatting call of the C
# library (or a wrapper declared with the printf format attribute): the call's
# format argument is read with its adjacent literals joined, its variables and
# macros looked up (in the file first, then in every source).  Text that is
# no format ("10 % alle", "a%2Fb", a strftime format) is never judged by how
# it looks.
perl - "$allowed_locale" "$allowed_fstream" "${sources[@]}" <<'SCAN' || found=1
use strict;
use warnings;
my ($allowedLocale, $allowedFstream, @files) = @ARGV;
my $found = 0;
my @codeChecks = (
    [qr/\b(?:strto(?:d|f|ld)|wcsto(?:d|f|ld)|atof|_wtof|sto(?:d|f|ld)|\w*scanf|localeconv|strfmon|strfrom[dfl]|imbue)\s*\(/,
     "reads or writes a number through the C library's locale"],
    [qr/#\s*include\s*<(?:sstream|iostream|istream|ostream|iomanip|strstream|spanstream|locale|clocale|locale\.h|xlocale\.h)>/,
     "a stream or locale header (reals in streams follow the locale)"],
    [qr/\b(?:setlocale|uselocale|newlocale)\s*\(|std::locale\b/, "changes or reads the C library's locale"],
);
# The C library's formatting calls, each with the place of its format among
# the arguments (from 0).
my %formatAt = (
    (map { $_ => 0 } qw(printf vprintf wprintf vwprintf warn warnx vwarn vwarnx)),
    (map { $_ => 1 } qw(fprintf vfprintf fwprintf vfwprintf dprintf vdprintf sprintf vsprintf asprintf vasprintf
                        syslog vsyslog err errx verr verrx obstack_printf obstack_vprintf)),
    (map { $_ => 2 } qw(snprintf vsnprintf swprintf vswprintf error)),
    error_at_line => 4,
);
my %memberFormatAt;

# Reads the escapes of a literal's body the way the compiler does.
sub Unescape {
    my ($body) = @_;
    my %simple = (n => "\n", t => "\t", r => "\r", a => "\a", b => "\b", f => "\f", v => "\x0B", e => "\e");
    $body =~ s{\\(?:x([0-9a-fA-F]+)|([0-7]{1,3})|u([0-9a-fA-F]{4})|U([0-9a-fA-F]{8})|(.))}{
        defined $1 ? chr(hex $1) : defined $2 ? chr(oct $2) : defined $3 ? chr(hex $3) : defined $4 ? chr(hex $4)
        : ($simple{$5} // $5)
    }gse;
    return $body;
}

# What in a format follows the locale, as printf reads it.
sub LocaleConversions {
    my ($format) = @_;
    my %why;
    while ($format =~ /%(?:\d+\$)?([-+ #0\x27I]*)(?:\d+|\*(?:\d+\$)?)?(?:\.(?:\d+|\*(?:\d+\$)?)?)?(?:hh|h|ll|l|L|q|j|z|Z|t)?(.?)/gs) {
        my ($flags, $conversion) = ($1, $2);
        next if $conversion eq "%";
        $why{"a real conversion in a format (follows the locale)"} = 1 if $conversion =~ /^[aAeEfFgG]$/;
        $why{"the grouping flag ' in a format (groups digits as the locale does)"} = 1 if $flags =~ /\x27/;
        $why{"the flag I in a format (the locale's digits)"} = 1 if $flags =~ /I/;
    }
    return sort keys %why;
}

my (%source, %macros, %variables);
for my $file (@files) {
    open(my $in, "<", $file) or die "$file: $!";
    my $text = do { local $/; <$in> };
    close $in;
    # The code with comments blanked and each literal turned into "" and
    # blanks (offsets and newlines kept); each literal's body by its offset.
    my $code = "";
    my %literalAt;
    while ($text =~ m{\G(?:
             (//[^\n]*)
           | (/\*.*?\*/)
           | ((?:u8|[uUL])?R"([^(\s]{0,16})\((.*?)\)\4")
           | ((?:u8|[uUL])?"((?:[^"\\\n]|\\.)*)")
           | ((?<![\w.])'(?:[^'\\\n]|\\.)+')
           | ([^/"'uULR]+|.)
         )}gsx) {
        if (defined $1 || defined $2) {
            (my $blank = $1 // $2) =~ s/[^\n]/ /g;
            $code .= $blank;
        } elsif (defined $3) {
            $literalAt{length $code} = $5;
            (my $blank = $3) =~ s/[^\n]/ /g;
            $code .= "\"\"" . substr($blank, 2);
        } elsif (defined $6) {
            $literalAt{length $code} = Unescape($7);
            $code .= "\"\"" . (" " x (length($6) - 2));
        } elsif (defined $8) {
            $code .= "' '" . (" " x (length($8) - 3));
        } else {
            $code .= $9;
        }
    }
    my @lineStarts = (0);
    push @lineStarts, $-[0] + 1 while $text =~ /\n/g;
    $source{$file} = {text => $text, code => $code, literalAt => \%literalAt, lineStarts => \@lineStarts};
    # Names that stand for text: object-like macros and variables whose value
    # is literals and names side by side.
    my $run = qr/(?:""|[A-Za-z_]\w*|\s)+/;
    while ($code =~ /^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)[ \t]+([^\n]*)$/mg) {
        my ($name, $at, $value) = ($1, $-[2], $2);
        push @{$macros{$name}}, [$file, $at, $value] if $value =~ /^$run$/ && $value =~ /\S/;
    }
    while ($code =~ /\b([A-Za-z_]\w*)\s*(?:\[[^\]\n]*\]\s*)?(?:=(?!=)\s*\{?|\{)\s*($run)(?=[;,})])/g) {
        my ($name, $at, $value) = ($1, $-[2], $2);
        push @{$variables{$name}}, [$file, $at, $value] if $value =~ /""/;
    }
    # Wrappers the compiler checks as printf: their calls are formatting
    # calls too.  A member function's first argument is the object.
    while ($code =~ /(?:__attribute__\s*\(\(\s*|\[\[\s*gnu::)_*format_*\s*\(\s*_*(?:gnu_|ms_)?printf_*\s*,\s*(\d+)/g) {
        my ($index, $at, $end) = ($1, $-[0], $+[0]);
        my $start = rindex($code, ";", $at);
        for my $mark ("{", "}") {
            my $other = rindex($code, $mark, $at);
            $start = $other if $other > $start;
        }
        my $stop = length $code;
        for my $mark (";", "{") {
            my $other = index($code, $mark, $end);
            $stop = $other if $other >= 0 && $other < $stop;
        }
        (my $declaration = substr($code, $start + 1, $stop - $start - 1)) =~ s/__attribute__\s*\(\(.*?\)\s*\)|\[\[.*?\]\]//gs;
        next unless $declaration =~ /((?:\w+::)*)([A-Za-z_]\w*)\s*\(/;
        my ($scope, $name) = ($1, $2);
        my $member = $scope ne "" || InClass($code, $start);
        $member = 0 if $declaration =~ /\bstatic\b/;
        if ($member) { $memberFormatAt{$name} = $index - 2 } else { $formatAt{$name} = $index - 1 }
    }
}

# Whether `at` lies in the body of a class or struct.
sub InClass {
    my ($code, $at) = @_;
    my @open;
    while ($code =~ /(\b(?:class|struct)\s+[A-Za-z_][^;{}()]*\{)|(\{)|(\})/g) {
        last if $-[0] >= $at;
        if (defined $3) { pop @open } else { push @open, defined $1 }
    }
    return grep { $_ } @open;
}

sub LineOf {
    my ($file, $at) = @_;
    my $starts = $source{$file}{lineStarts};
    my ($lo, $hi) = (0, $#$starts);
    while ($lo < $hi) {
        my $mid = int(($lo + $hi + 1) / 2);
        if ($starts->[$mid] <= $at) { $lo = $mid } else { $hi = $mid - 1 }
    }
    return $lo + 1;
}

# The texts a run of literals and names (at `at` in `file`) can stand for,
# each with where its names were found.
sub Texts {
    my ($file, $at, $run, $depth) = @_;
    my @texts = (["", []]);
    while ($run =~ /(""|[A-Za-z_]\w*)/g) {
        my ($token, $tokenAt) = ($1, $at + $-[1]);
        my @pieces;
        if ($token eq '""') {
            @pieces = ([$source{$file}{literalAt}{$tokenAt} // "", []]);
        } elsif ($token =~ /^PRI[diouxX]/) {
            @pieces = (["d", []]);
        } elsif ($depth < 8) {
            for my $table (\%macros, \%variables) {
                my @definitions = @{$table->{$token} // []};
                my @own = grep { $_->[0] eq $file } @definitions;
                @definitions = @own if @own;
                for my $definition (@definitions) {
                    my ($where, $valueAt, $value) = @$definition;
                    push @pieces, map { [$_->[0], ["$token ($where:" . LineOf($where, $valueAt) . ")", @{$_->[1]}]] }
                        Texts($where, $valueAt, $value, $depth + 1);
                }
                last if @pieces;
            }
        }
        next unless @pieces;
        @texts = map { my $t = $_; map { [$t->[0] . $_->[0], [@{$t->[1]}, @{$_->[1]}]] } @pieces } @texts;
        splice(@texts, 64) if @texts > 64;
    }
    return @texts;
}

for my $file (@files) {
    my ($text, $code, $literalAt) = @{$source{$file}}{qw(text code literalAt)};
    my @lines = split /\n/, $text, -1;
    my %said;
    my $report = sub {
        my ($at, $why, $detail) = @_;
        my $line = LineOf($file, $at);
        return if $said{"$line $why"}++;
        (my $shown = $lines[$line - 1] // "") =~ s/^\s+//;
        print "$file:$line: $why: $shown" . ($detail // "") . "\n";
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
    for my $at (sort { $a <=> $b } keys %$literalAt) {
        (my $body = $literalAt->{$at}) =~ s/%%//g;
        $report->($at, "QString's %L argument (follows the desktop's locale)") if $body =~ /%L\d/;
    }
    # Each formatting call: its format argument, every run of literals and
    # names in it (both sides of a ?: are formats).
    # (Another class's function of the same name, QString::asprintf, is none.)
    while ($code =~ /(?<![\w:])(?:(?:std)?::)?([A-Za-z_]\w*)\s*\(/g) {
        my ($name, $open) = ($1, $+[0]);
        my $before = $-[0] > 32 ? $-[0] - 32 : 0;
        my $member = substr($code, $before, $-[0] - $before) =~ /(?:\.|->)\s*\z/;
        my $index = $member ? $memberFormatAt{$name} : $formatAt{$name} // $memberFormatAt{$name};
        next unless defined $index && $index >= 0;
        my ($depth, $argument, @arguments) = (0, $open);
        pos($code) = $open;
        while ($code =~ /([([{])|([)\]}])|(,)/g) {
            if (defined $1) { $depth++ }
            elsif (defined $2) { if ($depth-- == 0) { push @arguments, [$argument, $-[0]]; last } }
            elsif ($depth == 0) { push @arguments, [$argument, $-[0]]; $argument = $+[0] }
        }
        pos($code) = $open;
        next unless $index < @arguments;
        my ($from, $to) = @{$arguments[$index]};
        my $expression = substr($code, $from, $to - $from);
        while ($expression =~ /((?:""|[A-Za-z_]\w*)(?:\s|""|[A-Za-z_]\w*)*)/g) {
            my $runAt = $from + $-[1];
            for my $candidate (Texts($file, $runAt, $1, 0)) {
                my ($format, $via) = @$candidate;
                my $detail = @$via ? "  [through " . join(", ", @$via) . "]" : "";
                $report->($runAt, $_, $detail) for LocaleConversions($format);
            }
        }
    }
}
exit $found;
SCAN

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
                exec $compiler, "-include", $check, @$flags, "-Wformat", "-Werror=format-nonliteral", "-fsyntax-only",
                    "$root/$source";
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
