/*
 * A Form subclass with only a default constructor, which sets up an empty window.
 */
#pragma once

#include "platform/Form.h"

namespace trabol {

class TStartlistor : public Form {
    Q_OBJECT
public:
    TStartlistor();
};

}  // namespace trabol
