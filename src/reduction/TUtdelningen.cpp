#include "reduction/TUtdelningen.h"

namespace trabol {

TUtdelningen::TUtdelningen() : Form(QStringLiteral("Utdelningen"), QStringLiteral("Utdelningen"), 400, 300) {}

}  // namespace trabol
