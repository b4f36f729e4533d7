#include "startlists/TData.h"

namespace trabol {

TData::TData() : Form(QStringLiteral("Data"), QStringLiteral("Data"), 400, 300) {}

}  // namespace trabol
