#include "reduction/TReducR.h"

namespace trabol {

TReducR::TReducR() : Form(QStringLiteral("ReducR"), QStringLiteral("ReducR"), 400, 300) {}

}  // namespace trabol
