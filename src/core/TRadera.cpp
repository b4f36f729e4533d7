#include "core/TRadera.h"

namespace trabol {

TRadera::TRadera() : Form(QStringLiteral("Radera"), QStringLiteral("Radera"), 400, 300) {}

}  // namespace trabol
