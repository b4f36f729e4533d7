#include "startlists/TF11.h"

namespace trabol {

TF11::TF11() : Form(QStringLiteral("F11"), QStringLiteral("F11"), 400, 300) {}

}  // namespace trabol
