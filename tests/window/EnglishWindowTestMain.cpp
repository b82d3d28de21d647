// The window tests in English: the language is chosen before the application
// object, as main() chooses it, so that the form loads its English texts.
#include "cli/Language.h"
#include "toolkit/Forms.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    cli::UseLanguage(cli::Language::English);
    tk::TApplication application(argc, argv);
    tk::Application->Initialize();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
