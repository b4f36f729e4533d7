#include "views/TStartlista2.h"

namespace trabol {

TStartlista2::TStartlista2() : Form(QStringLiteral("Startlista2"), QStringLiteral("Startlista2"), 400, 300) {}

}  // namespace trabol
