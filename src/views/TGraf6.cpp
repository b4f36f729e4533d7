#include "views/TGraf6.h"

namespace trabol {

TGraf6::TGraf6() : Form(QStringLiteral("Graf6"), QStringLiteral("Graf6"), 400, 300) {}

}  // namespace trabol
