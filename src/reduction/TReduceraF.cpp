#include "reduction/TReduceraF.h"

namespace trabol {

TReduceraF::TReduceraF() : Form(QStringLiteral("ReduceraF"), QStringLiteral("Haravajärjestelmä"), 400, 300) {}

}  // namespace trabol
