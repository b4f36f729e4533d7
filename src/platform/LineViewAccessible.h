// What a screen reader is told of the text view (LineView): a read-only
// text area's editable-text interface, answered from the view's lines.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <climits>

namespace trabol {

// Offsets are int for a screen reader: a text longer than that reports
// INT_MAX characters, and what lies past it cannot be asked for.
inline int ClampToInt(qint64 n) { return int(std::clamp<qint64>(n, 0, INT_MAX)); }

// Makes screen readers see every LineView through that interface; the
// view calls it, and once is enough.
void InstallLineViewAccessible();

}  // namespace trabol
