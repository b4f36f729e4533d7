#include "startlists/TF33.h"

namespace trabol {

TF33::TF33() : Form(QStringLiteral("F33"), QStringLiteral("F33"), 400, 300) {}

}  // namespace trabol
