#include "conditions/TInfoovrigt.h"

namespace trabol {

TInfoovrigt::TInfoovrigt() : Form(QStringLiteral("Infoovrigt"), QStringLiteral("Infoovrigt"), 400, 300) {}

}  // namespace trabol
