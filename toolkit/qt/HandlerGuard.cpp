#include "toolkit/qt/HandlerGuard.h"

#include "toolkit/Forms.h"

#include <QtGlobal>

#include <cfenv>
#include <exception>

namespace tk {

namespace {

// A fault goes to the application object's report; handlers of forms made
// before any application object (toolkit tests) still must not let one into Qt.
void ReportFault(const char* message) noexcept {
    if (Application) {
        Application->HandleException(message);
        return;
    }
    std::fesetenv(FE_DFL_ENV);
    qWarning("fault in an event handler: %s", message);
}

} // namespace

void RunGuarded(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& e) {
        ReportFault(e.what());
    } catch (...) {
        ReportFault("unknown fault");
    }
}

void RaiseEvent(const TNotifyEvent& event, TObject* sender) noexcept {
    if (!event)
        return;
    // A copy, because the handler may rebind the very event that runs it.
    TNotifyEvent handler = event;
    RunGuarded([&] { handler(sender); });
}

} // namespace tk
