/*
 * The pop-up of the seventh leg: a LegPopup built from 7, 333, "Labelavd" and "Shapex".
 */
#include "startlists/TF77.h"

namespace trabol {

TF77::TF77() : LegPopup({7, 333, "Labelavd", "Shapex"}) {}

}  // namespace trabol
