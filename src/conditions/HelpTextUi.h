// The small help windows of the condition editors: a read-only text and a
// "Sulje" button that hides the window.
#pragma once

#include <QString>
#include <initializer_list>

class QPlainTextEdit;
class QPushButton;

namespace trabol {

class Form;

struct HelpWindowControls {
    QPlainTextEdit* memo;
    QPushButton* close;
};

// Fills a fixed-size help window: the text in a read-only memo "Memo1" and a
// close button "Button1" centred under it.
HelpWindowControls BuildHelpWindow(Form* form, int width, int height, const QString& text,
                                   const QString& closeCaption = QStringLiteral("Sulje"));

// The same for a text given line by line (UTF-8), in a white memo that does
// not wrap the lines.
HelpWindowControls BuildHelpWindow(Form* form, int width, int height, std::initializer_list<const char*> lines);

}  // namespace trabol
