#include "output/TEgentext.h"

namespace trabol {

TEgentext::TEgentext() : Form(QStringLiteral("Egentext"), QStringLiteral("Egentext"), 400, 300) {}

}  // namespace trabol
