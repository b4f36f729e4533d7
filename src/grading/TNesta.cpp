#include "grading/TNesta.h"

namespace trabol {

TNesta::TNesta() : Form(QStringLiteral("Nesta"), QStringLiteral("Nesta"), 400, 300) {}

}  // namespace trabol
