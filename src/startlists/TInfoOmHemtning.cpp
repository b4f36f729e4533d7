#include "startlists/TInfoOmHemtning.h"

namespace trabol {

TInfoOmHemtning::TInfoOmHemtning() : Form(QStringLiteral("InfoOmHemtning"), QStringLiteral("InfoOmHemtning"), 400, 300) {}

}  // namespace trabol
