#include "output/TKupongerE.h"

namespace trabol {

TKupongerE::TKupongerE() : Form(QStringLiteral("KupongerE"), QStringLiteral("KupongerE"), 400, 300) {}

}  // namespace trabol
