#include "reduction/TReducinfo.h"

namespace trabol {

TReducinfo::TReducinfo() : Form(QStringLiteral("Reducinfo"), QStringLiteral("Reducinfo"), 400, 300) {}

}  // namespace trabol
