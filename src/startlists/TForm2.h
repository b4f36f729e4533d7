/*
 * Declares the help window whose text and close button TForm2's constructor builds.
 */
#pragma once

#include "platform/Form.h"

namespace trabol {

class TForm2 : public Form {
    Q_OBJECT
public:
    TForm2();
};

}  // namespace trabol
