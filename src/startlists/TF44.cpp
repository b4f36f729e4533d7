/*
 * The pop-up of the fourth leg: a LegPopup built from 4, 440, "Labelavd" and "Shapex".
 */
#include "startlists/TF44.h"

namespace trabol {

TF44::TF44() : LegPopup({4, 440, "Labelavd", "Shapex"}) {}

}  // namespace trabol
