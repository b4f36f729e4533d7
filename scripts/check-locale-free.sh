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
#    library (printf's family, Qt's qsnprintf and qvsnprintf, and wrappers
#    declared with the printf format attribute where their declaration is
#    seen): adjacent literals joined, variables and macros looked up where
#    they are seen from the call (its function, its file, the headers it
#    includes), a real conversion (%f, %e, %g, %a, positional ones too) or the
#    grouping flag (%'d) is a finding.  Text that reaches no formatting call
#    is no format: "10 % alle", "a%2Fb", a strftime format, a lambda or
#    function of the source's own named like one of the C library's.
# 2. What only a type shows (a real given to std::to_string or streamed) and
#    a format the compiler cannot see whole are the build's: every source of
#    the program is compiled with locale_check.h forced in and such a format
#    refused (CMakeLists.txt), which fails at the file and line.  With the
#    build's compile_commands.json, a source of the program compiled without
#    them is a finding.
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
# macros looked up where the call sees them (its function, its file, the
# headers it includes).  Text that is no format ("10 % alle", "a%2Fb", a
# strftime format) is never judged by how it looks.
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
    (map { $_ => 2 } qw(snprintf vsnprintf swprintf vswprintf error qsnprintf qvsnprintf)),
    error_at_line => 4,
);
# The C library's own, shadowed where a source declares the name itself (a
# lambda named warn is no warn(3)).
my %libraryName = map { $_ => 1 } keys %formatAt;
# Wrappers declared with the printf format attribute, by the file that
# declares them: a call is a formatting call where the declaration is seen.
my (%wrapperAt, %memberWrapperAt);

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

my (%source, %macros, %variables, %isSource);
$isSource{$_} = 1 for @files;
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
    # The blocks of braces, each [open, close], by where they open.
    my (@blocks, @open);
    while ($code =~ /([{}])/g) {
        if ($1 eq "{") { push @open, scalar @blocks; push @blocks, [$-[0], length $code] }
        elsif (@open) { $blocks[pop @open][1] = $-[0] }
    }
    # The sources it includes ("x.h" beside it or under src/ or app/).
    my @includes;
    while ($code =~ /^[ \t]*#[ \t]*include[ \t]*(?:""|<([^>\n]+)>)/mg) {
        my $name = defined $1 ? $1 : $literalAt{$-[0] + index(substr($code, $-[0], $+[0] - $-[0]), '""')};
        next unless defined $name;
        (my $dir = $file) =~ s{[^/]*$}{};
        for my $candidate ("$dir$name", "src/$name", "app/$name") {
            1 while $candidate =~ s{(^|/)(?!\.\./)[^/]+/\.\./}{$1};
            if ($isSource{$candidate}) { push @includes, $candidate; last }
        }
    }
    $source{$file} = {text => $text, code => $code, literalAt => \%literalAt, lineStarts => \@lineStarts,
                      blocks => \@blocks, includes => \@includes};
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
        if ($member) { $memberWrapperAt{$file}{$name} = $index - 2 } else { $wrapperAt{$file}{$name} = $index - 1 }
    }
}

# The sources a file sees: itself and the headers it includes, at any depth.
my %seen;
sub Seen {
    my ($file) = @_;
    return @{$seen{$file}} if $seen{$file};
    my @order = ($file);
    my %in = ($file => 1);
    for (my $i = 0; $i < @order; $i++) {
        for my $next (@{$source{$order[$i]}{includes}}) { push @order, $next unless $in{$next}++ }
    }
    $seen{$file} = \@order;
    return @order;
}

# The innermost block of braces around `at`, or none.
sub Around {
    my ($file, $at) = @_;
    my $best;
    for my $block (@{$source{$file}{blocks}}) {
        last if $block->[0] >= $at;
        $best = $block if $block->[1] > $at;
    }
    return $best;
}

