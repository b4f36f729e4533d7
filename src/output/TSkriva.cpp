#include "output/TSkriva.h"

namespace trabol {

TSkriva::TSkriva() : Form(QStringLiteral("Skriva"), QStringLiteral("Skriva"), 400, 300) {}

}  // namespace trabol
