#include "views/TStartlista5.h"

namespace trabol {

TStartlista5::TStartlista5() : Form(QStringLiteral("Startlista5"), QStringLiteral("Startlista5"), 400, 300) {}

}  // namespace trabol
