/*
 * A help form with no members beyond its constructor.
 */
#pragma once

#include "reduction/ReduceHelpUi.h"

namespace trabol {

class TReducinfo : public ReduceHelpForm {
    Q_OBJECT
public:
    TReducinfo();
};

}  // namespace trabol
