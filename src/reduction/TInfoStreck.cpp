#include "reduction/TInfoStreck.h"

namespace trabol {

TInfoStreck::TInfoStreck() : Form(QStringLiteral("InfoStreck"), QStringLiteral("InfoStreck"), 400, 300) {}

}  // namespace trabol
