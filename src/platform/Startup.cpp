#include "platform/Startup.h"

#include <QApplication>
#include <QLocale>

#include "core/NumberText.h"
#include "platform/Fonts.h"
#include "platform/PasteGuard.h"
#include "platform/Translations.h"

namespace trabol {

void StartApplication() {
    // One style everywhere, so the colours the windows set are the colours shown.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Trabol T7"));
    InstallFontSubstitutions();
    InstallPasteGuard();
    const QLocale desktop = QLocale::system();
    InstallQtTranslations(desktop);
    SetDecimalSeparator(desktop.decimalPoint() == QStringLiteral(".") ? '.' : ',');
}

}  // namespace trabol
