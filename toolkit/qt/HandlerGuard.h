#pragma once
// How the toolkit calls the program's handlers: always inside the application's
// guard, so that no exception ever travels through Qt's event handling.
#include "toolkit/Controls.h"

#include <functional>

namespace tk {

void RunGuarded(const std::function<void()>& handler) noexcept;
void RaiseEvent(const TNotifyEvent& event, TObject* sender) noexcept;

} // namespace tk
