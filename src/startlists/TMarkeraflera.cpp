#include "startlists/TMarkeraflera.h"

namespace trabol {

TMarkeraflera::TMarkeraflera() : Form(QStringLiteral("Markeraflera"), QStringLiteral("Markeraflera"), 400, 300) {}

}  // namespace trabol
