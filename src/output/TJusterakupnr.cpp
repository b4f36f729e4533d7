/*
 * Hands the shared position dialog its name, its four Finnish captions and the two SystemTables
 * members, CouponNumberTop and CouponNumberLeft, that it moves.
 */
#include "output/TJusterakupnr.h"

namespace trabol {

TJusterakupnr::TJusterakupnr()
    : CouponPositionDialog(QStringLiteral("Justerakupnr"),
                           CouponPositionDialog::Texts{"Kupongin n:o", "Etäisyys mm kupongin", "yläreuna", "vasen reuna"},
                           &SystemTables::CouponNumberTop,
                           &SystemTables::CouponNumberLeft) {}

}  // namespace trabol
