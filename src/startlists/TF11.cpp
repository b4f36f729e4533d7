/*
 * The pop-up of the first leg: a LegPopup built from the fixed values 1, 119, "Labelavd" and
 * "Krysset".
 */
#include "startlists/TF11.h"

namespace trabol {

TF11::TF11() : LegPopup({1, 119, "Labelavd", "Krysset"}) {}

}  // namespace trabol
