// The scoring condition file (*.str): one condition in 121 lines.
//   1..112  points, leg 1 start numbers 1..16, then leg 2, ...
//   113     sum limit max        114  sum limit min
//   115     product limit max    116  product limit min   (reals)
//   117     sum test active      118  product test active
//   119     sum mode             120  product mode
//   121     comment
// Lines after the 121st are ignored.
#pragma once

#include <string>
#include <vector>

#include "core/SystemData.h"

namespace trabol {

constexpr int kScoringFileLines = 121;
constexpr int kScoringFilePointLines = 112;

// One condition as read from a file.
struct ScoringFileCondition {
    Table2<int32, 8, 17> points{};
    int32 sumMax = 700, sumMin = 0;
    double productMax = 1e14, productMin = 0;
    int32 sumActive = 0, productActive = 0;
    int32 sumMode = 1, productMode = 1;
    std::string comment;
};

// The 121 lines of condition c.
std::vector<std::string> ScoringFileLines(const SystemTables& d, int c);

// Reads the lines of a file into `out`.  False, with a message naming the
// line in `error`, when the file has fewer than 121 lines, a number line is
// not a number, or a point lies outside 0..255; `out` is then unusable.
bool ParseScoringFile(const std::vector<std::string>& lines, ScoringFileCondition& out, std::string& error);

// Makes a read condition the condition c.  Points above 100 become 100, sum
// limits are held within 0..700, an active flag other than 1 counts as 0, the
// comment keeps its first 40 characters; active flags are recounted.
void ApplyScoringFile(SystemTables& d, int c, const ScoringFileCondition& f);

// The path with its extension replaced by ".str" (added when it has none).
std::string ForceStrExtension(const std::string& path);

}  // namespace trabol
