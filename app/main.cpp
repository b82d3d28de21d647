#include "app/CommandLine.h"
#include "app/TForm1.h"
#include "run/Pacing.h"
#include "toolkit/Forms.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    // Before Qt: --help and a faulty line are answered without a display.
    const cli::StartUp startUp = cli::ReadStartUp(argc, argv);
    if (startUp.Ends) {
        std::fputs(startUp.Output.c_str(), startUp.ExitStatus == 0 ? stdout : stderr);
        return startUp.ExitStatus;
    }
    run::RealTimeRuns = startUp.RealTime;

    tk::TApplication application(argc, argv);
    tk::Application->Initialize();
    tk::Application->SetTitle("Wirrlauf");
    try {
        // As the desktop entry shows the program.
        tk::Application->SetIcon(":/icons/wirrlauf.png");
        tk::Application->CreateForm(Form1);
    } catch (const std::exception& e) {
        // An icon or a window description that cannot be read: the build is
        // broken, and nothing is shown.
        tk::Application->HandleException(e.what());
        return 1;
    }
    return tk::Application->Run();
}
