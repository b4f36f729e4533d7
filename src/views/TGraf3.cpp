#include "views/TGraf3.h"

namespace trabol {

TGraf3::TGraf3() : Form(QStringLiteral("Graf3"), QStringLiteral("Graf3"), 400, 300) {}

}  // namespace trabol
