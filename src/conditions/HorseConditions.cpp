/*
 * Keeps the horse-number conditions. Each condition c has a cell flag per leg and horse, plus a
 * forbidden flag and an unreachable flag for each hit count 0..7. A click decodes a cell code and
 * toggles that cell. UpdateConditionCounts then derives the in-use state and the unreachable
 * counts from the ticked legs. HorseConditionRejects tests a row by counting the legs whose horse
 * is ticked and looking up that count's forbidden flag. Copy and paste go through a clipboard in
 * the system data that holds one condition.
 */
#include "conditions/HorseConditions.h"

#include "core/FileEncoding.h"
#include "core/NumberText.h"

namespace trabol {

bool DecodeHorseCellCode(int code, HorseCell& cell) {
    // A code is side * 1000 + leg * 100 + horse, so 2305 splits into side 2, leg 3 and horse 5
    // before the range checks.
    int side = code / 1000;
    int rest = code % 1000;
    int leg = rest / 100;
    int horse = rest % 100;
    if (code < 0 || side < kLeftSide || side > kRightSide || leg < 1 || leg > kLegs || horse < 1 || horse > kHorses)
        return false;
    cell = {side, leg, horse};
    return true;
}

// A leg counts once when any of its horses is ticked for c, so the result lies in 0..kLegs.
int ConditionLegCount(const SystemData& d, int c) {
    int legs = 0;
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (d.HorseConditionCells[leg][h][c] != 0) {
                ++legs;
                break;
            }
    return legs;
}

bool UpdateConditionCounts(SystemData& d, int c) {
    int legs = ConditionLegCount(d, c);
    bool changed = false;
    // HorseCondUsedCount moves only when c crosses between no ticked leg and some ticked leg, so
    // calling again changes nothing.
    if (legs == 0 && d.HorseCondInUse[c] == 1) {
        d.HorseCondInUse[c] = 0;
        --d.HorseCondUsedCount;
        changed = true;
    } else if (legs > 0 && d.HorseCondInUse[c] == 0) {
        d.HorseCondInUse[c] = 1;
        ++d.HorseCondUsedCount;
        changed = true;
    }
    // Count 0 is reachable only when some leg is ticked: a condition without
    // cells must stay inert even where a forbidden count 0 is left over.
    for (int k = 0; k <= 7; ++k) d.HorseCountUnreachable[k][c] = (legs == 0 || k > legs) ? 1 : 0;
    return changed;
}

bool ToggleHorseConditionCell(SystemData& d, int position, int side) {
    HorseCell cell;
    if (!DecodeHorseCellCode(d.HorseCondClickedCode, cell) || cell.side != side) return false;
    // The condition is the one shown at `position` on that side. This toggle leaves the in-use
    // state and the unreachable counts as they were.
    flag& value = d.HorseConditionCells[cell.leg][cell.horse][ShownCondition(position, side)];
    value = value ? 0 : 1;
    return true;
}

int CountActiveConditions(SystemData& d) {
    int n = 0;
    for (int c = 1; c <= kConditions; ++c)
        if (d.HorseCondActive[c] == 1) ++n;
    d.HorseCondActiveCount = n;
    return n;
}

flag ToggleHorseCountForbidden(SystemData& d, int c, int k) {
    flag& f = d.HorseCountForbidden[k][c];
    f = f ? 0 : 1;
    return f;
}

HitCountState HorseHitCountState(const SystemData& d, int c, int k) {
    // Unreachable wins over the forbidden flag, which is kept but not reported.
    if (d.HorseCountUnreachable[k][c] != 0) return HitCountState::Unreachable;
    return d.HorseCountForbidden[k][c] ? HitCountState::Forbidden : HitCountState::Allowed;
}

std::string StoredConditionComment(const std::string& text) {
    // The text goes through CP-1252 and back, so only characters that encoding holds remain, and
    // it is then cut to kCommentLength.
    return CutText(Cp1252ToUtf8(Utf8ToCp1252(text)), kCommentLength);
}

void CopyHorseCondition(SystemData& d, int c, const std::string& commentText) {
    for (int k = 0; k <= 7; ++k) {
        d.HorseCondClipboardForbidden[k] = d.HorseCountForbidden[k][c];
        d.HorseCondClipboardUnreachable[k] = d.HorseCountUnreachable[k][c];
    }
    // Rows and columns 0 are copied too, but a paste writes back only legs 1..kLegs and horses
    // 1..kHorses.
    for (int leg = 0; leg <= kLegs; ++leg)
        for (int h = 0; h <= kHorses; ++h) d.HorseCondClipboardCells[leg][h] = d.HorseConditionCells[leg][h][c];
    d.HorseCondClipboardValid = 1;
    d.HorseCondClipboardComment = commentText;
}

bool PasteHorseCondition(SystemData& d, int c) {
    // Nothing is pasted until a copy has marked the clipboard valid.
    if (d.HorseCondClipboardValid != 1) return false;
    for (int k = 0; k <= 7; ++k) {
        d.HorseCountForbidden[k][c] = d.HorseCondClipboardForbidden[k];
        d.HorseCountUnreachable[k][c] = d.HorseCondClipboardUnreachable[k];
    }
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) d.HorseConditionCells[leg][h][c] = d.HorseCondClipboardCells[leg][h];
    d.HorseCondComment[c] = StoredConditionComment(d.HorseCondClipboardComment);
    return true;
}

void ClearHorseCondition(SystemData& d, int c) {
    for (int k = 0; k <= 7; ++k) {
        d.HorseCountForbidden[k][c] = 0;
        d.HorseCountUnreachable[k][c] = 0;
    }
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h) d.HorseConditionCells[leg][h][c] = 0;
    d.HorseCondComment[c].clear();
}

void ResetAllHorseConditions(SystemData& d) {
    d.HorseCondUsedCount = 0;
    for (int c = 1; c <= kConditions; ++c) {
        d.HorseCondComment[c].clear();
        d.HorseCondInUse[c] = 0;
        for (int k = 0; k <= 7; ++k) {
            d.HorseCountForbidden[k][c] = 0;
            // After a reset every count is unreachable, which is what UpdateConditionCounts gives
            // a condition without cells.
            d.HorseCountUnreachable[k][c] = 1;
        }
    }
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            for (int c = 1; c <= kConditions; ++c) d.HorseConditionCells[leg][h][c] = 0;
}

void DropUnmarkedHorseCells(SystemData& d) {
    for (int leg = 1; leg <= kLegs; ++leg)
        for (int h = 1; h <= kHorses; ++h)
            if (d.Marks[leg][0][h] == 0)
                for (int c = 1; c <= kConditions; ++c) d.HorseConditionCells[leg][h][c] = 0;
    for (int c = 1; c <= kConditions; ++c) UpdateConditionCounts(d, c);
}

int HorseConditionHits(const SystemData& d, int c, const int horses[8]) {
    int hits = 0;
    for (int leg = 1; leg <= kLegs; ++leg)
        if (d.HorseConditionCells[leg][horses[leg]][c] == 1) ++hits;
    return hits;
}

bool HorseConditionRejects(const SystemData& d, int c, const int horses[8]) {
    // A condition that is inactive or has no ticked leg rejects nothing. Otherwise the hit count,
    // 0..7, selects the forbidden flag.
    if (d.HorseCondActive[c] != 1 || d.HorseCondInUse[c] != 1) return false;
    return d.HorseCountForbidden[HorseConditionHits(d, c, horses)][c] == 1;
}

}  // namespace trabol
