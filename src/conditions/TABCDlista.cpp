#include "conditions/TABCDlista.h"

#include "conditions/AbcdDistributions.h"
#include "core/SystemData.h"

namespace trabol {

TABCDlista::TABCDlista() : Form(QStringLiteral("ABCDlista"), QStringLiteral("ABCD-lista"), 400, 300) {}

void TABCDlista::FormCreate() { FillAbcdDistributionTexts(Sys()); }

}  // namespace trabol
