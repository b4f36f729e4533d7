#include "conditions/PayoutLimits.h"

#include <cstdint>

#include "core/NumberText.h"

namespace trabol {

PayoutLimitChange AcceptPayoutLimit(const std::string& text, int32 stored) {
    std::int64_t v = stored;
    PayoutLimitChange change;
    // A number too long for 64 bits is no number either; any other number
    // beyond the range is simply clamped.
    change.wasNumber = ParseInt(text, v);
    if (!change.wasNumber) v = stored;
    if (v < 0) v = 0;
    if (v > kPayoutLimitMax) v = kPayoutLimitMax;
    change.value = int32(v);
    change.text = std::to_string(change.value);
    return change;
}

}  // namespace trabol
