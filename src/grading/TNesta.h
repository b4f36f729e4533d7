#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

// Rows still alive before the next leg: for every marked horse of the leg,
// the rows that would gain one leg more right if it won.
class TNesta : public Form {
    Q_OBJECT
public:
    TNesta();
    void FormCreate() override;
    void FormActivate() override;

    Label* Rubrik = nullptr;
    Label* r[17] = {};  // r1 .. r16
};

}  // namespace trabol
