#!/usr/bin/env bash
# The locale check finds what it claims: each form of reading or writing a
# number through the C library's locale is planted in a small copy of a
# source tree (an engine source and window sources), which is scanned by
# check-locale-free.sh and compiled as the build compiles the program (each
# file with the flags of an engine source or a window of compile_commands.json,
# the check header forced in); scan and compiler together must name each form
# with its file and line, and the same tree without them passes both.  Texts
# that only look like formats stand in both trees and are never flagged.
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
# take the flags of an engine source and a window of the build, with the
# tree's copy of the check header forced in.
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
        $command =~ s{-include\s+\S*/scripts/locale_check\.h}{-include $tree/scripts/locale_check.h}
            or die "the build does not force the check header into $e->{file}\n";
        push @out, {directory => $e->{directory}, command => $command, file => "$tree/$file"};
    }
    open(my $out, ">", "$tree/compile_commands.json") or die $!;
    print $out JSON::PP->new->pretty->encode(\@out);
' "$database" "$tree" || exit 2

# Writes the tree.  With "planted", each form is on a line that ends in
# "// form" (the scan or the compiler must name that file and line: where a
# format reaches its call, or a helper hands its format on); without, the
# same line does the same with no locale in it.  The lines that end in
# "// harmless" hold texts that look like formats and are none (Finnish
# percentages, percent-encoded addresses, a strftime format, a lambda named
# warn, a helper's parameter named like another file's text) or the
# library's own to_string: no finding may name them, planted or not.
write_tree() {
    local planted=$1
    plant() { [[ $planted ]] && echo "$1  // form" || echo "$2"; }
    # What a planted line reads, where the finding is the line that reads it.
    text() { [[ $planted ]] && echo "$1" || echo "$2"; }
    {
        echo '#include <bitset>'
        echo '#include <cstdarg>'
        echo '#include <cstdio>'
        echo '#include <ctime>'
        echo '#include <cwchar>'
        echo '#include <string>'
        text '#define PLANT_CONV "f"' '#define PLANT_CONV "d"'
        text '#define PLANT_FORMAT "%g"' '#define PLANT_FORMAT "%d"'
        echo '#define PLANT_TEXT "Osuus 10 % alle rajan"  // harmless'
        echo 'namespace plant {'
        text 'const char* const kFormat = "%.2f";' 'const char* const kFormat = "%d";'
        echo 'const char* const kAddress = "a%2Fb%3Ac";  // harmless'
        echo 'const wchar_t* const kStart = L"Lähtö%20alkaa";  // harmless'
        echo 'void Note(const char* format, ...) __attribute__((format(printf, 1, 2)));'
        echo 'struct Log {'
        echo '    void Say(const char* format, ...) __attribute__((format(printf, 2, 3)));'
        echo '};'
        # A helper that hands its format on with a va_list: without the
        # attribute the build refuses it where the format is handed on.
        text 'int Say(char* out, std::size_t size, const char* format, ...);' \
             'int Say(char* out, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));'
        echo 'int Say(char* out, std::size_t size, const char* format, ...) {'
        echo '    va_list arguments;'
        echo '    va_start(arguments, format);'
        plant '    const int written = std::vsnprintf(out, size, format, arguments);' \
              '    const int written = std::vsnprintf(out, size, format, arguments);'
        echo '    va_end(arguments);'
        echo '    return written;'
        echo '}'
        # A helper whose format is named message: what another file names
        # message is none of its business.
        echo 'void Tell(const char* message, ...) __attribute__((format(printf, 1, 2)));'
        echo 'void Tell(const char* message, ...) {'
        echo '    va_list arguments;'
        echo '    va_start(arguments, message);'
        echo '    std::vfprintf(stderr, message, arguments);  // harmless'
        echo '    va_end(arguments);'
        echo '}'
        echo 'double Read(const wchar_t* text) {'
        plant '    return std::wcstod(text, nullptr);' '    return text ? 1 : 0;'
        echo '}'
        echo 'int Write(char* out, std::size_t size, int n, double x, const std::tm* when, Log& log) {'
        echo '    int written = 0;'
        plant '    written += std::snprintf(out, size, "%'"'"'.2f", x);' '    written += std::snprintf(out, size, "%.2d", n);'
        plant '    written += std::snprintf(out, size, "%1$.2f", x);' '    written += std::snprintf(out, size, "%1$.2d", n);'
        plant '    written += std::snprintf(out, size, "%.2" "f", x);' '    written += std::snprintf(out, size, "%.2" "d", n);'
        plant '    written += std::snprintf(out, size, "%.3" PLANT_CONV, x);' '    written += std::snprintf(out, size, "%.3" PLANT_CONV, n);'
        plant '    written += std::snprintf(out, size, "%'"'"'d", n);' '    written += std::snprintf(out, size, "%d", n);'
        plant '    written += std::snprintf(out, size, kFormat, x);' '    written += std::snprintf(out, size, kFormat, n);'
        plant '    written += std::snprintf(out, size, PLANT_FORMAT, x);' '    written += std::snprintf(out, size, PLANT_FORMAT, n);'
        echo '    written += std::snprintf(out, size,'
        plant '                             "%d of "' '                             "%d of "'
        echo '                             "%s, "'
        text '                             "%.1f left", n, PLANT_TEXT, x);' '                             "%d left", n, PLANT_TEXT, int(x));'
        plant '    Note("%.1f", x);' '    Note("%d", n);'
        plant '    log.Say("%.1f", x);' '    log.Say("%d", n);'
        text '    written += Say(out, size, "%.2f", x);' '    written += Say(out, size, "%d", n);'
        echo '    Tell("%d", n);'
        echo '    const auto warn = [&](const char* what) { written += std::snprintf(out, size, "%s", what); };'
        echo '    warn("50 % enemmän");  // harmless'
        echo '    written += std::snprintf(out, size, "%s %s %ls", PLANT_TEXT, kAddress, kStart);  // harmless'
        echo '    written += std::snprintf(out, size, "%s", "50 % enemmän");  // harmless'
        echo '    written += int(std::strftime(out, size, "%F %a %e.%m.", when));  // harmless'
        echo '    Note("%s", "Osuus 10 % alle rajan");  // harmless'
        echo '    log.Say("%s", "50 % enemmän");  // harmless'
        echo '    return written;'
        echo '}'
        echo 'std::string Kept(int n) { return std::to_string(n) + kAddress; }'
        # The check header leaves the library's names alone.
        echo 'struct Named { std::string to_string() const { return "named"; } };  // harmless'
        echo 'std::string Bits(std::bitset<4> bits, const Named& named) { return bits.to_string() + named.to_string(); }  // harmless'
        plant 'std::wstring Wide(double x) { return std::to_wstring(x); }' 'std::wstring Wide(double x) { return std::to_wstring(int(x)); }'
        echo '}  // namespace plant'
    } >"$tree/src/core/Plant.cpp"
    {
        echo '#include <QString>'
        echo '#include <cstdio>'
        echo '#include <string>'
        echo 'QString Price(double x) {'
        plant '    return QString("%L1").arg(x);' "    return QString::number(x, 'f', 2);"
        echo '}'
        echo 'std::string Count(int n, double x) {'
        plant '    return std::to_string(x);' '    return std::to_string(n) + (x > 0 ? "+" : "");'
        echo '}'
        echo 'int Made(char* out, std::size_t size, const std::string& digits, double x) {'
        echo '    const std::string format = "%." + digits + "d";'
        plant '    return std::snprintf(out, size, (format + "f").c_str(), x);' '    return std::snprintf(out, size, "%s", format.c_str()) + int(x);'
        echo '}'
        echo 'QString Address() { return QString("Lähtö%20alkaa") + QStringLiteral("50 % enemmän");  // harmless'
        echo '}'
        echo 'int Short(char* out, std::size_t size, int n, double x) {'
        plant '    return qsnprintf(out, size, "%.2f", x);' '    return qsnprintf(out, size, "%d", n) + int(x);'
        echo '}'
        echo 'QString Notice() {'
        echo '    const char* const message = "50 % enemmän";'
        echo '    return QString::fromUtf8(message);'
        echo '}'
    } >"$tree/src/views/TPlant.cpp"
    {
        echo '#include <QString>'
        echo '#include <complex>'
        echo 'QString Shown(double x) {'
        echo '    std::ostringstream out;'
        plant '    out << x;' '    out << int(x);'
        echo '    return QString::fromStdString(out.str());'
        echo '}'
    } >"$tree/src/views/PlantUi.cpp"
    echo 'int main() { return 0; }' >"$tree/app/main.cpp"
}

