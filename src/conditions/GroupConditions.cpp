#include "conditions/GroupConditions.h"

#include <cstdint>

#include "core/LineFile.h"

namespace trabol {

GroupBoundChange AcceptGroupBound(const std::string& text, int stored) {
    GroupBoundChange change{stored, false};
    if (!text.empty()) {
        std::int64_t v = 0;
        if (!ParseInt(text, v)) {
            change.restoreText = true;
            return change;
        }
        change.value = int(v < 0 ? 0 : v > kGroupBoundMax ? kGroupBoundMax : v);
        return change;
    }
    return change;
}

bool GroupBoundTextIsStored(const std::string& text, int stored) { return text == std::to_string(stored); }

bool PrepareGroupStep(const SystemData& d, GroupStep& step, std::string* badBound) {
    step = GroupStep{};
    for (int g = 1; g <= kGroupConditions; ++g) {
        step.on[g] = d.GroupCondOn[g] != 0;
        step.any = step.any || step.on[g];
        for (int c = 1; c <= kConditions; ++c) {
            step.member[g][c] = step.on[g] && d.GroupCondMember[g][c] != 0;
            step.grouped[c] = step.grouped[c] || step.member[g][c];
        }
    }
    // The bounds are read at every start, whether a group is on or not.
    for (int g = 1; g <= kGroupConditions; ++g) {
        std::int64_t low = 0, high = 0;
        bool lowOk = ParseInt(d.GroupCondLowText[g], low);
        bool highOk = ParseInt(d.GroupCondHighText[g], high);
        if (!lowOk || !highOk) {
            if (badBound) *badBound = "E" + std::to_string(g) + (lowOk ? "H" : "L");
            return false;
        }
        step.low[g] = long(low);
        step.high[g] = long(high);
    }
    return true;
}

bool GroupStepRejects(const GroupStep& step, const bool met[kConditions + 1]) {
    if (!step.any) return false;
    long tally[kGroupConditions + 1] = {};
    for (int c = 1; c <= kConditions; ++c)
        if (met[c])
            for (int g = 1; g <= kGroupConditions; ++g)
                if (step.member[g][c]) ++tally[g];
    for (int g = 1; g <= kGroupConditions; ++g)
        if (step.on[g] && (tally[g] < step.low[g] || tally[g] > step.high[g])) return true;
    return false;
}

}  // namespace trabol
