#include "conditions/TInfoutdelning.h"

namespace trabol {

TInfoutdelning::TInfoutdelning() : Form(QStringLiteral("Infoutdelning"), QStringLiteral("Infoutdelning"), 400, 300) {}

}  // namespace trabol
