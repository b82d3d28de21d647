#pragma once
// The main window's real description, with handlers that record their calls;
// Panel2Resize does what the window's own does: it splits the right-hand panel.
#include "tests/toolkit/ToolkitFixture.h"

class MainWindowForm : public tk::TForm {
  public:
    MainWindowForm() : TForm("TForm1") {
        auto record = [this](const char* handler) {
            return [this, handler](tk::TObject* sender) {
                calls.push_back(std::string(handler) + ":" + NameOf(sender));
            };
        };
        BindEvents({.Notify = {{"d1Click", record("d1Click")},
                               {"d2Click", record("d2Click")},
                               {"FormActivate", record("FormActivate")},
                               {"Panel2Resize",
                                [this](tk::TObject* sender) {
                                    calls.push_back("Panel2Resize:" + NameOf(sender));
                                    Find<tk::TPanel>("Panel3").SetHeight(
                                        Find<tk::TPanel>("Panel2").Height() / 2);
                                }}},
                    .Close = {{"FormClose", [this](tk::TObject* sender, tk::TCloseAction&) {
                                   calls.push_back("FormClose:" + NameOf(sender));
                               }}}});
    }

    template <class T = tk::TControl>
    T& Get(const std::string& name) const {
        return Find<T>(name);
    }

    std::vector<std::string> calls;
};

// The window shown and settled, its start-up calls forgotten.
class MainWindowTest : public ToolkitTest {
  protected:
    void ShowAndSettle() {
        form.Show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    MainWindowForm form;
};
