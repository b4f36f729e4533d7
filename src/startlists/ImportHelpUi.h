// The help windows of the start-list capture: white, fixed size, a close box
// only, the text in a scrolling read-only box.
#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace trabol {

class Form;

// Fills `form` (client `width` x `height`) with its text box "Memo1".
QPlainTextEdit* BuildImportHelp(Form* form, int width, int height, const QString& text, bool framed);
// Shows a help window centred on the window that opens it.
void ShowHelpCentredOn(Form* help, QWidget* opener);

}  // namespace trabol
