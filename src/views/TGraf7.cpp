#include "views/TGraf7.h"

namespace trabol {

TGraf7::TGraf7() : Form(QStringLiteral("Graf7"), QStringLiteral("Graf7"), 400, 300) {}

}  // namespace trabol
