#include "output/TJusteraV7.h"

namespace trabol {

TJusteraV7::TJusteraV7() : Form(QStringLiteral("JusteraV7"), QStringLiteral("JusteraV7"), 400, 300) {}

}  // namespace trabol
