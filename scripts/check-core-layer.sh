#!/usr/bin/env bash
# The engine of core lies below the subsystems: no engine source of src/core
# (a name that neither begins with T nor ends in Ui) includes a header of a
# subsystem folder, but for the scoring conditions that the row filter
# compiles.  Each finding is named with its file and line.
#
#   check-core-layer.sh SOURCE_DIR
set -uo pipefail

root=$(cd "${1:?source folder}" && pwd)
allowed='conditions/ScoringConditions.h'
subsystems=()
for dir in "$root"/src/*/; do
    name=$(basename "$dir")
    case $name in core | platform) ;; *) subsystems+=("$name") ;; esac
done
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($(IFS='|'; echo "${subsystems[*]}"))/"

found=0
for file in "$root"/src/core/*.h "$root"/src/core/*.cpp; do
    base=$(basename "$file")
    stem=${base%.*}
    case $base in T*) continue ;; esac
    case $stem in *Ui) continue ;; esac
    while IFS=: read -r line text; do
        [[ $text == *"\"$allowed\""* ]] && continue
        echo "src/core/$base:$line: a subsystem header in the engine of core: $text"
        found=1
    done < <(grep -nE "$pattern" "$file")
done
exit $found
