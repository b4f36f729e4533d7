/*
 * Declares a ReduceHelpForm subclass that adds only a constructor.
 */
#pragma once

#include "reduction/ReduceHelpUi.h"

namespace trabol {

class TReducR : public ReduceHelpForm {
    Q_OBJECT
public:
    TReducR();
};

}  // namespace trabol
