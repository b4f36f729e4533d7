#include "views/TA2.h"

namespace trabol {

TA2::TA2() : Form(QStringLiteral("A2"), QStringLiteral("A2"), 400, 300) {}

}  // namespace trabol
