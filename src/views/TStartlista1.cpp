#include "views/TStartlista1.h"

namespace trabol {

TStartlista1::TStartlista1() : Form(QStringLiteral("Startlista1"), QStringLiteral("Startlista1"), 400, 300) {}

}  // namespace trabol
