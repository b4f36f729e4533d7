#pragma once

#include "core/InfoWindowsUi.h"

namespace trabol {

class Label;

// The About box: product title and version.
class TAboutC : public InfoForm {
    Q_OBJECT
public:
    TAboutC();
    void FormCreate() override;
    Label* ProductName = nullptr;
    Label* Label5 = nullptr;  // the version
};

}  // namespace trabol
