/*
 * Declares the start-list fetching help form, which its constructor builds entirely.
 */
#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoOmHemtning : public Form {
    Q_OBJECT
public:
    TInfoOmHemtning();
};

}  // namespace trabol
