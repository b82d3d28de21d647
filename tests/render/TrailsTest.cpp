// Filling and sampling the trail history.
#include "render/Trails.h"
#include "tests/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using rendertest::MainWindowGeometry;
using rendertest::Radians;

// Entries past the trail length must never be touched.
constexpr std::int16_t Untouched = 12345;

render::TrailHistory CanaryHistory() {
    render::TrailHistory trails;
    for (auto* trail : {&trails.TrailX1, &trails.TrailY1, &trails.TrailX2, &trails.TrailY2})
        trail->fill(Untouched);
    return trails;
}

struct Entry {
    int X1, Y1, X2, Y2;
    bool operator==(const Entry&) const = default;
};

Entry At(const render::TrailHistory& trails, int k) {
    return {trails.TrailX1[k], trails.TrailY1[k], trails.TrailX2[k], trails.TrailY2[k]};
}

void PrintTo(const Entry& e, std::ostream* os) {
    *os << "(" << e.X1 << ", " << e.Y1 << " | " << e.X2 << ", " << e.Y2 << ")";
}

TEST(FillTrails, FillsTheUsedEntriesWithPendulumOnesStartingPosition) {
    struct Case {
        std::string Name;
        double Theta1, Theta2;
        int Length;
        Entry Expected;
    };
    // Arm terms of 1.4 pixels across: the upper one is rounded first, so the
    // offset is 1 + 1.4 -> 2 (div 3 = 0), where the bob itself is at 3.
    const double slight = static_cast<double>(std::asin(1.4L / 143.0L));
    const Case cases[] = {
        {"start values 45 and 135 degrees", Radians(45), Radians(135), 250, {67, 0, 67, 0}},
        {"hanging down", 0.0, 0.0, 25, {0, 95, 0, 95}},
        {"pointing up and left", -M_PI / 2, M_PI, 1000, {-47, -47, -47, -47}},
        {"upper arm rounded first", slight, slight, 1, {0, 95, 0, 95}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        render::TrailHistory trails = CanaryHistory();
        render::FillTrails(trails, c.Length, c.Theta1, c.Theta2, MainWindowGeometry());
        for (int k = 0; k < c.Length; ++k)
            ASSERT_EQ(At(trails, k), c.Expected) << "entry " << k;
        if (c.Length < render::TrailCapacity) {
            EXPECT_EQ(At(trails, c.Length), (Entry{Untouched, Untouched, Untouched, Untouched}));
        }
    }
}

TEST(SampleTrails, StoresOffsetsFromThePivotDividedByThreeTowardsZero) {
    const render::SceneGeometry geometry = MainWindowGeometry();
    struct Case {
        int Offset, Stored;
    };
    const Case cases[] = {{-5, -1}, {-4, -1}, {-3, -1}, {-2, 0}, {-1, 0}, {0, 0},
                          {1, 0},   {2, 0},   {3, 1},   {4, 1},  {5, 1},  {286, 95}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Offset);
        render::TrailHistory trails = CanaryHistory();
        const render::BobPixels pendulum1{0, 0, geometry.PivotX + c.Offset,
                                          geometry.PivotY - c.Offset};
        const render::BobPixels pendulum2{0, 0, geometry.PivotX - 31, geometry.PivotY + 62};
        render::SampleTrails(trails, 1, pendulum1, pendulum2, geometry);
        EXPECT_EQ(At(trails, 0), (Entry{c.Stored, -c.Stored, -10, 20}));
        EXPECT_EQ(At(trails, 1).X1, Untouched);
    }
}

TEST(SampleTrails, DropsTheOldestAndAppendsTheNewestWithinTheLength) {
    const render::SceneGeometry geometry = MainWindowGeometry();
    for (const int length : {1, 2, 5, 1000}) {
        SCOPED_TRACE(length);
        render::TrailHistory trails = CanaryHistory();
        render::FillTrails(trails, length, 0.0, 0.0, geometry);
        for (int sample = 1; sample <= 3; ++sample) {
            const int offset = 3 * sample;
            render::SampleTrails(trails, length,
                                 {0, 0, geometry.PivotX + offset, geometry.PivotY + offset},
                                 {0, 0, geometry.PivotX - offset, geometry.PivotY}, geometry);
        }
        // Newest last: samples 3, 2, 1, then the filling (0, 95).
        for (int k = 0; k < length; ++k) {
            const int age = length - 1 - k;
            const Entry expected =
                age < 3 ? Entry{3 - age, 3 - age, -(3 - age), 0} : Entry{0, 95, 0, 95};
            ASSERT_EQ(At(trails, k), expected) << "entry " << k;
        }
        if (length < render::TrailCapacity) {
            EXPECT_EQ(At(trails, length).X1, Untouched);
        }
    }
}

TEST(SampleTrails, FirstSampleOfTheStartValuesRepeatsTheFilling) {
    const render::SceneGeometry geometry = MainWindowGeometry();
    render::TrailHistory trails;
    render::FillTrails(trails, 250, Radians(45), Radians(135), geometry);
    const render::BobPixels bobs = render::ComputeBobPixels(Radians(45), Radians(135), geometry);
    render::SampleTrails(trails, 250, bobs, bobs, geometry);
    EXPECT_EQ(At(trails, 0), (Entry{67, 0, 67, 0}));
    EXPECT_EQ(At(trails, 249), (Entry{67, 0, 67, 0}));
}

} // namespace
