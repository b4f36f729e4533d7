#include "grading/TReserver.h"

namespace trabol {

TReserver::TReserver() : Form(QStringLiteral("Reserver"), QStringLiteral("Varahevoset"), 400, 300) {}

}  // namespace trabol
