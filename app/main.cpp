#include "app/CommandLine.h"
#include "app/StartFields.h"
#include "app/TForm1.h"
#include "cli/Language.h"
#include "cli/Texts.h"
#include "run/Pacing.h"
#include "toolkit/Forms.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char** argv) {
    // The language first: every text after it is said in it, Qt's too.
    cli::ChooseLanguage(argc, argv);
    // Before Qt: --help and a faulty line are answered without a display.
    const cli::StartUp startUp = cli::ReadStartUp(argc, argv);
    if (startUp.Ends) {
        std::FILE* out = startUp.ExitStatus == 0 ? stdout : stderr;
        // A help text that did not arrive (a full disk, a closed pipe) is a failure.
        if (std::fputs(startUp.Output.c_str(), out) < 0 || std::fflush(out) != 0) {
            if (out == stdout)
                std::fprintf(
                    stderr, "wirrlauf: %s\n",
                    cli::Say(cli::texts::CannotWriteOutput, {std::strerror(errno)}).c_str());
            return 1;
        }
        return startUp.ExitStatus;
    }
    // Slow motion, the slower of the two, where both are asked for.
    run::RunSpeed = startUp.SlowMotion ? run::Speed::SlowMotion
                    : startUp.RealTime ? run::Speed::RealTime
                                       : run::Speed::Fast;

    // Enlarged as asked; the scale is lowered, where needed, so that this
    // window fits the screen.
    tk::TApplication application(argc, argv, "TForm1", startUp.Enlargement);
    tk::Application->Initialize();
    tk::Application->SetTitle("Wirrlauf");
    try {
        // As the desktop entry shows the program.
        tk::Application->SetIcon(":/icons/wirrlauf.png");
        tk::Application->CreateForm(Form1);
        PresetStartFields(*Form1, startUp.Fields);
    } catch (const std::exception& e) {
        // An icon or a window description that cannot be read: the build is
        // broken, and nothing is shown.
        tk::Application->HandleException(e.what());
        return 1;
    }
    return tk::Application->Run();
}
