#pragma once

#include "core/InfoWindowsUi.h"

namespace trabol {

// "Järjestelmä": the two ways of building a system, printable.
class TInfoR : public MemoInfoForm {
    Q_OBJECT
public:
    TInfoR();
};

}  // namespace trabol