# Whether a block is a namespace's, a class's or a linkage block: what is
# declared there is seen in the whole file.
sub OuterBlock {
    my ($file, $block) = @_;
    my $from = $block->[0] > 300 ? $block->[0] - 300 : 0;
    my $before = substr($source{$file}{code}, $from, $block->[0] - $from);
    return $before =~ /(?:\bnamespace(?:\s+[\w:]+)?|\b(?:class|struct|union|enum)\b[^;{}()]*|\bextern\s*"")\s*\z/;
}

# The body of the function or lambda around `at` that takes a parameter
# named `name`, or none.
sub TakenBy {
    my ($file, $at, $name) = @_;
    my $code = $source{$file}{code};
    for my $block (reverse grep { $_->[0] < $at && $_->[1] > $at } @{$source{$file}{blocks}}) {
        my $from = $block->[0] > 300 ? $block->[0] - 300 : 0;
        my $before = substr($code, $from, $block->[0] - $from);
        next unless $before =~ /\)(?:\s|\bconst\b|\bnoexcept\b|\boverride\b|\bfinal\b|\bmutable\b|&|->\s*[\w:<>*& ]+)*\z/;
        my ($close, $depth, $openAt) = ($from + $-[0], 0);
        for (my $i = $close; $i >= 0; $i--) {
            my $c = substr($code, $i, 1);
            $depth++ if $c eq ")";
            if ($c eq "(" && --$depth == 0) { $openAt = $i; last }
        }
        next unless defined $openAt;
        next if substr($code, 0, $openAt) =~ /\b(?:if|for|while|switch|catch)\s*\z/;
        return $block if substr($code, $openAt, $close - $openAt) =~ /\b\Q$name\E\b/;
    }
    return undef;
}

