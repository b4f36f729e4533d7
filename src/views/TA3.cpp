#include "views/TA3.h"

namespace trabol {

TA3::TA3() : Form(QStringLiteral("A3"), QStringLiteral("A3"), 400, 300) {}

}  // namespace trabol
