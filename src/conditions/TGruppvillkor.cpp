#include "conditions/TGruppvillkor.h"

namespace trabol {

TGruppvillkor::TGruppvillkor() : Form(QStringLiteral("Gruppvillkor"), QStringLiteral("Gruppvillkor"), 400, 300) {}

}  // namespace trabol
