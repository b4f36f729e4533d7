/*
 * Hands the shared position dialog its name, its four Finnish captions and the StakeFieldTop and
 * StakeFieldLeft members, which it moves.
 */
#include "output/TRadinsats.h"

namespace trabol {

TRadinsats::TRadinsats()
    : CouponPositionDialog(QStringLiteral("Radinsats"),
                           CouponPositionDialog::Texts{"Panos", "Etäisyys  mm (0,05)", "yläreunasta", "vasem. reunasta"},
                           &SystemTables::StakeFieldTop,
                           &SystemTables::StakeFieldLeft) {}

}  // namespace trabol
