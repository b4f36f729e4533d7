#include "views/TGrafik.h"

namespace trabol {

TGrafik::TGrafik() : Form(QStringLiteral("Grafik"), QStringLiteral("Grafik"), 400, 300) {}

}  // namespace trabol
