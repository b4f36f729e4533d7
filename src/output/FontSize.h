// The font size line that every settings file of the printouts holds.
#pragma once

#include <string>

namespace trabol {

// A font size line of any settings file: a whole number, brought into
// 1..kLargestFontSize (a size of 0 or below, as files from a font dialog
// that was cancelled hold, reads as 1).  False, and `size` as it was, when
// the line is no whole number.
bool ReadFontSize(const std::string& line, double& size);

}  // namespace trabol
