/*
 * Keeps a picture of a view that is still being computed and repaints just the blocks in which a
 * cell's value differs from the last copy. Update first takes the values of a block into seen_,
 * then DrawBlock colours the block from seen_ alone, so the picture always matches the values
 * remembered for the next comparison.
 */
#include "karte/window/PictureCopy.h"

#include "karte/MapImage.h"
#include "karte/explore/Passes.h"

#include <algorithm>

namespace karte {
namespace {

// Cells not computed yet, nor any cell whose block holds them: a grey that
// no colour of the scale has.
constexpr Rgb NotDoneColour{170, 170, 170};

} // namespace

const QImage& PictureCopy::Update(std::shared_ptr<const explore::ViewWork> work) {
    const Settings& view = work->Options();
    // The view is recognised by its pointer, not by equal settings. Holding the shared pointer
    // also keeps the view's options and values alive between copies.
    const bool whole = work != work_;
    if (whole) {
        work_ = std::move(work);
        picture_ = QImage(view.Width, view.Height, QImage::Format_RGB32);
        seen_.assign(work_->Total(), NotDone);
    }
    const CellValues& values = work_->Values();
    constexpr int side = explore::CoarsestBlock;
    for (int top = 0; top < view.Height; top += side) {
        const int bottom = std::min(top + side, view.Height);
        for (int left = 0; left < view.Width; left += side) {
            const int right = std::min(left + side, view.Width);
            // A new picture starts with undefined pixels, so its blocks are drawn even if none of
            // their cells is done. Blocks at the right and bottom edges are cut to the picture:
            // with a side of 8, a width of 20 would give columns 0–7, 8–15 and 16–19.
            bool changed = whole;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const std::size_t cell = static_cast<std::size_t>(row) * view.Width + column;
                    if (const std::int32_t value = values.Get(cell); value != seen_[cell]) {
                        seen_[cell] = value;
                        changed = true;
                    }
                }
            }
            // Drawing waits until the whole block is read, since a cell not done may take its
            // colour from another cell of the block.
            if (changed)
                DrawBlock(left, top);
        }
    }
    return picture_;
}

void PictureCopy::DrawBlock(int left, int top) {
    const Settings& view = work_->Options();
    const int side = explore::CoarsestBlock;
    const int bottom = std::min(top + side, view.Height), right = std::min(left + side, view.Width);
    for (int row = top; row < bottom; ++row) {
        // Format_RGB32 stores one 32-bit QRgb a pixel, which this cast depends on; another format
        // would need other code here.
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(row));
        for (int column = left; column < right; ++column) {
            // From the values as seen: a cell finished since is drawn by the next copy.
            const std::int32_t value = explore::ShownValue(
                seen_, view.Width, static_cast<std::size_t>(row) * view.Width + column);
            const Rgb colour = value == NotDone ? NotDoneColour : CellColour(work_->Job(), value);
            line[column] = qRgb(colour.R, colour.G, colour.B);
        }
    }
}

} // namespace karte
