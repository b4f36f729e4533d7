/*
 * The pop-up of the second leg: a LegPopup built from 2, 226, "Labelavd" and "Shapekryss".
 */
#include "startlists/TF22.h"

namespace trabol {

TF22::TF22() : LegPopup({2, 226, "Labelavd", "Shapekryss"}) {}

}  // namespace trabol
