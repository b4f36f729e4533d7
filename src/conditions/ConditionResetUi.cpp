#include "conditions/ConditionResetUi.h"

#include "conditions/ConditionReset.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"

namespace trabol {
namespace {

void ClearShownResult(bool clearKeepOnce) {
    SystemData& d = Sys();
    TV75x* main = Forms().V75x;
    const flag keepOnce = d.KeepSystemOnce;
    main->ResetResultLabels();
    if (!clearKeepOnce) d.KeepSystemOnce = keepOnce;
    ClearConditionResultFlags(d, clearKeepOnce);
    for (Label* price : {main->Prisrader, main->Prisavg, main->Pristot}) price->hide();
}

}  // namespace

void ClearComputedResult() { ClearShownResult(true); }

void ResetComputedSystem() { ClearShownResult(false); }

void MarkConditionsChanged() {
    if (TakeConditionChangeLatch(Sys())) ClearShownResult(true);
}

}  // namespace trabol
