/*
 * Constructs the Kommentar form with the same caption, 400 by 300.
 */
#include "output/TKommentar.h"

namespace trabol {

TKommentar::TKommentar() : Form(QStringLiteral("Kommentar"), QStringLiteral("Kommentar"), 400, 300) {}

}  // namespace trabol
