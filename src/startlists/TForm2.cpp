#include "startlists/TForm2.h"

namespace trabol {

TForm2::TForm2() : Form(QStringLiteral("Form2"), QStringLiteral("Form2"), 400, 300) {}

}  // namespace trabol
