// "Laske kupongit" and "Haravajärjest." on the main window.
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Dialogs.h"

namespace trabol {

void TV75x::BereknaClick() {
    if (Sys().FullSystemSize == 0) {
        ShowMessage("Valitse ensin vähintään yksi hevonen / lähtö.");
        return;
    }
}

void TV75x::BereknaeraderClick() {
    if (Sys().FullSystemSize == 0) {
        ShowMessage(" Valitse ensin vähintään yksi hevonen / lähtö.");
        return;
    }
}

}  // namespace trabol
