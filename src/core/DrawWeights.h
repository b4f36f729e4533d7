// The draw weights of a reduced system: the win probabilities of the marked
// horses as whole percents, from which the builder draws each leg's horse.
// Only the win probabilities and the marks are kept in the system file; the
// weights are computed again from them.
#pragma once

#include "core/SystemData.h"

namespace trabol {

// Fills DrawPercent from WinProbability of the marked horses: per leg whole
// percents that sum to exactly 100 (or all 0).
void NormaliseWinProbabilities(SystemTables& d);

}  // namespace trabol
