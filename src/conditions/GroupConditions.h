// Three group conditions over the horse-number conditions: while group g is
// switched on, its member conditions are not tested one by one; a row passes
// only when the number of members it meets lies between g's two bounds.
#pragma once

#include <string>

#include "core/RowFilter.h"
#include "core/SystemData.h"

namespace trabol {

constexpr int kGroupConditions = 3;
constexpr int kGroupBoundMax = 100;

// A bound edit's text changed: the stored bound V it belongs to becomes
// `value`.  When the text is no whole number, `restoreText` tells the edit
// to show V again; an empty text changes nothing and stays.  A number outside
// 0..100 is stored clamped while the text stays as typed.
struct GroupBoundChange {
    int value = 0;
    bool restoreText = false;
};
GroupBoundChange AcceptGroupBound(const std::string& text, int stored);

// Focus leaves a bound edit: true when its text is the stored bound written
// plainly ("7", not "007", "+7" or " 7").
bool GroupBoundTextIsStored(const std::string& text, int stored);

// The group conditions as their window holds them (mirrored into the
// system data), for a computation.  The bounds are the edits' texts taken as
// they stand (not clamped).  False when a bound text is no whole number (an
// edit emptied while it still has the focus); `badBound` then names the edit
// (E1L..E3H) and the settings must not be used.
bool ReadGroupConditionSettings(const SystemData& d, GroupConditionSettings& groups, std::string* badBound = nullptr);

// What the user is told when the bound edit `badBound` (E1L..E3H) holds no
// whole number at the start of a computation.
std::string GroupBoundMessage(const SystemData& d, const std::string& badBound);

}  // namespace trabol
