#include "views/TGraf4.h"

namespace trabol {

TGraf4::TGraf4() : Form(QStringLiteral("Graf4"), QStringLiteral("Graf4"), 400, 300) {}

}  // namespace trabol
