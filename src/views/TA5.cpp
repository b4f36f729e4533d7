#include "views/TA5.h"

namespace trabol {

TA5::TA5() : Form(QStringLiteral("A5"), QStringLiteral("A5"), 400, 300) {}

}  // namespace trabol
