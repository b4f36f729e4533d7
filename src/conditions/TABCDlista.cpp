#include "conditions/TABCDlista.h"

namespace trabol {

TABCDlista::TABCDlista() : Form(QStringLiteral("ABCDlista"), QStringLiteral("ABCD-lista"), 400, 300) {}

}  // namespace trabol
