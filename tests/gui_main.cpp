// Test runner for the window tests: one application whose windows are built
// afresh for every test, dialogs answered by a script.  It starts as the
// program does, in the desktop's locale the environment asks for.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

#include "core/SystemData.h"
#include "gui_support.h"
#include "platform/Dialogs.h"
#include "platform/Startup.h"
#include "test_locale.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // A place of the run's own, empty at start and removed at the end: the
    // settings (QSettings finds them through XDG_CONFIG_HOME), never the
    // developer's, and the folder the program starts in, where it keeps its
    // files; two runs side by side share nothing.
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("config")) ||
        !QDir(home.path()).mkpath(QStringLiteral("work"))) {
        std::fprintf(stderr, "gui_tests: cannot make a temporary folder\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QDir::setCurrent(home.filePath(QStringLiteral("work")));
    trabol::test::UseTheBuildsLocales();

    trabol::InitGlobalDefaults();
    QApplication app(argc, argv);
    if (!trabol::test::AskedLocaleTook("gui_tests")) return 1;
    trabol::StartApplication();
    trabol::SetDialogScript(&trabol::test::Dialogs());
    trabol::test::StartProgram();
    return RUN_ALL_TESTS();
}
