/*
 * Hands the shared position dialog its name, its four Finnish captions and the two SystemTables
 * members, SevenOnlyMarkTop and SevenOnlyMarkLeft, that it moves.
 */
#include "output/TJusteraV7.h"

namespace trabol {

TJusteraV7::TJusteraV7()
    : CouponPositionDialog(QStringLiteral("JusteraV7"),
                           CouponPositionDialog::Texts{"Vain 7 oiken voittoluokka", "Etäisyys mm kupongin", "yläreuna", "vasen reuna"},
                           &SystemTables::SevenOnlyMarkTop,
                           &SystemTables::SevenOnlyMarkLeft) {}

}  // namespace trabol
