/*
 * Turns a press on a mark square and a release elsewhere into a series of mark toggles. The
 * pressed square's panel gives the start slot and the release point gives the end leg and slot.
 * Every horse that the own order places inside the covered legs and slots is then toggled through
 * the caller's callback, one ClickedMarkCode at a time.
 */
#include "startlists/BoardMarking.h"

#include <algorithm>

#include "startlists/BoardOrder.h"

namespace trabol {

RectangleOutcome MarkRectangle(SystemTables& d, const MarkRectangleInput& in,
                               const std::function<bool(int, int)>& slotShown, const std::function<void(int)>& toggle) {
    const int pressedLeg = d.MarkPressLeg, group = d.MarkPressGroup;
    // The last two digits are the pressed start number, and f is the group that horse holds after
    // the press. That horse, and every horse already in group f, is skipped.
    const int h = d.ClickedMarkCode % 100;
    const int f = d.Marks[std::size_t(pressedLeg)][0][std::size_t(h)];
    const int startSlot = SlotAt(in.pressedPanelTop);
    if (startSlot == 0) return RectangleOutcome::NoStartSlot;

    // The release point on the board, measured from the squares of the
    // sixteenth panel; the squares of the other panels stand 17 pixels
    // further right and 1 pixel lower.
    const int32 x = in.pressedPanelLeft + 26 + 10 * group + d.MarkReleaseX;
    const int32 y = in.pressedPanelTop + 14 + d.MarkReleaseY;
    int endLeg = 1;
    for (int leg = 2; leg <= kLegs; ++leg)
        if (in.columnLeft[std::size_t(leg)] < x) endLeg = leg;
    int endSlot = 1;
    for (int s = 2; s <= kHorses; ++s)
        if (kSlotTops[std::size_t(s)] < y) endSlot = s;
    if (endLeg == pressedLeg && endSlot == startSlot) return RectangleOutcome::PlainClick;

    for (int leg = std::min(pressedLeg, endLeg); leg <= std::max(pressedLeg, endLeg); ++leg) {
        for (int slot = std::min(startSlot, endSlot); slot <= std::max(startSlot, endSlot); ++slot) {
            const int32 v = d.OwnOrder[std::size_t(leg)][std::size_t(slot)];
            if (v < 1 || v > kHorses) continue;
            if (!slotShown(leg, slot)) continue;
            if (d.Marks[std::size_t(leg)][0][std::size_t(v)] == f) continue;
            // The code is rewritten for each horse (group 2 and start number 7 give 207), so after
            // the walk it names the last horse toggled.
            d.ClickedMarkCode = group * 100 + v;
            toggle(leg);
        }
    }
    return RectangleOutcome::Done;
}

}  // namespace trabol
