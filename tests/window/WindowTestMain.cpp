// The window tests run the program's own application object, as main() does,
// on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
#include "toolkit/Forms.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    tk::TApplication application(argc, argv);
    tk::Application->Initialize();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
