#include "conditions/TInfoutd.h"

namespace trabol {

TInfoutd::TInfoutd() : Form(QStringLiteral("Infoutd"), QStringLiteral("Infoutd"), 400, 300) {}

}  // namespace trabol
