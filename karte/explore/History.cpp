#include "karte/explore/History.h"

#include "karte/explore/View.h"

namespace karte::explore {

History::History(const CellSettings& first) : views_{first} {}

void History::Go(const CellSettings& view) {
    if (SameCells(view, Current()))
        return;
    views_.resize(at_ + 1);
    views_.push_back(view);
    ++at_;
}

bool History::Back() {
    if (!CanGoBack())
        return false;
    --at_;
    return true;
}

bool History::Forward() {
    if (!CanGoForward())
        return false;
    ++at_;
    return true;
}

void History::Home() {
    Go(WholePlane(Current()));
}

} // namespace karte::explore
