/*
 * The pop-up of the sixth leg: a LegPopup built from 6, 226, "Labelavd" and "Shapex".
 */
#include "startlists/TF66.h"

namespace trabol {

TF66::TF66() : LegPopup({6, 226, "Labelavd", "Shapex"}) {}

}  // namespace trabol
