#pragma once
// The window's picture of a view as far as it is computed, one pixel a
// cell, kept from one copy to the next. A cell not done yet shows the
// finest done cell whose block holds it, else grey; so a finished cell
// changes no pixel outside its block of the first pass, and a copy redraws
// only the blocks whose cells changed since the last.
#include "karte/explore/Explorer.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

namespace karte {

class PictureCopy {
  public:
    // Brings the picture up to the view's cells: another view than the
    // last is drawn whole.
    const QImage& Update(std::shared_ptr<const explore::ViewWork> work);
    const QImage& Picture() const { return picture_; }

  private:
    void DrawBlock(int left, int top);

    std::shared_ptr<const explore::ViewWork> work_;
    QImage picture_;
    // The cells' values as the picture shows them.
    std::vector<std::int32_t> seen_;
};

} // namespace karte
