#include "graphics/Graphics.h"

#include <algorithm>

namespace tk {

namespace {
constexpr std::uint32_t WhitePixel = 0xFFFFFFFFu;
}

TBitmap::TBitmap() {
    canvas_.Attach(Pixels());
    ++live_;
}

TBitmap::~TBitmap() {
    --live_;
}

void TBitmap::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Resizing starts a new picture: nothing of the old one is kept.
    bits_.assign(static_cast<std::size_t>(width_) * height_, WhitePixel);
    canvas_.Attach(Pixels());
}

TPixelView TBitmap::Pixels() {
    return {bits_.empty() ? nullptr : bits_.data(), width_, height_};
}

} // namespace tk
