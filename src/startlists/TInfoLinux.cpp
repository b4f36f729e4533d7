#include "startlists/TInfoLinux.h"

namespace trabol {

TInfoLinux::TInfoLinux() : Form(QStringLiteral("InfoLinux"), QStringLiteral("InfoLinux"), 400, 300) {}

}  // namespace trabol
