#include "views/TA1.h"

namespace trabol {

TA1::TA1() : Form(QStringLiteral("A1"), QStringLiteral("A1"), 400, 300) {}

}  // namespace trabol
