/*
 * Starts the program: it ignores the file-size signal and sets global defaults before the Qt
 * application exists, then starts the application, creates every form, shows the V75x form and
 * runs the event loop until it ends.
 */
#include <QApplication>

#include "core/FormsUi.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Startup.h"

int main(int argc, char** argv) {
    trabol::IgnoreFileSizeSignal();
    trabol::InitGlobalDefaults();
    QApplication app(argc, argv);
    trabol::StartApplication();
    trabol::CreateAllForms();
    trabol::Forms().V75x->show();
    return app.exec();
}
