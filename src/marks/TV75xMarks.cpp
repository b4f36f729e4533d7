// The main window's mark grid and winner-count cells.
#include "core/SystemData.h"
#include "core/TV75x.h"

namespace trabol {

void TV75x::MarkCellPressed(int leg, int group, int horse) {
    Sys().ClickedMarkCode = 100 * group + horse;
    MarkToggleLeg(leg);
}

void TV75x::MarkToggleLeg(int leg) {}
void TV75x::WinnerCellPressed(int group, int count) {}
void TV75x::ClearAllMarks() {}

}  // namespace trabol
