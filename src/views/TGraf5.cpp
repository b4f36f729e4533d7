#include "views/TGraf5.h"

namespace trabol {

TGraf5::TGraf5() : Form(QStringLiteral("Graf5"), QStringLiteral("Graf5"), 400, 300) {}

}  // namespace trabol
