#include "app/TForm1.h"
#include "toolkit/Forms.h"

#include <exception>

int main(int argc, char** argv) {
    tk::TApplication application(argc, argv);
    tk::Application->Initialize();
    tk::Application->SetTitle("Wirrlauf");
    try {
        tk::Application->CreateForm(Form1);
    } catch (const std::exception& e) {
        // A window description that cannot be read leaves nothing to show.
        tk::Application->HandleException(e.what());
        return 1;
    }
    return tk::Application->Run();
}
