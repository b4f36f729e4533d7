#include "views/TGraf1.h"

namespace trabol {

TGraf1::TGraf1() : Form(QStringLiteral("Graf1"), QStringLiteral("Graf1"), 400, 300) {}

}  // namespace trabol
