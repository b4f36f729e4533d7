/*
 * Clears the main window's result labels and hides its three price labels, but only while the
 * latch is re-armed. Then it sets the latch, so later changes leave the window alone.
 */
#include "conditions/ConditionResetUi.h"

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"

namespace trabol {

void ClearResultOnConditionChange() {
    SystemData& d = Sys();
    if (d.ComputedResultCleared == 0) {
        TV75x* main = Forms().V75x;
        main->ResetResultLabels();
        main->Prisrader->hide();
        main->Prisavg->hide();
        main->Pristot->hide();
    }
    d.ComputedResultCleared = 1;
}

}  // namespace trabol