# Whether `name` at `at` is something a source declares itself (an object,
# a parameter or a function of its own), not the C library's function.
sub Shadowed {
    my ($file, $at, $name) = @_;
    return 1 if TakenBy($file, $at, $name);
    for my $other (Seen($file)) {
        my $code = $source{$other}{code};
        while ($code =~ /([\w>&*])\s*(\b\Q$name\E)\s*(=(?!=)|\{|\()/g) {
            my ($declaredAt, $how, $end) = ($-[2], $3, $+[0]);
            next if $other eq $file && $declaredAt == $at;
            my $from = $declaredAt > 40 ? $declaredAt - 40 : 0;
            my $word = substr($code, $from, $declaredAt - $from) =~ /(\w+)\W*\z/ ? $1 : "";
            next if $word =~ /^(?:return|else|do|case|throw|new|delete|co_return|co_yield|sizeof|and|or|not)$/;
            # A function of the name: declared, not called (a body or a ;
            # follows its parameters, and no formatting attribute).
            if ($how eq "(") {
                my $rest = substr($code, $end, 2000);
                next unless $rest =~ /^[^;{}()]*(?:\([^;{}()]*\)[^;{}()]*)*\)\s*(?:const\s*)?(?:noexcept\s*)?[{;]/;
            }
            my $block = Around($other, $declaredAt);
            return 1 if !$block || OuterBlock($other, $block);
            return 1 if $other eq $file && $declaredAt < $at && $block->[1] > $at && $block->[0] < $at;
        }
    }
    return 0;
}

# Of the definitions of `name` (each [file, at, value]), those seen at `at`
# in `file`: a parameter of the function around it hides all but what its
# body defines; a block's definition is seen in the rest of the block; one
# at namespace or class level in the whole file and in the files that
# include it.  The nearest win.
sub Visible {
    my ($file, $at, $name, @definitions) = @_;
    my $taken = TakenBy($file, $at, $name);
    my (@local, @own, @included);
    my %seenFrom = map { $_ => 1 } Seen($file);
    for my $definition (@definitions) {
        my ($where, $valueAt) = @$definition;
        next unless $seenFrom{$where};
        if ($taken) {
            push @local, $definition if $where eq $file && $valueAt > $taken->[0] && $valueAt < $at;
            next;
        }
        my $block = Around($where, $valueAt);
        if (!$block || OuterBlock($where, $block)) {
            if ($where eq $file) { push @own, $definition } else { push @included, $definition }
        } elsif ($where eq $file && $valueAt < $at && $block->[1] > $at) {
            push @local, $definition;
        }
    }
    return @local ? @local : @own ? @own : @included;
}

# The place of the format among a call's arguments, or none: the C
# library's functions where no source declares the name, and the wrappers
# whose declaration the file sees.
sub FormatAt {
    my ($file, $at, $name, $member) = @_;
    for my $other (Seen($file)) {
        return $memberWrapperAt{$other}{$name} if $member && defined $memberWrapperAt{$other}{$name};
        return $wrapperAt{$other}{$name} // $memberWrapperAt{$other}{$name}
            if !$member && defined($wrapperAt{$other}{$name} // $memberWrapperAt{$other}{$name});
    }
    return undef if $member || !$libraryName{$name} || Shadowed($file, $at, $name);
    return $formatAt{$name};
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
                if ($table == \%macros) {
                    my %seenFrom = map { $_ => 1 } Seen($file);
                    @definitions = grep { $seenFrom{$_->[0]} } @definitions;
                    my @own = grep { $_->[0] eq $file } @definitions;
                    @definitions = @own if @own;
                } else {
                    @definitions = Visible($file, $tokenAt, $token, @definitions);
                }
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
        my ($name, $open, $nameAt, $callAt) = ($1, $+[0], $-[1], $-[0]);
        my $before = $callAt > 32 ? $callAt - 32 : 0;
        my $member = substr($code, $before, $callAt - $before) =~ /(?:\.|->)\s*\z/;
        my $index = FormatAt($file, $nameAt, $name, $member);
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

# The types a scan cannot see are the build's to refuse: with the build's
# compile_commands.json, every source of the program must be compiled there
# with locale_check.h forced in and a format the compiler cannot see whole
# refused (CMakeLists.txt), or it is named here.
if [[ -n $database ]]; then
    perl -e '
        use strict;
        use warnings;
        use JSON::PP;
        use Text::ParseWords qw(shellwords);
        use File::Spec;
        use Cwd qw(realpath);
        my ($root, $database, @sources) = @ARGV;
        $root = realpath($root);
        my $check = "$root/scripts/locale_check.h";
        open(my $in, "<", $database) or die "$database: $!\n";
        my $entries = decode_json(do { local $/; <$in> });
        my %flags;
        for my $e (@$entries) {
            my $file = realpath(File::Spec->rel2abs($e->{file}, $e->{directory})) // next;
            $flags{$file} = [$e->{arguments} ? @{$e->{arguments}} : shellwords($e->{command})];
        }
        my $failed = 0;
        for my $source (grep { /\.cpp$/ } @sources) {
            my $args = $flags{"$root/$source"};
            my $why = !$args ? "not in the compile database"
                : !(grep { $args->[$_] eq "-include" && (realpath($args->[$_ + 1]) // "") eq $check } 0 .. $#$args - 1)
                ? "compiled without scripts/locale_check.h forced in"
                : !(grep { $_ eq "-Werror=format-nonliteral" } @$args) ? "compiled without -Werror=format-nonliteral"
                : next;
            print "$source:1: $why, so a real given to std::to_string or a stream, or a format made at run time,",
                  " passes unseen\n";
            $failed = 1;
        }
        exit $failed;
    ' "$root" "$database" "${sources[@]}" || found=1
fi

if [[ $found -ne 0 ]]; then
    echo "Numbers must not go through the C library's locale: use core/NumberText (FormatReal, ParseReal)" \
         "or QString's C-locale functions."
    exit 1
fi
echo "No number goes through the C library's locale (${#sources[@]} files scanned${database:+, every source compiled with the check in the build})."
