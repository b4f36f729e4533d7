/*
 * Registers process-wide Qt font substitutions: the six sans families listed fall back to
 * Liberation Sans, Courier New to Liberation Mono and Times New Roman to Liberation Serif.
 */
#include "platform/Fonts.h"

#include <QFont>

namespace trabol {

void InstallFontSubstitutions() {
    const char* sans[] = {"Arial", "Tahoma", "MS Sans Serif", "Microsoft Sans Serif", "Verdana", "Segoe UI"};
    for (const char* family : sans) QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

}  // namespace trabol
