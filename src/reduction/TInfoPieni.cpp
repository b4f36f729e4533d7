#include "reduction/TInfoPieni.h"

namespace trabol {

TInfoPieni::TInfoPieni() : Form(QStringLiteral("InfoPieni"), QStringLiteral("InfoPieni"), 400, 300) {}

}  // namespace trabol
