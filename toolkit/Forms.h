#pragma once
// The form (built from a stored window description) and the application object.
#include "toolkit/Controls.h"

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tk {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A window description handed over as JSON text instead of a resource name.
struct TFormDescription {
    std::string Json;
};

class TForm : public TControl {
  public:
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    int ClientWidth() const;
    int ClientHeight() const;
    // Centres the window on the screen (when the description asks for it) and shows it.
    void Show();
    bool Visible() const;
    // As the user's closing: OnClose decides; closing the main form ends the program.
    void Close();
    // Runs `call` (guarded, as a handler) in a later dispatch, behind every
    // event pending now; dropped if the form is gone by then.
    void Post(std::function<void()> call);
    // Full screen: the window's whole content scaled up to fill the screen,
    // every control still working; false returns to the window as it was.
    // Takes effect in a later dispatch, so that any handler may ask for it.
    void SetFullScreen(bool fullScreen);
    bool FullScreen() const; // as last asked for

    TNotifyEvent OnActivate; // once, when the window is first shown, before any paint
    TCloseEvent OnClose;     // Action starts as caHide; caNone keeps the window open

    // The control of this name and kind; throws std::runtime_error naming it otherwise.
    template <class T>
    T& Find(const std::string& name) const {
        if (auto* control = dynamic_cast<T*>(FindControl(name)))
            return *control;
        throw std::runtime_error("form has no control '" + name + "' of the requested kind");
    }

    struct Impl;

  protected:
    // Creates the form and all its controls from the window description stored
    // as the resource ":/forms/<resourceName>.json".
    explicit TForm(const std::string& resourceName);
    explicit TForm(const TFormDescription& description);

    struct TEventTable {
        std::map<std::string, TNotifyEvent> Notify;
        std::map<std::string, TCloseEvent> Close;
    };
    // Wires the events that the description names to these handlers; a handler
    // name that the table lacks is an error naming it.
    void BindEvents(const TEventTable& table);

  private:
    explicit TForm(std::unique_ptr<Impl> impl);
    TControl* FindControl(const std::string& name) const;
    std::unique_ptr<Impl> impl_;
};

class TApplication {
  public:
    // Starts Qt unless the process already runs a QApplication (test binaries),
    // at the screen's scale times `enlargement`. When the window of the
    // description `mainFormResource` would not fit the screen at that scale,
    // Qt is started again at a lower scale that fits.
    TApplication(int& argc, char** argv, const std::string& mainFormResource = {},
                 double enlargement = 1);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    void Initialize(); // establishes the floating-point environment of the program
    void SetTitle(const std::string& title);
    std::string Title() const;
    // The icon of every window, from the program's resources (":/icons/...");
    // one that cannot be read is an error naming it, and the icon stays as it was.
    void SetIcon(const std::string& resourcePath);
    // The first form created becomes the main form; the application owns them all.
    template <class T>
    void CreateForm(T*& form) {
        auto owned = std::make_unique<T>();
        form = owned.get();
        Adopt(std::move(owned));
    }
    TForm* MainForm() const;
    int Run();              // shows the main form, dispatches until it closes
    void ProcessMessages(); // dispatches all that is pending, never waits
    // As ProcessMessages, then goes on dispatching, asleep between events,
    // until the deadline has passed: a pass of a real-time run. Every handler
    // runs as it would in ProcessMessages, and may dispatch in turn.
    void ProcessMessagesUntil(std::chrono::steady_clock::time_point deadline);
    // Ends Run once control is back in its loop (also asked for from a nested dispatch).
    void Terminate();
    bool Terminated() const;

    // Every handler runs guarded: a fault is reported here, the floating-point
    // environment re-established, and the event loop goes on.
    void HandleException(const std::string& message) noexcept;
    // Replaces the message box that reports faults (tests).
    std::function<void(const std::string&)> ShowException;

  private:
    void Adopt(std::unique_ptr<TForm> form);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

extern TApplication* Application;

} // namespace tk
