#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "platform/Translations.h"

using namespace trabol;

namespace {

QString SaveAs() { return QCoreApplication::translate("QFileDialog", "Save As"); }

// Needs the system's Qt translations (Debian: qt6-translations-l10n).
TEST(QtTranslations, FinnishAndSwedishDesktopsGetQtsDialogsInTheirLanguage) {
    struct Case {
        const char* locale;
        const char* saveAs;
    };
    for (const Case c : {Case{"fi_FI", "Tallenna nimellä"}, Case{"sv_SE", "Spara som"}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_TRUE(InstallQtTranslations(QLocale(QString::fromLatin1(c.locale))));
        EXPECT_EQ(SaveAs(), QString::fromUtf8(c.saveAs));
    }
    // A language without translations leaves Qt's own English texts.
    EXPECT_FALSE(InstallQtTranslations(QLocale::c()));
    EXPECT_EQ(SaveAs(), QStringLiteral("Save As"));
}

}  // namespace
