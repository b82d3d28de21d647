// Entry point of the GUI test binaries: one QApplication for the whole binary,
// on Qt's offscreen platform unless QT_QPA_PLATFORM names another (ctest also
// lists the tests through this main, without its test environment).
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
