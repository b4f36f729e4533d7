#include "views/TStartlista7.h"

namespace trabol {

TStartlista7::TStartlista7() : Form(QStringLiteral("Startlista7"), QStringLiteral("Startlista7"), 400, 300) {}

}  // namespace trabol
