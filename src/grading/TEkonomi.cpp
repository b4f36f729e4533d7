#include "grading/TEkonomi.h"

namespace trabol {

TEkonomi::TEkonomi() : Form(QStringLiteral("Ekonomi"), QStringLiteral("Ekonomi"), 400, 300) {}

}  // namespace trabol
