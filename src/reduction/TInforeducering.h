/*
 * Declares a ReduceHelpForm subclass that adds only a constructor.
 */
#pragma once

#include "reduction/ReduceHelpUi.h"

namespace trabol {

class TInforeducering : public ReduceHelpForm {
    Q_OBJECT
public:
    TInforeducering();
};

}  // namespace trabol
