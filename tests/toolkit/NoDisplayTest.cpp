// Whether Qt reached a display is asked of Qt, whatever its fatal message
// says: before a platform has come up, any fatal message ends the program
// with the German line and status 1; once one is up, a fatal message is
// Qt's own and aborts as Qt means it to.
#include "toolkit/qt/QtStartUp.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace {

const char* const kArguments[] = {"wirrlauf", nullptr};

class NoDisplayDeathTest : public testing::Test {
  protected:
    void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 1); }
};

TEST_F(NoDisplayDeathTest, AnyFatalMessageBeforeAPlatformIsNoDisplay) {
    // Words that the plugin's own message never holds.
    EXPECT_EXIT(tk::StartQtOrExit([] { qFatal("gescheitert"); }, 1, kArguments),
                testing::ExitedWithCode(1),
                "^wirrlauf: Keine Anzeige erreichbar – bitte QT_QPA_PLATFORM prüfen "
                "\\(steht auf „offscreen“\\)\\.\n$");
}

TEST_F(NoDisplayDeathTest, AFatalMessageOnceAPlatformIsUpAbortsAsQtDoes) {
    const auto startThenFail = [] {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        static int argc = 1;
        static char* argv[] = {const_cast<char*>("wirrlauf"), nullptr};
        static std::unique_ptr<QGuiApplication> application;
        tk::StartQtOrExit(
            [] {
                application = std::make_unique<QGuiApplication>(argc, argv);
                // The words of the plugin's message, but a platform stands.
                qFatal("no Qt platform plugin could be initialized");
            },
            1, kArguments);
    };
    EXPECT_EXIT(startThenFail(), testing::KilledBySignal(SIGABRT),
                "no Qt platform plugin could be initialized");
}

} // namespace
