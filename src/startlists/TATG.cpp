#include "startlists/TATG.h"

namespace trabol {

TATG::TATG() : Form(QStringLiteral("ATGForm"), QStringLiteral("ATGForm"), 400, 300) {}

}  // namespace trabol
