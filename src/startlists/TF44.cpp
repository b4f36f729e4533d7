#include "startlists/TF44.h"

namespace trabol {

TF44::TF44() : Form(QStringLiteral("F44"), QStringLiteral("F44"), 400, 300) {}

}  // namespace trabol
