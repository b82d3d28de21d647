#include "toolkit/PacedDispatch.h"

#include "toolkit/Forms.h"

#include <QCoreApplication>
#include <QTimer>

namespace tk {

void ProcessMessagesUntil(std::chrono::steady_clock::time_point deadline) {
    Application->ProcessMessages();
    // Asleep in the event loop between events; the timer wakes it at the
    // deadline when no event does so before. Not QEventLoop::exec: after a
    // close has asked Qt to quit, exec returns at once and the wait would spin.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (auto now = std::chrono::steady_clock::now(); now < deadline;
         now = std::chrono::steady_clock::now()) {
        wake.start(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace tk
