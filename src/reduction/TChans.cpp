#include "reduction/TChans.h"

namespace trabol {

TChans::TChans() : Form(QStringLiteral("Chans"), QStringLiteral("Chans"), 400, 300) {}

}  // namespace trabol
