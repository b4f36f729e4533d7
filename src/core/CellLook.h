// The look of a small status cell: background and text colour.
#pragma once

#include "core/Colours.h"

namespace trabol {

struct CellLook {
    Colour background = clWhite;
    Colour font = clSilver;
    bool operator==(const CellLook&) const = default;
};

// White with silver text: a cell that shows nothing (locked, unused, cleared).
constexpr CellLook kEmptyLook{clWhite, clSilver};
constexpr CellLook kAllowedLook{clLime, clBlack};
constexpr CellLook kForbiddenLook{clRed, clBlack};

// A count cell: locked when impossible, else lime (allowed) or red (forbidden).
constexpr CellLook CountLook(bool impossible, bool forbidden) {
    if (impossible) return kEmptyLook;
    return forbidden ? kForbiddenLook : kAllowedLook;
}

}  // namespace trabol
