/*
 * Declares a ReduceHelpForm subclass whose only member is its constructor.
 */
#pragma once

#include "reduction/ReduceHelpUi.h"

namespace trabol {

class TInfoStreck : public ReduceHelpForm {
    Q_OBJECT
public:
    TInfoStreck();
};

}  // namespace trabol
