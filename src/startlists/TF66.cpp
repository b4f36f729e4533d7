#include "startlists/TF66.h"

namespace trabol {

TF66::TF66() : Form(QStringLiteral("F66"), QStringLiteral("F66"), 400, 300) {}

}  // namespace trabol
