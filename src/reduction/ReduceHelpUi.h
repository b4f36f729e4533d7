// The small help windows of the reduce window and of the system percentage
// table: cream, centred on the main window, a read-only text and "Sulje".
#pragma once

#include "core/InfoWindowsUi.h"

namespace trabol {

class ReduceHelpForm : public InfoForm {
    Q_OBJECT
public:
    ReduceHelpForm(const QString& name, const QString& caption, int clientWidth, int clientHeight, const QString& text);
};

}  // namespace trabol
