#include "conditions/TInfoChans.h"

namespace trabol {

TInfoChans::TInfoChans() : Form(QStringLiteral("InfoChans"), QStringLiteral("InfoChans"), 400, 300) {}

}  // namespace trabol
