#include "core/TAboutC.h"

namespace trabol {

TAboutC::TAboutC() : Form(QStringLiteral("AboutC"), QStringLiteral("AboutC"), 400, 300) {}

}  // namespace trabol
