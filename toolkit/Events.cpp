#include "Events.h"

#include "Forms.h"

#include <QtGlobal>

#include <cfenv>
#include <exception>

namespace tk {

namespace {

// Handlers of forms made before any application object (toolkit tests) still
// must not let a fault into Qt.
void ReportWithoutApplication(const char* message) noexcept {
    std::fesetenv(FE_DFL_ENV);
    qWarning("fault in an event handler: %s", message);
}

} // namespace

void RunGuarded(const std::function<void()>& handler) noexcept {
    if (Application) {
        Application->Guard(handler);
        return;
    }
    try {
        handler();
    } catch (const std::exception& e) {
        ReportWithoutApplication(e.what());
    } catch (...) {
        ReportWithoutApplication("unknown fault");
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
