#include "conditions/TChansvillkor.h"

namespace trabol {

TChansvillkor::TChansvillkor() : Form(QStringLiteral("Chansvillkor"), QStringLiteral("Chansvillkor"), 400, 300) {}

}  // namespace trabol
