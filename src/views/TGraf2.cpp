#include "views/TGraf2.h"

namespace trabol {

TGraf2::TGraf2() : Form(QStringLiteral("Graf2"), QStringLiteral("Graf2"), 400, 300) {}

}  // namespace trabol
