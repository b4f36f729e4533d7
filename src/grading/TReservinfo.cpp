#include "grading/TReservinfo.h"

namespace trabol {

TReservinfo::TReservinfo() : Form(QStringLiteral("Reservinfo"), QStringLiteral("Reservinfo"), 400, 300) {}

}  // namespace trabol
