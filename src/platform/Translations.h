// Qt's own dialogs (file, print, printer set-up, font) in the desktop's
// language.  The program's own texts are not translated.
#pragma once

class QLocale;

namespace trabol {

// Installs Qt's translations for `locale` in the application, replacing those
// installed before.  False when the system holds none for that language (the
// dialogs then stay in English).
bool InstallQtTranslations(const QLocale& locale);

}  // namespace trabol
