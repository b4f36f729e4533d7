#!/usr/bin/env bash
# The engine of core lies below the subsystems: no engine unit of src/core (a
# name that neither begins with T nor ends in Ui) includes a header of a
# subsystem folder, however it is spelled and however deep (through a window
# header of core, say), but for the scoring conditions that the row filter
# compiles.  What counts is what the compiler includes: each engine source and
# header of core is preprocessed with the build's own flags (or, without a
# compile database, `${CXX:-c++} -std=c++20 -I src`), and the include chain of
# its output is followed.  A finding names the file and line of the include
# of core's engine that leads to the subsystem's header.  A header the
# compiler opens once (#pragma once) is seen on its first route; the next
# route shows when that one is gone.
#
#   check-core-layer.sh SOURCE_DIR [COMPILE_COMMANDS_JSON]
set -uo pipefail

root=$(cd "${1:?source folder}" && pwd)
database=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

perl - "$root" "$database" "$work" "${CHECK_JOBS:-$(nproc)}" <<'CHECK'
use strict;
use warnings;
use JSON::PP;
use Text::ParseWords qw(shellwords);
use File::Spec;
use Cwd qw(realpath);

my ($root, $database, $work, $jobs) = @ARGV;
$root = realpath($root);
my $allowed = "src/conditions/ScoringConditions.h";
my %subsystem;
for my $dir (glob("$root/src/*/")) {
    my $name = (File::Spec->splitdir($dir))[-1] || (File::Spec->splitdir($dir))[-2];
    $subsystem{$name} = 1 unless $name eq "core" || $name eq "platform";
}
sub IsEngineOfCore { my ($rel) = @_; return $rel =~ m{^src/core/([^/]+)\.(?:h|cpp)$} && $1 !~ /^T/ && $1 !~ /Ui$/ }
sub IsSubsystem { my ($rel) = @_; return $rel =~ m{^src/([^/]+)/} && $subsystem{$1} }

my @units = grep { IsEngineOfCore($_) } map { File::Spec->abs2rel($_, $root) } sort glob("$root/src/core/*.{h,cpp}");

# Each unit's compiler and flags: a source's own from the database, a header
# those of its source (or of any engine source of core).
my (%command, $anyCore);
if ($database ne "") {
    open(my $in, "<", $database) or die "$database: $!\n";
    my $entries = decode_json(do { local $/; <$in> });
    for my $e (@$entries) {
        my $file = realpath(File::Spec->rel2abs($e->{file}, $e->{directory})) // next;
        my @args = $e->{arguments} ? @{$e->{arguments}} : shellwords($e->{command});
        shift @args while @args && $args[0] =~ m{(?:^|/)s?ccache$};
        my ($compiler, @flags) = @args;
        my @kept;
        while (@flags) {
            my $a = shift @flags;
            if ($a eq "-o" || $a eq "-MF" || $a eq "-MT" || $a eq "-MQ") { shift @flags; next }
            next if $a eq "-c" || $a =~ /^-M[DM]?D?$/ || $a =~ /^-o./;
            next if $a !~ /^-/ && (realpath(File::Spec->rel2abs($a, $e->{directory})) // "") eq $file;
            push @kept, $a;
        }
        my $rel = File::Spec->abs2rel($file, $root);
        $command{$rel} = [$e->{directory}, $compiler, \@kept];
        $anyCore //= $command{$rel} if IsEngineOfCore($rel);
    }
}
my $plain = [$root, $ENV{CXX} || "c++", ["-std=c++20", "-I$root/src"]];

my %real;
sub Relative {
    my ($dir, $path) = @_;
    my $key = "$dir\0$path";
    return $real{$key} //= do {
        my $abs = realpath(File::Spec->rel2abs($path, $dir));
        defined $abs && index($abs, "$root/") == 0 ? substr($abs, length($root) + 1) : "";
    };
}

# The findings of one unit from its preprocessed output: the chain of files
# the compiler entered, each with the line of the include that entered it
# (from the marker of the return to its includer).
sub Judge {
    my ($unit, $dir, $output) = @_;
    open(my $in, "<", $output) or return ("$unit:1: not preprocessed\n");
    my (@stack, @pending);
    while (my $line = <$in>) {
        next unless $line =~ /^# (\d+) "((?:[^"\\]|\\.)*)"((?: \d)*)/;
        my ($number, $path, $flags) = ($1, $2, $3);
        $path =~ s/\\(.)/$1/g;
        my $file = $path =~ /^</ ? $path : Relative($dir, $path);
        if ($flags =~ /^ 1\b/) {
            my $frame = {file => $file, parent => $stack[-1], line => undef};
            push @stack, $frame;
            my @chain;
            for (my $f = $frame; $f; $f = $f->{parent}) { unshift @chain, $f }
            next if grep { $_->{file} eq $allowed || ($_ ne $frame && IsSubsystem($_->{file})) } @chain;
            next unless IsSubsystem($file);
            my ($at) = grep { IsEngineOfCore($chain[$_]{file}) } reverse 0 .. $#chain - 1;
            push @pending, [$chain[$at], $chain[$at + 1], $frame] if defined $at;
        } elsif ($flags =~ /^ 2\b/) {
            while (@stack && $stack[-1]{file} ne $file) {
                my $child = pop @stack;
                $child->{line} //= $number - 1 if @stack && $stack[-1]{file} eq $file;
            }
        } elsif (!@stack || $stack[-1]{file} ne $file) {
            pop @stack while @stack && !grep { $_->{file} eq $file } @stack[-1 .. -1];
            @stack = ({file => $file, parent => undef, line => undef}) unless @stack;
        }
    }
    close $in;
    my @findings;
    for my $p (@pending) {
        my ($from, $next, $header) = @$p;
        my $line = $next->{line} // 1;
        open(my $src, "<", "$root/$from->{file}");
        my @lines = <$src>;
        (my $text = $lines[$line - 1] // "") =~ s/^\s+|\s+$//g;
        my $through = $next == $header ? "" : " through $next->{file}";
        push @findings, "$from->{file}:$line: a subsystem header in the engine of core: $text"
            . " (reaches $header->{file}$through)\n";
    }
    return @findings;
}

my (%running, @findings);
my $next = 0;
my $reap = sub {
    my $pid = waitpid(-1, 0);
    my $status = $?;
    my $job = delete $running{$pid} // return;
    my ($unit, $dir, $output, $log) = @$job;
    if ($status != 0) {
        open(my $l, "<", $log);
        my @errors = grep { /error/ } <$l>;
        push @findings, "$unit:1: could not be preprocessed: " . ($errors[0] // "status " . ($status >> 8) . "\n");
        return;
    }
    push @findings, Judge($unit, $dir, $output);
    unlink $output;
};
for my $unit (@units) {
    (my $source = $unit) =~ s/\.h$/.cpp/;
    my ($dir, $compiler, $flags) = @{$command{$source} // $anyCore // $plain};
    my @language = $unit =~ /\.h$/ ? ("-x", "c++") : ();
    $reap->() while keys %running >= $jobs;
    my ($output, $log) = ("$work/out" . $next, "$work/log" . $next++);
    my $pid = fork() // die "fork: $!\n";
    if ($pid == 0) {
        chdir $dir;
        open(STDERR, ">", $log);
        exec $compiler, @$flags, "-E", "-o", $output, @language, "$root/$unit";
        exit 127;
    }
    $running{$pid} = [$unit, $dir, $output, $log];
}
$reap->() while keys %running;
my %seen;
@findings = grep { !$seen{$_}++ } sort @findings;
print @findings;
exit(@findings ? 1 : 0);
CHECK
