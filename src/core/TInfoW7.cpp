#include "core/TInfoW7.h"

namespace trabol {

TInfoW7::TInfoW7() : Form(QStringLiteral("InfoW7"), QStringLiteral("Windows"), 400, 300) {}

}  // namespace trabol
