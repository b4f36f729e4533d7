// Small layout pieces of the percentage grids.
#pragma once

#include "platform/Controls.h"

namespace trabol {

// A caption centred in a w x 14 box.
Label* CentredText(QWidget* parent, const QString& caption, int x, int y, int w, Colour font = clBlack);
// A borderless filled rectangle.
Shape* FilledBlock(QWidget* parent, const QString& name, int x, int y, int w, int h, Colour c);

}  // namespace trabol
