#include "trennung/Analysis.h"

namespace trennung {

std::optional<std::size_t> FirstPassApart(std::span<const double> pixelDistance, double pixels) {
    for (std::size_t pass = 0; pass < pixelDistance.size(); ++pass) {
        if (pixelDistance[pass] >= pixels)
            return pass;
    }
    return std::nullopt;
}

} // namespace trennung
