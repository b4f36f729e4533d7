#include "core/TInformation.h"

namespace trabol {

TInformation::TInformation() : Form(QStringLiteral("Information"), QStringLiteral("Ohjeita"), 400, 300) {}

}  // namespace trabol
