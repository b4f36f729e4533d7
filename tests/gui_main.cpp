// Test runner for the window tests: one application whose windows are built
// afresh for every test, dialogs answered by a script.
#include <QApplication>
#include <gtest/gtest.h>

#include "core/SystemData.h"
#include "gui_support.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    trabol::InitGlobalDefaults();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Trabol T7"));
    trabol::InstallFontSubstitutions();
    trabol::SetDialogScript(&trabol::test::Dialogs());
    trabol::test::StartProgram();
    return RUN_ALL_TESTS();
}
