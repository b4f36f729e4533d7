#include "output/TtxtInfo.h"

namespace trabol {

TtxtInfo::TtxtInfo() : Form(QStringLiteral("txtInfo"), QStringLiteral("txtInfo"), 400, 300) {}

}  // namespace trabol
