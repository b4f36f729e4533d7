#include <QApplication>
#include <QLocale>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"

int main(int argc, char** argv) {
    trabol::IgnoreFileSizeSignal();
    trabol::InitGlobalDefaults();
    QApplication app(argc, argv);
    // One style everywhere, so the colours the windows set are the colours shown.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Trabol T7"));
    trabol::InstallFontSubstitutions();
    trabol::InstallQtTranslations(QLocale::system());
    QString point = QLocale::system().decimalPoint();
    trabol::SetDecimalSeparator(point == QStringLiteral(".") ? '.' : ',');
    trabol::CreateAllForms();
    trabol::Forms().V75x->show();
    return app.exec();
}
