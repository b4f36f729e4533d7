/*
 * A Form subclass whose only declared member is a default constructor.
 */
#pragma once

#include "platform/Form.h"

namespace trabol {

class TInfoLinux : public Form {
    Q_OBJECT
public:
    TInfoLinux();
};

}  // namespace trabol
