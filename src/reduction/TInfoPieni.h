/*
 * Declares the unreduced-system help window, a ReduceHelpForm with only a constructor.
 */
#pragma once

#include "reduction/ReduceHelpUi.h"

namespace trabol {

class TInfoPieni : public ReduceHelpForm {
    Q_OBJECT
public:
    TInfoPieni();
};

}  // namespace trabol
