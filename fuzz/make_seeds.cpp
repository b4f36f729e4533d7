// Writes the seed corpora of the file-reader harnesses with the program's own
// writers, and copies the damaged files of the test fixtures beside them:
//   cmake --build build-fuzz --target make_seeds
//   build-fuzz/make_seeds fuzz/corpus tests/fixtures
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScoringFileExample.h"
#include "SystemFileExample.h"
#include "conditions/AbcdDistributions.h"
#include "conditions/ScoringFile.h"
#include "core/LineFile.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"

using namespace trabol;
namespace fs = std::filesystem;

namespace {

bool Write(const fs::path& path, const std::vector<std::string>& lines) {
    fs::create_directories(path.parent_path());
    if (WriteTextLines(path.string(), lines)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

std::unique_ptr<SystemData> FreshProgram() {
    auto d = std::make_unique<SystemData>();
    FillAbcdDistributionTexts(*d);
    return d;
}

bool SystemSeeds(const fs::path& dir) {
    bool ok = Write(dir / "empty.Tr7", WriteSystemFile(*FreshProgram(), SystemFileWindowState{}));
    auto computed = FreshProgram();
    test::BuildComputedExample(*computed);
    ok &= Write(dir / "computed.Tr7", WriteSystemFile(*computed, test::ExampleWindowState()));
    auto rich = FreshProgram();
    SystemFileWindowState window;
    test::BuildRichSystem(*rich, window);
    ok &= Write(dir / "rich.Tr7", WriteSystemFile(*rich, window));
    return ok;
}

bool ScoringSeeds(const fs::path& dir) {
    auto d = std::make_unique<SystemData>();
    bool ok = Write(dir / "default.str", ScoringFileLines(*d, 1));
    const int c = 7;
    test::BuildScoringExample(*d, c);
    ok &= Write(dir / "points.str", ScoringFileLines(*d, c));
    // Values the read brings into their ranges, and lines after the condition.
    std::vector<std::string> lines = ScoringFileLines(*d, c);
    lines[0] = "255";
    lines[113] = "-5";
    lines[116] = "2";
    lines[120] = std::string(45, 'x');
    lines.push_back("not part of the condition");
    ok &= Write(dir / "out-of-range.str", lines);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR FIXTURES_DIR\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1], fixtures = argv[2];
    bool ok = SystemSeeds(corpus / "system") && ScoringSeeds(corpus / "scoring");
    for (const auto& entry : fs::directory_iterator(fixtures)) {
        const std::string ext = entry.path().extension().string();
        const char* harness = ext == ".Tr7" ? "system" : ext == ".str" ? "scoring" : nullptr;
        if (harness)
            fs::copy_file(entry.path(), corpus / harness / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    }
    return ok ? 0 : 1;
}
