#pragma once
// Colours, in-memory bitmaps and the canvas that draws on them and on paint boxes.
// Pixels are 32-bit 0xFFRRGGBB, rows packed; the raster rules are our own
// (see Canvas.cpp), not those of any paint engine.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tk {

using TColor = std::uint32_t; // 0x00RRGGBB

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clBlue = 0x0000FF;
inline constexpr TColor clNavy = 0x000080;

enum class TCopyMode { cmSrcCopy, cmSrcAnd };

// Pixels a canvas draws on; owned by a bitmap or a paint box.
struct TPixelView {
    std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
};

class TBitmap;

class TCanvas {
  public:
    TColor PenColor = clBlack;
    TColor BrushColor = clWhite;
    TCopyMode CopyMode = TCopyMode::cmSrcCopy;
    // Raised after every drawing operation; a paint box shows its pixels here.
    std::function<void()> OnChange;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Draw(int x, int y, const TBitmap& source);

    // Colour of one pixel as 0x00RRGGBB; std::out_of_range outside the pixels.
    TColor Pixel(int x, int y) const;
    void Attach(TPixelView view) { view_ = view; }

  private:
    void Changed() const;
    void PutPixel(int x, int y, std::uint32_t pixel) const;
    TPixelView view_;
    int penX_ = 0;
    int penY_ = 0;
};

class TBitmap {
  public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap();

    // Bitmaps alive right now. Only tests read it: a run must free every
    // picture it made, whichever way it ends.
    static int LiveCount() { return live_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A freshly sized bitmap is white.
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }
    void SetSize(int width, int height);
    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }
    TPixelView Pixels();
    // Row y of Width() pixels, 0xFFRRGGBB.
    std::uint32_t* ScanLine(int y) { return bits_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* ScanLine(int y) const {
        return bits_.data() + static_cast<std::size_t>(y) * width_;
    }

    // Loads the 8-bit BMP resource with this numeric id from the program's own
    // resources; throws std::runtime_error naming the id when there is none.
    void LoadFromResourceID(int id);

  private:
    static inline int live_ = 0; // one UI thread draws, so a plain int will do
    std::vector<std::uint32_t> bits_;
    int width_ = 0;
    int height_ = 0;
    TCanvas canvas_;
};

} // namespace tk
