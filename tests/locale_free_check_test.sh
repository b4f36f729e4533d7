#!/usr/bin/env bash
# check-locale-free.sh finds what it claims: each form of reading or writing
# a number through the C library's locale is planted in a small copy of a
# source tree (an engine source and window sources, compiled with the
# build's flags), and the check must name each with its file and line; the
# same tree without them passes.
#
#   locale_free_check_test.sh SOURCE_DIR COMPILE_COMMANDS_JSON
set -uo pipefail

root=$(cd "${1:?source folder}" && pwd)
database=${2:?compile_commands.json of the build}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/core" "$tree/src/views" "$tree/app" "$tree/scripts"
cp "$root/scripts/locale_check.h" "$tree/scripts/"

# The tree's compile database: an engine source and the window sources
# take the flags of an engine source and a window of the build.
perl -e '
    use strict;
    use warnings;
    use JSON::PP;
    my ($database, $tree) = @ARGV;
    open(my $in, "<", $database) or die "$database: $!\n";
    my $entries = decode_json(do { local $/; <$in> });
    my ($engine) = grep { $_->{file} =~ m{/src/core/NumberText\.cpp$} } @$entries;
    my ($window) = grep { $_->{file} =~ m{/src/core/TV75x\.cpp$} } @$entries;
    die "no engine or window source in $database\n" unless $engine && $window;
    my @out;
    for (["src/core/Plant.cpp", $engine], ["src/views/TPlant.cpp", $window], ["src/views/PlantUi.cpp", $window],
         ["app/main.cpp", $window]) {
        my ($file, $e) = @$_;
        (my $command = $e->{command}) =~ s/\Q$e->{file}\E/$tree\/$file/;
        push @out, {directory => $e->{directory}, command => $command, file => "$tree/$file"};
    }
    open(my $out, ">", "$tree/compile_commands.json") or die $!;
    print $out JSON::PP->new->pretty->encode(\@out);
' "$database" "$tree" || exit 2

# Writes the tree; with "planted", each form at the line the comment before
# it names.
write_tree() {
    local planted=$1
    {
        echo '#include <cstdio>'
        echo '#include <cwchar>'
        echo '#include <string>'
        echo 'namespace plant {'
        echo 'double Read(const wchar_t* text) {'
        [[ $planted ]] && echo '    return std::wcstod(text, nullptr);  // line 6' || echo '    return text ? 1 : 0;'
        echo '}'
        [[ $planted ]] && echo 'const char* const kFormat = "%.2f";  // line 8' || echo 'const char* const kFormat = "%d";'
        [[ $planted ]] && echo '#define PLANT_FORMAT "%g"  // line 9' || echo '#define PLANT_FORMAT "%s"'
        echo 'int Write(char* out, std::size_t size, int n, double x) {'
        echo '    return std::snprintf(out, size,'
        echo '                         "%d of "'
        echo '                         "%s, "'
        [[ $planted ]] && echo '                         "%.1f left", n, PLANT_FORMAT, x);  // line 14' ||
            echo '                         "%d left", n, PLANT_FORMAT, int(x));'
        echo '}'
        echo 'std::string Kept(int n) { return std::to_string(n) + kFormat; }'
        echo '}  // namespace plant'
    } >"$tree/src/core/Plant.cpp"
    {
        echo '#include <QString>'
        echo '#include <string>'
        echo 'QString Price(double x) {'
        [[ $planted ]] && echo '    return QString("%L1").arg(x);  // line 4' || echo "    return QString::number(x, 'f', 2);"
        echo '}'
        echo 'std::string Count(int n, double x) {'
        [[ $planted ]] && echo '    return std::to_string(x);  // line 7' || echo '    return std::to_string(n) + (x > 0 ? "+" : "");'
        echo '}'
    } >"$tree/src/views/TPlant.cpp"
    {
        echo '#include <QString>'
        echo '#include <complex>'
        echo 'QString Shown(double x) {'
        echo '    std::ostringstream out;'
        [[ $planted ]] && echo '    out << x;  // line 5' || echo '    out << int(x);'
        echo '    return QString::fromStdString(out.str());'
        echo '}'
    } >"$tree/src/views/PlantUi.cpp"
    echo 'int main() { return 0; }' >"$tree/app/main.cpp"
}

failed=0
check() {
    output=$(bash "$root/scripts/check-locale-free.sh" "$tree" "$tree/compile_commands.json" 2>&1)
    status=$?
}

write_tree ""
check
if [[ $status -ne 0 ]]; then
    echo "FAIL: the tree without planted forms did not pass (status $status):"
    echo "$output"
    failed=1
fi

write_tree planted
check
[[ $status -eq 1 ]] || { echo "FAIL: the planted tree passed (status $status)"; failed=1; }
for finding in \
    "src/core/Plant.cpp:6: reads or writes a number through the C library's locale" \
    "src/core/Plant.cpp:8: a real conversion in a format" \
    "src/core/Plant.cpp:9: a real conversion in a format" \
    "src/core/Plant.cpp:14: a real conversion in a format" \
    "src/views/TPlant.cpp:4: QString's %L argument" \
    "src/views/TPlant.cpp:7:" \
    "src/views/PlantUi.cpp:5:"; do
    if ! grep -qF -- "$finding" <<<"$output"; then
        echo "FAIL: not found: $finding"
        failed=1
    fi
done
if [[ $failed -ne 0 ]]; then
    echo "--- the check said:"
    echo "$output"
    exit 1
fi
echo "Every planted form was found with its file and line."
