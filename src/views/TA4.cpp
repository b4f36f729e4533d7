#include "views/TA4.h"

namespace trabol {

TA4::TA4() : Form(QStringLiteral("A4"), QStringLiteral("A4"), 400, 300) {}

}  // namespace trabol
