// Marking every horse inside a rectangle dragged from a mark square of the
// start-list board.
#pragma once

#include <array>
#include <functional>

#include "core/SystemData.h"

namespace trabol {

// Where the pressed square's horse stands and where the button came up.
struct MarkRectangleInput {
    int32 pressedPanelLeft = 0, pressedPanelTop = 0;
    // Left edge of every leg's column (its first panel), [leg 1..7].
    std::array<int32, 8> columnLeft{};
};

enum class RectangleOutcome { Done, PlainClick, NoStartSlot };

// Walks the rectangle between the pressed square (MarkPressState and
// ClickedMarkCode) and the release point, leg by leg and slot by slot, and
// toggles, with the pressed group, every horse the own order puts in a
// covered slot whose group differs from the pressed horse's group after the
// press.  `slotShown(leg, slot)` tells whether a shown panel stands in the
// slot; `toggle(leg)` runs the leg's mark toggle for ClickedMarkCode.
RectangleOutcome MarkRectangle(SystemTables& d, const MarkRectangleInput& in,
                               const std::function<bool(int leg, int slot)>& slotShown,
                               const std::function<void(int leg)>& toggle);

}  // namespace trabol
