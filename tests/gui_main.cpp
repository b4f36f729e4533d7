// Test runner for the window tests: one application whose windows are built
// afresh for every test, dialogs answered by a script.  It starts as the
// program does, in the desktop's locale the environment asks for, in a
// folder of the run's own.
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "core/SystemData.h"
#include "gui_support.h"
#include "platform/Dialogs.h"
#include "platform/Startup.h"
#include "run_folder.h"
#include "test_locale.h"

int main(int argc, char** argv) {
    // Offscreen, whatever desktop the run starts from; "-platform xcb" (the
    // entry of the tests that need a real X server) asks for another, and
    // QApplication takes the argument over the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // The settings too are the run's own (QSettings finds them through
    // XDG_CONFIG_HOME), empty at start, never the developer's.
    trabol::test::RunFolder run;
    if (!run.Enter("gui_tests")) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(run.Sub("config"))));
    trabol::test::UseTheBuildsLocales();

    trabol::InitGlobalDefaults();
    QApplication app(argc, argv);
    if (!trabol::test::AskedLocaleTook("gui_tests")) return 1;
    trabol::StartApplication();
    trabol::SetDialogScript(&trabol::test::Dialogs());
    trabol::test::StartProgram();
    return RUN_ALL_TESTS();
}
