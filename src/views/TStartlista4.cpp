#include "views/TStartlista4.h"

namespace trabol {

TStartlista4::TStartlista4() : Form(QStringLiteral("Startlista4"), QStringLiteral("Startlista4"), 400, 300) {}

}  // namespace trabol
