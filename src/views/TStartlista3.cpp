#include "views/TStartlista3.h"

namespace trabol {

TStartlista3::TStartlista3() : Form(QStringLiteral("Startlista3"), QStringLiteral("Startlista3"), 400, 300) {}

}  // namespace trabol
