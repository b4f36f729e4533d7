// The payout interval: rows are kept only when their estimated 7-right
// payout K / P (P the product of the row's public percentages) lies between
// a lower and an upper limit in euro.
#pragma once

#include <string>

#include "core/ListGame.h"
#include "core/SystemData.h"

namespace trabol {

// The limits dialog keeps both limits in 0..10 000 000; 0 means no limit.
constexpr int32 kPayoutLimitMax = 10000000;

// A limit edit's text changed.  `value` is the limit to store (the text read
// as a whole number and clamped to 0..10 000 000, or the stored limit
// clamped when the text is no number) and `text` what the edit then shows.
struct PayoutLimitChange {
    int32 value = 0;
    std::string text;
    bool wasNumber = false;
};
PayoutLimitChange AcceptPayoutLimit(const std::string& text, int32 stored);

}  // namespace trabol
