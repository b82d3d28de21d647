#pragma once
// The views a user went through, as a browser keeps its pages: going to a new
// view drops the ones ahead. No Qt.
#include "karte/Arguments.h"

#include <cstddef>
#include <vector>

namespace karte::explore {

class History {
  public:
    explicit History(const CellSettings& first);

    const CellSettings& Current() const { return views_[at_]; }
    // A view with the same cells as the current one is no new step.
    void Go(const CellSettings& view);
    // False, and the view stays, where there is nothing behind or ahead.
    bool Back();
    bool Forward();
    bool CanGoBack() const { return at_ > 0; }
    bool CanGoForward() const { return at_ + 1 < views_.size(); }
    // The whole plane, as a step of its own.
    void Home();

  private:
    std::vector<CellSettings> views_;
    std::size_t at_ = 0;
};

} // namespace karte::explore
