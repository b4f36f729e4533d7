#include "output/TRadinsats.h"

namespace trabol {

TRadinsats::TRadinsats() : Form(QStringLiteral("Radinsats"), QStringLiteral("Radinsats"), 400, 300) {}

}  // namespace trabol
