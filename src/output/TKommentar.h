/*
 * Declares a form that adds only a constructor to Form.
 */
#pragma once

#include "platform/Form.h"

namespace trabol {

class TKommentar : public Form {
    Q_OBJECT
public:
    TKommentar();
};

}  // namespace trabol
