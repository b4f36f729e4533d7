#include "grading/TRettningsinfo.h"

namespace trabol {

TRettningsinfo::TRettningsinfo() : Form(QStringLiteral("Rettningsinfo"), QStringLiteral("Rettningsinfo"), 400, 300) {}

}  // namespace trabol
