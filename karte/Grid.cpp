#include "karte/Grid.h"

#include "run/NumericFields.h"

#include <algorithm>

namespace karte {

std::string CellAngleText(AngleSpan span, int count, int index, CountFrom countFrom) {
    const double offset = (index + 0.5) * (span.To - span.From) / count;
    const double centre = countFrom == CountFrom::Start ? span.From + offset : span.To - offset;
    std::string text = run::FormatNumber(centre, 1, 6);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

Grid::Grid(const Settings& settings)
    : settings_(settings), width_(settings.Width), height_(settings.Height) {}

CellTexts Grid::Texts(std::size_t cell) const {
    const int column = static_cast<int>(cell % width_);
    const int row = static_cast<int>(cell / width_);
    return {CellAngleText(settings_.Angle1, width_, column, CountFrom::Start),
            CellAngleText(settings_.Angle2, height_, row, CountFrom::End)};
}

run::StartValues Grid::Start(std::size_t cell) const {
    const CellTexts texts = Texts(cell);
    const auto angle = [](const std::string& text) {
        return run::FieldTextToValue(text, run::AngleRange.Min, run::AngleRange.Max);
    };
    return {angle(texts.Angle1), settings_.Omega1, angle(texts.Angle2), settings_.Omega2,
            settings_.Interval};
}

} // namespace karte
