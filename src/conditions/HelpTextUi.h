// The small help windows of the condition editors: a read-only text and a
// "Sulje" button that hides the window.
#pragma once

#include <QString>

namespace trabol {

class Form;

void BuildHelpWindow(Form* form, int width, int height, const QString& text);

}  // namespace trabol
