// The scoring condition file reader (*.str).  Any bytes either read as one
// condition, which the load puts into the condition on show and nowhere
// else, or are refused with a message, and the conditions stay as they were.
// A loaded condition saved and loaded again is the same condition, and its
// file saved once more gives the same lines.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SystemFileExample.h"
#include "conditions/ScoringConditions.h"
#include "conditions/ScoringFile.h"
#include "core/FileEncoding.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "fuzz_check.h"

using namespace trabol;

namespace {

struct Program {
    // The program's tables before the load: a system with scoring
    // conditions in use, so that a load into the wrong place would show.
    std::unique_ptr<SystemTables> before;
    // The tables a file is loaded into; put back after every load.
    std::unique_ptr<SystemTables> work;
    // A second load of the saved condition.
    std::unique_ptr<SystemTables> again;
};

Program& TheProgram() {
    static Program program = [] {
        auto d = std::make_unique<SystemData>();
        SystemFileWindowState window;
        test::BuildRichSystem(*d, window);
        Program p;
        p.before = std::make_unique<SystemTables>(*d);
        p.work = std::make_unique<SystemTables>(*d);
        p.again = std::make_unique<SystemTables>(*d);
        return p;
    }();
    return program;
}

// The load of the scoring window: read the file, then make it condition c.
bool Load(const std::vector<std::string>& lines, SystemTables& d, int c, std::string& error) {
    ScoringFileCondition read;
    if (!ParseScoringFile(lines, read, error)) return false;
    ApplyScoringFile(d, c, read);
    return true;
}

// Condition c of `from` put into `to`, with the active count that follows.
void CopyCondition(const SystemTables& from, SystemTables& to, int c) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) to.ScoringPoints[leg][h][c] = from.ScoringPoints[leg][h][c];
    to.ScoringSumMax[c] = from.ScoringSumMax[c];
    to.ScoringSumMin[c] = from.ScoringSumMin[c];
    to.ScoringProductMax[c] = from.ScoringProductMax[c];
    to.ScoringProductMin[c] = from.ScoringProductMin[c];
    to.ScoringSumActive[c] = from.ScoringSumActive[c];
    to.ScoringProductActive[c] = from.ScoringProductActive[c];
    to.ScoringSumMode[c] = from.ScoringSumMode[c];
    to.ScoringProductMode[c] = from.ScoringProductMode[c];
    to.ScoringComment[c] = from.ScoringComment[c];
    RecountScoringActive(to);
}

// A loaded condition c holds values the scoring window can show.
void CheckValid(const SystemTables& d, int c) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) FUZZ_CHECK(d.ScoringPoints[leg][h][c] <= kMaxPoints);
    FUZZ_CHECK(d.ScoringSumMax[c] >= 0 && d.ScoringSumMax[c] <= kMaxPointSum);
    FUZZ_CHECK(d.ScoringSumMin[c] >= 0 && d.ScoringSumMin[c] <= kMaxPointSum);
    FUZZ_CHECK(d.ScoringSumActive[c] == 0 || d.ScoringSumActive[c] == 1);
    FUZZ_CHECK(d.ScoringProductActive[c] == 0 || d.ScoringProductActive[c] == 1);
    FUZZ_CHECK(CutText(d.ScoringComment[c], kCommentLength) == d.ScoringComment[c]);
}

// Condition c as a save and a load give it back: the product limits exactly,
// the comment in Windows-1252.
void AsSaved(SystemTables& d, int c) {
    for (const double limit : {d.ScoringProductMax[c], d.ScoringProductMin[c]}) {
        double read = 0;
        FUZZ_CHECK(ParseReal(FormatReal(limit), read) && read == limit);
    }
    d.ScoringComment[c] = fuzz::AsWritten(d.ScoringComment[c]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program& p = TheProgram();
    const std::vector<std::string> lines = DecodeLines(std::string_view(reinterpret_cast<const char*>(data), size));
    // The condition on show: any of them, chosen by the input's length.
    const int c = 1 + int(size % kConditions);
    std::string error;
    if (!Load(lines, *p.work, c, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(*p.work == *p.before);
        return 0;
    }
    CheckValid(*p.work, c);
    // Nothing but condition c and the active count changed.
    *p.again = *p.before;
    CopyCondition(*p.work, *p.again, c);
    FUZZ_CHECK(*p.again == *p.work);

    // Saved through the bytes of a file and loaded again: the same condition.
    const std::vector<std::string> written = fuzz::ThroughFile(ScoringFileLines(*p.work, c));
    FUZZ_CHECK(Load(written, *p.again, c, error));
    AsSaved(*p.work, c);
    FUZZ_CHECK(*p.again == *p.work);
    FUZZ_CHECK(ScoringFileLines(*p.again, c) == written);

    *p.work = *p.before;
    return 0;
}
