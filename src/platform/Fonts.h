#pragma once

namespace trabol {

// The windows name the fonts of a Windows desktop (Arial, Tahoma, MS Sans
// Serif, Courier New); map them onto the metric-compatible Liberation fonts.
void InstallFontSubstitutions();

}  // namespace trabol
