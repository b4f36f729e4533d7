#include "output/TTextfil.h"

namespace trabol {

TTextfil::TTextfil() : Form(QStringLiteral("Textfil"), QStringLiteral("Textfil"), 400, 300) {}

}  // namespace trabol
