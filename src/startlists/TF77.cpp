#include "startlists/TF77.h"

namespace trabol {

TF77::TF77() : Form(QStringLiteral("F77"), QStringLiteral("F77"), 400, 300) {}

}  // namespace trabol
