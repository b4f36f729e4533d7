#include "conditions/TInfoABCD.h"

namespace trabol {

TInfoABCD::TInfoABCD() : Form(QStringLiteral("InfoABCD"), QStringLiteral("InfoABCD"), 400, 300) {}

}  // namespace trabol
