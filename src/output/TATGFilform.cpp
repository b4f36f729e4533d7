#include "output/TATGFilform.h"

namespace trabol {

TATGFilform::TATGFilform() : Form(QStringLiteral("ATGFilform"), QStringLiteral("ATGFilform"), 400, 300) {}

}  // namespace trabol
