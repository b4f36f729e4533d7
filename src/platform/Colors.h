// Conversion between the program's $00BBGGRR colours and Qt's.
#pragma once

#include <QColor>

#include "core/Colours.h"

namespace trabol {

inline QColor ToQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline Colour FromQColor(const QColor& q) {
    return Colour(q.red()) | (Colour(q.green()) << 8) | (Colour(q.blue()) << 16);
}

}  // namespace trabol
