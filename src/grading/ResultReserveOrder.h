// The operator's reserve order as the user copies it onto the result window:
// per leg sixteen positions, each set by repeated clicks.
#pragma once

#include "core/SystemData.h"

namespace trabol {

// A click on position `position` (1..15) of `leg`: the position takes the
// next start number that no earlier position of the leg holds (positions
// 10..15 pass through 0 after the last number), and a later position that
// held that number takes the old one.  Positions outside 1..15 do nothing.
void ClickResultReserveOrder(SystemTables& d, int leg, int position);

}  // namespace trabol