# file:line of each line of the tree that ends in the comment $1.
marked() {
    (cd "$tree" && grep -n -- "// $1\$" src/core/Plant.cpp src/views/TPlant.cpp src/views/PlantUi.cpp) | cut -d: -f1,2
}

# Compiles every file of the tree as the build would (syntax only), each
# error as file:line: what.
compile_tree() {
    perl -e '
        use strict;
        use warnings;
        use JSON::PP;
        use Text::ParseWords qw(shellwords);
        my ($database, $tree) = @ARGV;
        open(my $in, "<", $database) or die "$database: $!\n";
        my %running;
        for my $e (@{decode_json(do { local $/; <$in> })}) {
            my @args = grep { $_ ne "-c" } shellwords($e->{command});
            shift @args while @args && $args[0] =~ m{(?:^|/)s?ccache$};
            for (my $i = 0; $i < @args; $i++) { splice(@args, $i, 2) if $args[$i] eq "-o" }
            my $pid = open(my $out, "-|") // die "fork: $!\n";
            if ($pid == 0) {
                chdir $e->{directory};
                open(STDERR, ">&", \*STDOUT);
                exec @args, "-fsyntax-only";
                exit 127;
            }
            $running{$pid} = $out;
        }
        my $failed = 0;
        for my $pid (keys %running) {
            my $out = $running{$pid};
            my @lines = <$out>;
            close $out;
            $failed = 1 if $? != 0;
            for (@lines) { print "$1:$2: compiler: $3\n" if m{^\Q$tree\E/([^:]+):(\d+):\d+: (error: .*)$} }
        }
        exit $failed;
    ' "$tree/compile_commands.json" "$tree"
}

