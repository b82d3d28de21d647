#include "karte/Mirror.h"

#include "karte/Workers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

karte::Settings WholePlaneFlipMap(int width, int height, double duration) {
    karte::Settings settings;
    settings.Measurement = karte::Measure::Flip;
    settings.Width = width;
    settings.Height = height;
    settings.Duration = duration;
    return settings;
}

// Only a map whose runs are each other's negation is mirrored: anything that
// breaks the oddness (a velocity, a range off centre, Variante 1's faster
// second pendulum, the pixel rounding of a parting) leaves every cell to its
// own run.
TEST(MirroredMap, OnlyWhereEveryRunHasANegatedTwin) {
    struct Case {
        const char* What;
        void (*Change)(karte::Settings&);
        bool Mirrored;
    };
    const Case cases[] = {
        {"the whole plane", [](karte::Settings&) {}, true},
        {"odd counts", [](karte::Settings& s) { s.Width = 15, s.Height = 9; }, true},
        {"narrower, centred",
         [](karte::Settings& s) {
             s.Angle1 = {-90, 90}, s.Angle2 = {-45.5, 45.5};
         },
         true},
        {"Variante 2, pendulum 1", [](karte::Settings& s) { s.Mode = run::Mode::Variante2; }, true},
        {"Variante 2, pendulum 2",
         [](karte::Settings& s) { s.Mode = run::Mode::Variante2, s.Pendulum = 2; }, true},
        {"Variante 1, pendulum 2", [](karte::Settings& s) { s.Pendulum = 2; }, false},
        {"off centre",
         [](karte::Settings& s) {
             s.Angle1 = {-180, 170};
         },
         false},
        {"angle 2 off centre",
         [](karte::Settings& s) {
             s.Angle2 = {-10, 20};
         },
         false},
        {"a velocity", [](karte::Settings& s) { s.Omega2 = 0.5; }, false},
        {"a negative zero velocity", [](karte::Settings& s) { s.Omega1 = -0.0; }, false},
        {"a parting map", [](karte::Settings& s) { s.Measurement = karte::Measure::Parting; },
         false},
    };
    for (const Case& c : cases) {
        karte::Settings settings = WholePlaneFlipMap(8, 6, 1);
        c.Change(settings);
        EXPECT_EQ(karte::MapJob(settings).Mirrored(), c.Mirrored) << c.What;
    }
}

// The proof that a mirrored map may take half its cells from the other half:
// on whole maps, every cell of the threads' map equals its own run made alone.
TEST(MirroredMap, EveryCellIsWhatItsOwnRunGives) {
    struct Case {
        run::Mode Mode;
        int Pendulum;
        int Width, Height;
    };
    for (const Case c :
         {Case{run::Mode::Variante1, 1, 24, 24}, Case{run::Mode::Variante2, 1, 13, 11},
          Case{run::Mode::Variante2, 2, 24, 24}}) {
        karte::Settings settings = WholePlaneFlipMap(c.Width, c.Height, 30);
        settings.Mode = c.Mode;
        settings.Pendulum = c.Pendulum;
        const karte::MapJob job(settings);
        ASSERT_TRUE(job.Mirrored());
        karte::CellValues values(job.Cells().Cells());
        ASSERT_EQ(karte::ComputeCells(job, karte::CellsToDo(values), values, 4, {}), std::nullopt);
        int flipped = 0;
        for (std::size_t cell = 0; cell < values.Size(); ++cell) {
            const std::int32_t alone = job.Compute(cell);
            ASSERT_EQ(values.Get(cell), alone) << "cell " << cell << ", pendulum " << c.Pendulum;
            flipped += alone != karte::NotParted;
        }
        EXPECT_GT(flipped, static_cast<int>(values.Size() / 4));
    }
}

// A list that names a cell without its mirror computes that cell; a resumed
// map whose first half is done takes the second from it; cells not listed
// stay undone.
TEST(MirroredMap, PartListsAndResumedHalves) {
    const karte::Settings settings = WholePlaneFlipMap(8, 6, 10);
    const karte::MapJob job(settings);
    ASSERT_TRUE(job.Mirrored());
    const std::size_t cells = job.Cells().Cells();
    karte::CellValues values(cells);
    std::vector<std::uint32_t> firstHalf;
    for (std::uint32_t cell = 0; cell < cells / 2; ++cell)
        firstHalf.push_back(cell);
    std::atomic<std::size_t> done{0};
    karte::WorkControl control;
    control.Done = &done;
    ASSERT_EQ(karte::ComputeCells(job, firstHalf, values, 2, control), std::nullopt);
    EXPECT_EQ(done.load(), firstHalf.size());
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (cell < cells / 2)
            EXPECT_EQ(values.Get(cell), job.Compute(cell)) << cell;
        else
            EXPECT_EQ(values.Get(cell), karte::NotDone) << cell;
    }
    const auto rest = karte::CellsToDo(values);
    ASSERT_EQ(rest.size(), cells - cells / 2);
    done = 0;
    ASSERT_EQ(karte::ComputeCells(job, rest, values, 2, control), std::nullopt);
    EXPECT_EQ(done.load(), rest.size());
    for (std::size_t cell = 0; cell < cells; ++cell)
        EXPECT_EQ(values.Get(cell), job.Compute(cell)) << cell;
}

} // namespace
