#include "reduction/TProcent.h"

namespace trabol {

TProcent::TProcent() : Form(QStringLiteral("Procent"), QStringLiteral("Järjestelmä %"), 400, 300) {}

}  // namespace trabol
