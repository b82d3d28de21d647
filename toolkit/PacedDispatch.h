#pragma once
// Dispatching for a while, as the passes of a real-time run do in place of
// a plain ProcessMessages.
#include <chrono>

namespace tk {

// As Application->ProcessMessages(), then goes on dispatching, asleep
// between events, until the deadline has passed. Every handler runs as it
// would in ProcessMessages, and may dispatch in turn.
void ProcessMessagesUntil(std::chrono::steady_clock::time_point deadline);

} // namespace tk
