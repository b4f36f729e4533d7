/*
 * Declares a ReduceHelpForm subclass that adds only a constructor.
 */
#pragma once

#include "reduction/ReduceHelpUi.h"

namespace trabol {

class TInfoVchans : public ReduceHelpForm {
    Q_OBJECT
public:
    TInfoVchans();
};

}  // namespace trabol
