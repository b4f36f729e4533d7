/*
 * Checks the texts of the group-bound edits and reads the group conditions out of the system data
 * for a computation. AcceptGroupBound serves an edit's text change and GroupBoundTextIsStored its
 * focus loss. ReadGroupConditionSettings runs at a computation's start; when it fails, it names
 * the bad edit for GroupBoundMessage.
 */
#include "conditions/GroupConditions.h"

#include <algorithm>
#include <cstdint>

#include "core/NumberText.h"

namespace trabol {

GroupBoundChange AcceptGroupBound(const std::string& text, int stored) {
    GroupBoundChange change{stored, false};
    if (!text.empty()) {
        std::int64_t v = 0;
        if (!ParseInt(text, v)) {
            change.restoreText = true;
            return change;
        }
        // The number is clamped to 0..kGroupBoundMax, so "-5" stores 0 and "250" stores 100.
        change.value = int(v < 0 ? 0 : v > kGroupBoundMax ? kGroupBoundMax : v);
        return change;
    }
    return change;
}

bool GroupBoundTextIsStored(const std::string& text, int stored) { return text == std::to_string(stored); }

bool ReadGroupConditionSettings(const SystemData& d, GroupConditionSettings& groups, std::string* badBound) {
    groups = GroupConditionSettings{};
    for (int g = 1; g <= kGroupConditions; ++g) {
        groups.active[g] = d.GroupCondOn[g] != 0;
        for (int c = 1; c <= kConditions; ++c) groups.member[g][c] = d.GroupCondMember[g][c] != 0;
    }
    // The bounds are read at every start, whether a group is on or not.
    for (int g = 1; g <= kGroupConditions; ++g) {
        bool lowOk = ParseInt32(d.GroupCondLowText[g], groups.low[g]);
        bool highOk = ParseInt32(d.GroupCondHighText[g], groups.high[g]);
        if (!lowOk || !highOk) {
            if (badBound) {
                // The edit is named like "E2L": the group digit, then L when the low text failed,
                // else H. When both fail, the low one is named.
                const char name[4] = {'E', char('0' + g), lowOk ? 'H' : 'L', '\0'};
                *badBound = name;
            }
            return false;
        }
    }
    return true;
}

std::string GroupBoundMessage(const SystemData& d, const std::string& badBound) {
    if (badBound.size() < 3) return "Ryhmäehdon raja ei ole kokonaisluku.";
    // Clamping the digit to 1..3 keeps an unexpected name from indexing outside the text tables.
    const int group = std::clamp(badBound[1] - '0', 1, kGroupConditions);
    const std::string& text = badBound[2] == 'L' ? d.GroupCondLowText[group] : d.GroupCondHighText[group];
    return "Ryhmäehdon " + std::to_string(group) + " raja \"" + text + "\" ei ole kokonaisluku.";
}

}  // namespace trabol
