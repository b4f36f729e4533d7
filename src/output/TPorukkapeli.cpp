#include "output/TPorukkapeli.h"

namespace trabol {

TPorukkapeli::TPorukkapeli() : Form(QStringLiteral("Porukkapeli"), QStringLiteral("Porukkapeli"), 400, 300) {}

}  // namespace trabol
