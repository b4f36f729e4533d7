#include "views/TA7.h"

namespace trabol {

TA7::TA7() : Form(QStringLiteral("A7"), QStringLiteral("A7"), 400, 300) {}

}  // namespace trabol
