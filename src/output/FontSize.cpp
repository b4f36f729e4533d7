/*
 * Turns a font size line into a size by parsing it as an int32 and clamping it to
 * 1..kLargestFontSize before it is stored as a double.
 */
#include "output/FontSize.h"

#include <algorithm>
#include <cstdint>

#include "core/NumberText.h"
#include "platform/PrintSurface.h"

namespace trabol {

bool ReadFontSize(const std::string& line, double& size) {
    std::int32_t v = 0;
    if (!ParseInt32(line, v)) return false;
    size = std::clamp(v, 1, kLargestFontSize);
    return true;
}

}  // namespace trabol
