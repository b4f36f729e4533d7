/*
 * The pop-up of the fifth leg: a LegPopup built from 5, 119, "Labelx" and "Shapex".
 */
#include "startlists/TF55.h"

namespace trabol {

TF55::TF55() : LegPopup({5, 119, "Labelx", "Shapex"}) {}

}  // namespace trabol
