#include "karte/explore/Passes.h"

namespace karte::explore {

int BlockOf(int column, int row) {
    int block = CoarsestBlock;
    while (block > 1 && (column % block != 0 || row % block != 0))
        block /= 2;
    return block;
}

std::vector<std::uint32_t> PassOrder(int width, int height, const CellValues& values) {
    std::vector<std::uint32_t> order;
    for (int block = CoarsestBlock; block >= 1; block /= 2) {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const auto cell = static_cast<std::size_t>(row) * width + column;
                if (BlockOf(column, row) == block && values.Get(cell) == NotDone)
                    order.push_back(static_cast<std::uint32_t>(cell));
            }
        }
    }
    return order;
}

namespace {

template <class Get>
std::int32_t ShownValueOf(const Get& get, int width, std::size_t cell) {
    const int column = static_cast<int>(cell % width), row = static_cast<int>(cell / width);
    for (int block = 1; block <= CoarsestBlock; block *= 2) {
        const std::size_t start =
            static_cast<std::size_t>(row - row % block) * width + (column - column % block);
        if (const std::int32_t value = get(start); value != NotDone)
            return value;
    }
    return NotDone;
}

} // namespace

std::int32_t ShownValue(const CellValues& values, int width, std::size_t cell) {
    return ShownValueOf([&](std::size_t at) { return values.Get(at); }, width, cell);
}

std::int32_t ShownValue(std::span<const std::int32_t> values, int width, std::size_t cell) {
    return ShownValueOf([&](std::size_t at) { return values[at]; }, width, cell);
}

bool FirstPictureDone(const CellValues& values, int width, int height) {
    for (int row = 0; row < height; row += CoarsestBlock) {
        for (int column = 0; column < width; column += CoarsestBlock) {
            if (values.Get(static_cast<std::size_t>(row) * width + column) == NotDone)
                return false;
        }
    }
    return true;
}

} // namespace karte::explore
