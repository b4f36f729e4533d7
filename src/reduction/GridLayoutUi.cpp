/*
 * Builds two grid pieces: a centred caption 14 pixels high made by MakeText, and a rectangle whose
 * pen matches its fill, so no border shows.
 */
#include "reduction/GridLayoutUi.h"

namespace trabol {

Label* CentredText(QWidget* parent, const QString& caption, int x, int y, int w, Colour font) {
    Label* l = MakeText(parent, caption, x, y, w, 14);
    l->setAlignment(Qt::AlignCenter);
    l->setFontColor(font);
    return l;
}

Shape* FilledBlock(QWidget* parent, const QString& name, int x, int y, int w, int h, Colour c) {
    auto* s = new Shape(parent, name, x, y, w, h, c);
    s->setPenColor(c);
    return s;
}

}  // namespace trabol
