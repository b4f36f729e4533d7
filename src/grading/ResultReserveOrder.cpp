#include "grading/ResultReserveOrder.h"

namespace trabol {
namespace {

// The last position a click's exchange looks at; 0 = no exchange.  The
// operator's blocks differ from leg to leg, and so does this.
int ExchangeEnd(int leg, int position) {
    if (position >= 15) return 0;
    if (leg <= 4) return position == 1 ? 16 : 15;
    if (leg <= 6) return 15;
    return position == 10 || position == 14 ? 15 : 16;
}

}  // namespace

void ClickResultReserveOrder(SystemTables& d, int leg, int position) {
    if (leg < 1 || leg > kLegs || position < 1 || position > 15) return;
    auto& order = d.ResultReserveOrder[std::size_t(leg)];
    const int size = SystemTables::ResultReserveOrderSize;
    const int old = order[std::size_t(position)];
    int v = old + 1;
    for (;;) {
        if (v > size) {
            if (position >= 10) {
                order[std::size_t(position)] = 0;
                return;
            }
            v = 1;
        }
        bool held = false;
        for (int q = 1; q < position && !held; ++q) held = order[std::size_t(q)] == v;
        if (!held) break;
        ++v;
    }
    order[std::size_t(position)] = byte(v);
    const int end = ExchangeEnd(leg, position);
    for (int q = position + 1; q <= end; ++q)
        if (order[std::size_t(q)] == v) order[std::size_t(q)] = byte(old);
}

}  // namespace trabol
