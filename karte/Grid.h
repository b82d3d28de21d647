#pragma once
// The cells of a map: which start each one stands for, as the texts a user
// would type into the window's angle fields.
#include "karte/Arguments.h"
#include "run/RunStart.h"

#include <cstddef>
#include <string>

namespace karte {

// The centre of cell `index` of `count` equal cells of a span, counted from
// its start (angle 1, from the left) or from its end (angle 2, from the top),
// rounded to 6 decimals and written with a decimal point, "-0" as "0".
enum class CountFrom { Start, End };
std::string CellAngleText(AngleSpan span, int count, int index, CountFrom countFrom);

struct CellTexts {
    std::string Angle1;
    std::string Angle2;
};

class Grid {
  public:
    explicit Grid(const Settings& settings);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Cells() const { return static_cast<std::size_t>(width_) * height_; }

    // Cells are numbered row by row, the top row first, left to right. A
    // column's angle 1 grows to the right, a row's angle 2 upwards.
    CellTexts Texts(std::size_t cell) const;
    // The start of a cell: its texts read as the window's fields read them,
    // velocities and interval from the options.
    run::StartValues Start(std::size_t cell) const;

  private:
    const Settings& settings_;
    int width_;
    int height_;
};

} // namespace karte
