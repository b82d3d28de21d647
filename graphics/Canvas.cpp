// The canvas raster. Our own rules rather than a paint engine's: a line leaves
// out its end pixel, so a polyline sets each joint once and a trail of equal
// samples draws nothing; rectangles outline x2 - 1 and y2 - 1, so a rectangle
// one pixel larger than the picture on every side clears it without a frame.
#include "graphics/Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tk {

namespace {

constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

std::uint32_t ToPixel(TColor colour) {
    return OpaqueAlpha | (colour & 0x00FFFFFFu);
}

// One row of a view, with the columns x0..x1 (exclusive) clipped to it.
struct RowSpan {
    std::uint32_t* Row = nullptr;
    int X0 = 0;
    int X1 = 0;
};

bool InsideRows(const TPixelView& view, int y) {
    return view.Bits != nullptr && y >= 0 && y < view.Height;
}

RowSpan ClippedRow(const TPixelView& view, int y, int x0, int x1) {
    if (!InsideRows(view, y))
        return {};
    RowSpan span;
    span.X0 = std::max(x0, 0);
    span.X1 = std::min(x1, view.Width);
    if (span.X0 >= span.X1)
        return {};
    span.Row = view.Bits + static_cast<std::size_t>(y) * view.Width;
    return span;
}

// Every picture is cleared to white once a pass, and a pixel loop is several
// times slower than memset: a pixel of four equal bytes is a byte pattern.
void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    const std::uint32_t lowByte = pixel & 0xFFu;
    if (pixel == lowByte * 0x01010101u)
        std::memset(first, static_cast<int>(lowByte), count * sizeof(std::uint32_t));
    else
        std::fill(first, first + count, pixel);
}

void FillRow(const TPixelView& view, int y, int x0, int x1, std::uint32_t pixel) {
    const RowSpan span = ClippedRow(view, y, x0, x1);
    if (span.Row != nullptr)
        FillPixels(span.Row + span.X0, static_cast<std::size_t>(span.X1 - span.X0), pixel);
}

// Rows lie back to back, so whole rows are one block: a single memset or
// memcpy over it is much faster than one call per row.
std::size_t WholeRows(const TPixelView& view, int top, int bottom) {
    return static_cast<std::size_t>(bottom - top) * view.Width;
}

} // namespace

void TCanvas::Changed() const {
    if (OnChange)
        OnChange();
}

void TCanvas::PutPixel(int x, int y, std::uint32_t pixel) const {
    // Unsigned comparison rejects negative coordinates as well.
    if (view_.Bits != nullptr && static_cast<unsigned>(x) < static_cast<unsigned>(view_.Width) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(view_.Height))
        view_.Bits[static_cast<std::size_t>(y) * view_.Width + x] = pixel;
}

TColor TCanvas::Pixel(int x, int y) const {
    if (view_.Bits == nullptr || x < 0 || x >= view_.Width || y < 0 || y >= view_.Height)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside the canvas");
    return view_.Bits[static_cast<std::size_t>(y) * view_.Width + x] & 0x00FFFFFFu;
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// Bresenham's midpoint walk along the major axis. Where the true line passes
// exactly halfway between two pixels, the one nearer the start is taken.
void TCanvas::LineTo(int x, int y) {
    const std::uint32_t pixel = ToPixel(PenColor);
    const int dx = std::abs(x - penX_);
    const int dy = std::abs(y - penY_);
    const bool alongX = dx >= dy;
    int px = penX_;
    int py = penY_;
    int& major = alongX ? px : py;
    int& minor = alongX ? py : px;
    const int majorStep = (alongX ? x >= penX_ : y >= penY_) ? 1 : -1;
    const int minorStep = (alongX ? y >= penY_ : x >= penX_) ? 1 : -1;
    const int majorLength = alongX ? dx : dy;
    const int minorLength = alongX ? dy : dx;
    int error = 2 * minorLength - majorLength;
    for (int i = 0; i < majorLength; ++i) {
        PutPixel(px, py, pixel);
        if (error > 0) {
            minor += minorStep;
            error -= 2 * majorLength;
        }
        error += 2 * minorLength;
        major += majorStep;
    }
    penX_ = x;
    penY_ = y;
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 > x1 && y2 > y1) {
        const std::uint32_t pen = ToPixel(PenColor);
        const std::uint32_t brush = ToPixel(BrushColor);
        const int top = std::max(y1 + 1, 0);
        const int bottom = std::min(y2 - 1, view_.Height);
        if (x1 + 1 <= 0 && x2 - 1 >= view_.Width) {
            // The fill spans whole rows and both side columns lie outside.
            if (view_.Bits != nullptr && top < bottom)
                FillPixels(view_.Bits + WholeRows(view_, 0, top), WholeRows(view_, top, bottom),
                           brush);
        } else {
            for (int row = top; row < bottom; ++row) {
                FillRow(view_, row, x1 + 1, x2 - 1, brush);
                PutPixel(x1, row, pen);
                PutPixel(x2 - 1, row, pen);
            }
        }
        FillRow(view_, y1, x1, x2, pen);
        FillRow(view_, y2 - 1, x1, x2, pen);
    }
    Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
    const int top = std::max(y, 0);
    const int bottom = std::min(y + source.Height(), view_.Height);
    if (CopyMode == TCopyMode::cmSrcCopy && x == 0 && source.Width() == view_.Width &&
        view_.Width > 0 && view_.Bits != nullptr && view_.Bits != source.ScanLine(0) &&
        top < bottom) {
        // A picture as wide as the target, copied to its left edge: whole rows.
        // (Onto itself, row by row smears differently, so that keeps the loop.)
        std::memmove(view_.Bits + WholeRows(view_, 0, top), source.ScanLine(top - y),
                     WholeRows(view_, top, bottom) * sizeof(std::uint32_t));
        Changed();
        return;
    }
    for (int row = top; row < bottom; ++row) {
        const RowSpan span = ClippedRow(view_, row, x, x + source.Width());
        if (span.Row == nullptr)
            break; // every row clips alike
        const std::uint32_t* from = source.ScanLine(row - y) + (span.X0 - x);
        std::uint32_t* to = span.Row + span.X0;
        const int count = span.X1 - span.X0;
        if (CopyMode == TCopyMode::cmSrcAnd) {
            for (int i = 0; i < count; ++i)
                to[i] &= from[i];
        } else {
            std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        }
    }
    Changed();
}

} // namespace tk
