/*
 * The pop-up of the third leg: a LegPopup built from 3, 333, "Labelavd" and "Shapex".
 */
#include "startlists/TF33.h"

namespace trabol {

TF33::TF33() : LegPopup({3, 333, "Labelavd", "Shapex"}) {}

}  // namespace trabol
