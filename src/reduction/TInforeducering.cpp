#include "reduction/TInforeducering.h"

namespace trabol {

TInforeducering::TInforeducering() : Form(QStringLiteral("Inforeducering"), QStringLiteral("Inforeducering"), 400, 300) {}

}  // namespace trabol
