#pragma once
// The form (built from a stored window description) and the application object.
#include "Controls.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tk {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TControl {
  public:
    ~TForm() override;

    std::string Caption() const;
    int ClientWidth() const;
    int ClientHeight() const;
    void Show();
    void Close();

    TNotifyEvent OnActivate; // once, when the window is first shown, before any paint
    TCloseEvent OnClose;

    // The control of this name and kind; throws std::runtime_error naming it otherwise.
    template <class T>
    T& Find(const std::string& name) const {
        if (auto* control = dynamic_cast<T*>(FindControl(name)))
            return *control;
        throw std::runtime_error("form has no control '" + name + "' of the requested kind");
    }

  protected:
    // Creates the form and all its controls from the window description stored
    // as the resource ":/forms/<resourceName>.json".
    explicit TForm(const std::string& resourceName);

    struct TEventTable {
        std::map<std::string, TNotifyEvent> Notify;
        std::map<std::string, TCloseEvent> Close;
    };
    // Wires the events that the description names to these handlers; a handler
    // name that the table lacks is an error naming it.
    void BindEvents(const TEventTable& table);

  private:
    TControl* FindControl(const std::string& name) const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class TApplication {
  public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();
    void SetTitle(const std::string& title);
    template <class T>
    void CreateForm(T*& form) {
        form = new T();
        Adopt(form);
    }
    int Run();             // shows the main form, dispatches until it closes
    void ProcessMessages(); // dispatches all that is pending, never waits

    // The guard every handler runs in: a fault is reported, the floating-point
    // environment re-established, and the event loop goes on.
    template <class F>
    void Guard(F&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& e) {
            HandleException(e.what());
        } catch (...) {
            HandleException("unknown fault");
        }
    }
    void HandleException(const std::string& message) noexcept;
    // Replaces the message box that reports faults (tests).
    std::function<void(const std::string&)> ShowException;

  private:
    void Adopt(TForm* form);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

extern TApplication* Application;

} // namespace tk
