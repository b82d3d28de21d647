// Entry of the toolkit tests: one QApplication for the whole binary. ctest
// lists the tests by running this binary without the tests' environment, so
// the offscreen platform is the default here, not only under ctest.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
