// "Avaa tiedosto" and "Tallenna tied." on the main window.
#include "core/TV75x.h"

namespace trabol {

void TV75x::LoadSystemFile() {}
void TV75x::SaveSystemFile() {}

}  // namespace trabol
