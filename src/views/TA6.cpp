#include "views/TA6.h"

namespace trabol {

TA6::TA6() : Form(QStringLiteral("A6"), QStringLiteral("A6"), 400, 300) {}

}  // namespace trabol
