#include "core/TInfoR.h"

namespace trabol {

TInfoR::TInfoR() : Form(QStringLiteral("InfoR"), QStringLiteral("InfoR"), 400, 300) {}

}  // namespace trabol
