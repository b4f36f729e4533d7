#include "startlists/TF22.h"

namespace trabol {

TF22::TF22() : Form(QStringLiteral("F22"), QStringLiteral("F22"), 400, 300) {}

}  // namespace trabol
