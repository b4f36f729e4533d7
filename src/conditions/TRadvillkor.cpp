#include "conditions/TRadvillkor.h"

namespace trabol {

TRadvillkor::TRadvillkor() : Form(QStringLiteral("Radvillkor"), QStringLiteral("Radvillkor"), 400, 300) {}

}  // namespace trabol
