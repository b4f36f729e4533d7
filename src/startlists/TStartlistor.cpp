/*
 * Constructs an otherwise empty 400-by-300 form named and captioned "Startlistor".
 */
#include "startlists/TStartlistor.h"

namespace trabol {

TStartlistor::TStartlistor() : Form(QStringLiteral("Startlistor"), QStringLiteral("Startlistor"), 400, 300) {}

}  // namespace trabol
