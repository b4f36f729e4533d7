#include "reduction/TSlump.h"

namespace trabol {

TSlump::TSlump() : Form(QStringLiteral("Slump"), QStringLiteral("Slump"), 400, 300) {}

}  // namespace trabol
