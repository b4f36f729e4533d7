#include "views/TStartlista6.h"

namespace trabol {

TStartlista6::TStartlista6() : Form(QStringLiteral("Startlista6"), QStringLiteral("Startlista6"), 400, 300) {}

}  // namespace trabol
