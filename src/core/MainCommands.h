// Rules behind the main window's stake, price and result display.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/SystemData.h"

namespace trabol {

// The twelve stake boxes: object name, caption, amount in cents.  The
// captions, like the price, keep the decimal comma on every desktop.
struct StakeBox {
    const char* name;
    const char* caption;
    int cents;
};
extern const std::array<StakeBox, 12> kStakeBoxes;

// Money in cents as the program shows and prints a price: "1,05 €", "10 €",
// with the decimal comma whatever the desktop's separator is.
std::string FormatPrice(std::int64_t cents);

// The price of `rows` rows at `stakeCents` per row, formatted; empty when no
// stake is chosen.
std::string PriceText(int stakeCents, std::int32_t rows);

// Marks the computed system as gone unless KeepSystemOnce lets this one call
// pass; clears KeepSystemOnce in either case.  True when the system was
// cleared (the caller then shows "0", "0" and " 0 €").
bool ResetComputedSystem(SystemData& d);

// True when every leg has a public percentage above 0 among horses 1..15;
// stores the answer in AllLegsHavePercentages.
bool CheckAllLegsHavePercentages(SystemData& d);

}  // namespace trabol
