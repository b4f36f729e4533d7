#pragma once

#include "core/InfoWindowsUi.h"

namespace trabol {

// "Ohjeita": the program's instructions, printable.
class TInformation : public MemoInfoForm {
    Q_OBJECT
public:
    TInformation();
};

}  // namespace trabol
