// The program's start, shared by the program and the window tests, so that
// the tests start as the program does on each desktop.
#pragma once

namespace trabol {

// After the QApplication is made (it takes the C library's locale from the
// desktop): one style, the fonts the windows name, the guard that lets only
// text into a text area, Qt's own dialogs in the desktop's language and
// numbers with the desktop's decimal separator.
void StartApplication();

}  // namespace trabol
