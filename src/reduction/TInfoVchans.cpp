#include "reduction/TInfoVchans.h"

namespace trabol {

TInfoVchans::TInfoVchans() : Form(QStringLiteral("InfoVchans"), QStringLiteral("InfoVchans"), 400, 300) {}

}  // namespace trabol
