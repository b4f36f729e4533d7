#include "conditions/ConditionReset.h"

namespace trabol {

void ClearConditionResultFlags(SystemData& d, bool clearKeepOnce) {
    d.SystemPercentValid = 0;
    if (clearKeepOnce) d.KeepSystemOnce = 0;
    // SystemChanged, SingleRowMode and ReportRowCount are 0 for the whole run.
    d.SystemSaved = 0;
}

bool TakeConditionChangeLatch(SystemData& d) {
    bool clear = d.ComputedResultCleared == 0;
    d.ComputedResultCleared = 1;
    return clear;
}

}  // namespace trabol
