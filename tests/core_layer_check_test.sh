#!/usr/bin/env bash
# check-core-layer.sh judges what the compiler includes: in a small copy of a
# source tree, engine units of core reach a subsystem's header by each
# spelling (quoted, angled, relative, through a window header of core, from an
# engine header of core), and the check must name each include with its file
# and line; the same tree with harmless includes in their place passes.  The
# lines that end in "// harmless" (the allowed scoring conditions, a window's
# own include, an include in a comment or under #if 0) are never named.  The
# check runs once with the build's flags (the engine's command of
# compile_commands.json, moved to the tree) and once without a database.
#
#   core_layer_check_test.sh SOURCE_DIR COMPILE_COMMANDS_JSON
set -uo pipefail

root=$(cd "${1:?source folder}" && pwd)
database=${2:?compile_commands.json of the build}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/core" "$tree/src/startlists" "$tree/src/conditions" "$tree/src/platform"

engine_units=(Quoted Angled Relative Routed Deep)
perl -e '
    use strict;
    use warnings;
    use JSON::PP;
    my ($database, $tree, @units) = @ARGV;
    open(my $in, "<", $database) or die "$database: $!\n";
    my $entries = decode_json(do { local $/; <$in> });
    my ($engine) = grep { $_->{file} =~ m{/src/core/NumberText\.cpp$} } @$entries;
    die "no engine source of core in $database\n" unless $engine;
    (my $source = $engine->{file}) =~ s{/core/NumberText\.cpp$}{};
    my @out;
    for my $unit (@units) {
        (my $command = $engine->{command}) =~ s/\Q$engine->{file}\E/$tree\/src\/core\/$unit.cpp/;
        $command =~ s/-I\Q$source\E\b/-I$tree\/src/g;
        push @out, {directory => $engine->{directory}, command => $command, file => "$tree/src/core/$unit.cpp"};
    }
    open(my $out, ">", "$tree/compile_commands.json") or die $!;
    print $out JSON::PP->new->pretty->encode(\@out);
' "$database" "$tree" "${engine_units[@]}" TWin MainUi || exit 2

header() { printf '#pragma once\n%s\nint %s;\n' "${2:-}" "$1"; }
header pasted >"$tree/src/startlists/PastedToto.h"
header scoring '#include "core/Colours.h"' >"$tree/src/conditions/ScoringConditions.h"
header colours >"$tree/src/core/Colours.h"
header settings >"$tree/src/platform/Settings.h"
header window '#include "startlists/PastedToto.h"' >"$tree/src/core/TWin.h"

# Writes the tree.  With "planted", each form is on a line that ends in
# "// form"; without, that line includes an engine header of core.
write_tree() {
    local planted=$1
    unit() {
        local file=$1 form=$2
        {
            echo '#include <vector>'
            echo '#include "conditions/ScoringConditions.h"  // harmless'
            echo '#include "platform/Settings.h"'
            echo '// #include "startlists/PastedToto.h"  // harmless'
            echo '#if 0'
            echo '#include "startlists/PastedToto.h"  // harmless'
            echo '#endif'
            [[ $planted ]] && echo "$form  // form" || echo '#include "core/Colours.h"'
            echo 'int unit() { return 0; }'
        } >"$tree/src/core/$file"
    }
    unit Quoted.cpp '#include "startlists/PastedToto.h"'
    unit Angled.cpp '#include <startlists/PastedToto.h>'
    unit Relative.cpp '#include "../startlists/PastedToto.h"'
    unit Routed.cpp '#include "core/TWin.h"'
    unit Deep.h '#include "startlists/PastedToto.h"'
    printf '#include "core/Deep.h"\n' >"$tree/src/core/Deep.cpp"
    for window in TWin.cpp MainUi.cpp; do
        printf '#include "startlists/PastedToto.h"  // harmless\n#include "core/TWin.h"  // harmless\n' \
            >"$tree/src/core/$window"
    done
}

marked() { (cd "$tree" && grep -n -- "// $1\$" src/core/*) | cut -d: -f1,2; }

failed=0
run() {
    local how=$1
    shift
    write_tree ""
    output=$(bash "$root/scripts/check-core-layer.sh" "$tree" "$@" 2>&1)
    status=$?
    if [[ $status -ne 0 ]]; then
        echo "FAIL ($how): the tree without planted forms did not pass (status $status):"
        echo "$output"
        failed=1
    fi
    write_tree planted
    output=$(bash "$root/scripts/check-core-layer.sh" "$tree" "$@" 2>&1)
    status=$?
    [[ $status -eq 1 ]] || { echo "FAIL ($how): the planted tree passed (status $status)"; failed=1; }
    mapfile -t forms < <(marked form)
    mapfile -t harmless < <(marked harmless)
    [[ ${#forms[@]} -eq 5 && ${#harmless[@]} -eq 19 ]] ||
        { echo "FAIL: the tree holds ${#forms[@]} forms, ${#harmless[@]} harmless lines"; failed=1; }
    for finding in "${forms[@]}"; do
        grep -qF -- "$finding:" <<<"$output" ||
            { echo "FAIL ($how): not found: $finding: $(sed -n "${finding#*:}p" "$tree/${finding%%:*}")"; failed=1; }
    done
    for line in "${harmless[@]}"; do
        ! grep -qF -- "$line:" <<<"$output" ||
            { echo "FAIL ($how): flagged: $line: $(sed -n "${line#*:}p" "$tree/${line%%:*}")"; failed=1; }
    done
    grep -qF "src/core/Routed.cpp:8: a subsystem header in the engine of core: #include \"core/TWin.h\"  // form (reaches src/startlists/PastedToto.h through src/core/TWin.h)" <<<"$output" ||
        { echo "FAIL ($how): the route through the window header is not named"; failed=1; }
    [[ $failed -eq 0 ]] || { echo "--- the check said ($how):"; echo "$output"; }
}
run "the build's flags" "$tree/compile_commands.json"
run "no compile database"
[[ $failed -eq 0 ]] || exit 1
echo "Every route into a subsystem's header was found with its file and line, and no harmless include was named."
