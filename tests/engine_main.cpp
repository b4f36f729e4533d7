// Test runner for the engine tests, in the C library's locale the
// environment asks for, as on the users' desktops, and in a folder of the
// run's own.
#include <gtest/gtest.h>

#include <clocale>

#include "run_folder.h"
#include "test_locale.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    trabol::test::UseTheBuildsLocales();
    std::setlocale(LC_ALL, "");
    if (!trabol::test::AskedLocaleTook("engine_tests")) return 1;
    trabol::test::RunFolder run;
    if (!run.Enter("engine_tests")) return 1;
    return RUN_ALL_TESTS();
}
