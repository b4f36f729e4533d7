#include "startlists/TF55.h"

namespace trabol {

TF55::TF55() : Form(QStringLiteral("F55"), QStringLiteral("F55"), 400, 300) {}

}  // namespace trabol
