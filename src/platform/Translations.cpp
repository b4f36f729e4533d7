#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace trabol {

bool InstallQtTranslations(const QLocale& locale) {
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    // "qt" is the catalogue that pulls in qtbase and the other modules of a
    // language; some languages have only an older "qt" file of their own.
    const bool loaded = translator.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded && QCoreApplication::installTranslator(&translator);
}

}  // namespace trabol
