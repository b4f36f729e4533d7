#include "conditions/Tovrigavillkor.h"

namespace trabol {

Tovrigavillkor::Tovrigavillkor() : Form(QStringLiteral("ovrigavillkor"), QStringLiteral("ovrigavillkor"), 400, 300) {}

}  // namespace trabol
