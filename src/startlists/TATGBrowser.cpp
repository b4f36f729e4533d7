#include "startlists/TATGBrowser.h"

namespace trabol {

TATGBrowser::TATGBrowser() : Form(QStringLiteral("ATGBrowser"), QStringLiteral(" ATG-sivu"), 400, 300) {}

}  // namespace trabol