failed=0
check() {
    output=$(bash "$root/scripts/check-locale-free.sh" "$tree" "$tree/compile_commands.json" 2>&1)
    status=$?
    compiled=$(compile_tree 2>&1)
    compile_status=$?
    output+=$'\n'"$compiled"
}

write_tree ""
check
if [[ $status -ne 0 || $compile_status -ne 0 ]]; then
    echo "FAIL: the tree without planted forms did not pass (scan $status, build $compile_status):"
    echo "$output"
    failed=1
fi

write_tree planted
check
[[ $status -eq 1 ]] || { echo "FAIL: the planted tree passed the scan (status $status)"; failed=1; }
[[ $compile_status -ne 0 ]] || { echo "FAIL: the planted tree compiled"; failed=1; }
mapfile -t forms < <(marked form)
mapfile -t harmless < <(marked harmless)
[[ ${#forms[@]} -eq 18 && ${#harmless[@]} -eq 13 ]] || { echo "FAIL: the tree holds ${#forms[@]} forms, ${#harmless[@]} harmless lines"; failed=1; }
for finding in "${forms[@]}"; do
    if ! grep -qF -- "$finding:" <<<"$output"; then
        echo "FAIL: not found: $finding: $(sed -n "${finding#*:}p" "$tree/${finding%%:*}")"
        failed=1
    fi
done
for line in "${harmless[@]}"; do
    if grep -qF -- "$line:" <<<"$output"; then
        echo "FAIL: flagged though no format: $line: $(sed -n "${line#*:}p" "$tree/${line%%:*}")"
        failed=1
    fi
done
if [[ $failed -ne 0 ]]; then
    echo "--- the check and the compiler said:"
    echo "$output"
    exit 1
fi

# A source the database shows compiled without the check header is named.
write_tree ""
sed -i '/app\/main\.cpp/s/-include [^ "]*locale_check\.h//' "$tree/compile_commands.json"
output=$(bash "$root/scripts/check-locale-free.sh" "$tree" "$tree/compile_commands.json" 2>&1)
if ! grep -q "^app/main.cpp:1: compiled without scripts/locale_check.h" <<<"$output"; then
    echo "FAIL: a source compiled without the check header was not named:"
    echo "$output"
    exit 1
fi
echo "Every planted form was found with its file and line, and no harmless text was flagged."
