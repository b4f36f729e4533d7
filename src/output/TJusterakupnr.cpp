#include "output/TJusterakupnr.h"

namespace trabol {

TJusterakupnr::TJusterakupnr() : Form(QStringLiteral("Justerakupnr"), QStringLiteral("Justerakupnr"), 400, 300) {}

}  // namespace trabol
