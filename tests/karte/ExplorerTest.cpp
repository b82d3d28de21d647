// The explorer's computation without a window: the order of the passes and
// what a cell shows meanwhile, a cell stopped by its view's change, and the
// values of a finished view against the command line's.
#include "karte/explore/Explorer.h"
#include "karte/DataFile.h"
#include "karte/Workers.h"
#include "karte/explore/Passes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>
#include <thread>

namespace {

namespace explore = karte::explore;
using karte::NotDone;

// Few threads: other tests run beside these.
constexpr int TestThreads = 2;

karte::Settings SmallView(karte::Measure measure) {
    karte::Settings view;
    view.Measurement = measure;
    view.Angle1 = {60, 180};
    view.Angle2 = {-30, 90};
    view.Width = 9; // not a multiple of the coarsest block
    view.Height = 6;
    view.Duration = 4;
    view.Threshold = 1;
    return view;
}

// Waits, without a time limit of the test's own (ctest has one), for the
// view being computed to be done.
std::shared_ptr<const explore::ViewWork> Finished(const explore::Explorer& explorer) {
    for (;;) {
        auto work = explorer.Current();
        if (work && work->Done() == work->Total())
            return work;
        if (explorer.Fault())
            return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string DataBytes(const karte::MapJob& job, const karte::CellValues& values) {
    std::ostringstream out;
    karte::WriteData(out, job, values);
    return out.str();
}

TEST(ExplorePasses, CoarseCellsFirstAndEveryCellOnce) {
    const int width = 19, height = 10;
    karte::CellValues values(width * height);
    values.Set(1, 5); // done already: not in the order
    const auto order = explore::PassOrder(width, height, values);
    ASSERT_EQ(order.size(), values.Size() - 1);
    EXPECT_EQ(std::set<std::uint32_t>(order.begin(), order.end()).size(), order.size());
    EXPECT_EQ(std::count(order.begin(), order.end(), 1u), 0);
    // The first pass: columns 0, 8, 16 of rows 0 and 8, row by row.
    const std::vector<std::uint32_t> first(order.begin(), order.begin() + 6);
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0, 8, 16, 8 * 19, 8 * 19 + 8, 8 * 19 + 16}));
    int block = explore::CoarsestBlock;
    for (const std::uint32_t cell : order) {
        const int own =
            explore::BlockOf(static_cast<int>(cell % width), static_cast<int>(cell / width));
        EXPECT_LE(own, block) << "cell " << cell << " after a finer one";
        block = own;
    }
}

TEST(ExplorePasses, ACellShowsTheFinestDoneCellWhoseBlockHoldsIt) {
    const int width = 16;
    karte::CellValues values(16 * 16);
    EXPECT_EQ(explore::ShownValue(values, width, 0), NotDone);
    EXPECT_FALSE(explore::FirstPictureDone(values, width, 16));
    values.Set(0, 100);              // the block of 8 at the top left
    values.Set(4 * width + 4, 200);  // its block of 4 at the bottom right
    values.Set(8, karte::NotParted); // the block of 8 at the top right
    struct Case {
        int Column, Row;
        std::int32_t Shown;
    };
    for (const Case c :
         {Case{0, 0, 100}, Case{7, 7, 200}, Case{3, 7, 100}, Case{4, 4, 200}, Case{7, 3, 100},
          Case{8, 0, karte::NotParted}, Case{15, 7, karte::NotParted}, Case{0, 8, NotDone},
          Case{15, 15, NotDone}}) {
        EXPECT_EQ(explore::ShownValue(values, width, c.Row * width + c.Column), c.Shown)
            << c.Column << "," << c.Row;
    }
    values.Set(8 * width, 1);
    EXPECT_FALSE(explore::FirstPictureDone(values, width, 16));
    values.Set(8 * width + 8, 2);
    EXPECT_TRUE(explore::FirstPictureDone(values, width, 16));
}

// A cell asks every few hundred passes whether to go on; told to stop, it
// stops at once and has no value. Counted in asks, not in time.
TEST(ExploreCancellation, ACellToldToStopStopsAtItsNextAsk) {
    for (const karte::Measure measure : {karte::Measure::Parting, karte::Measure::Flip}) {
        karte::Settings settings;
        settings.Measurement = measure;
        settings.Angle1 = {-1, 1}; // hangs still: neither parts nor flips in 100 s
        settings.Angle2 = {-1, 1};
        settings.Width = settings.Height = 1;
        const karte::MapJob job(settings);
        ASSERT_EQ(job.Compute(0), karte::NotParted);
        const std::size_t asksToTheEnd = (job.Times().size() - 1) / run::PassesBetweenAsks;
        ASSERT_GT(asksToTheEnd, 10u);

        int asks = 0;
        EXPECT_EQ(job.Compute(0, [&] { return ++asks == 3; }), NotDone);
        EXPECT_EQ(asks, 3);
        asks = 0;
        EXPECT_EQ(job.Compute(0, [&] { return ++asks, false; }), karte::NotParted);
        EXPECT_GE(static_cast<std::size_t>(asks), asksToTheEnd);
        EXPECT_LE(static_cast<std::size_t>(asks), asksToTheEnd + 1);
        // A cell whose view is gone before it starts does not step at all.
        EXPECT_EQ(job.Compute(0, [] { return true; }), NotDone);
    }
}

// The bytes the command line writes for the same options; a flip map about
// the plane's centre takes half its cells from their mirrors.
TEST(Explorer, AFinishedViewHoldsTheCommandLinesCells) {
    karte::Settings mirrored = SmallView(karte::Measure::Flip);
    mirrored.Angle1 = {-150, 150};
    mirrored.Angle2 = {-120, 120};
    ASSERT_TRUE(karte::MapJob(mirrored).Mirrored());
    for (const karte::Settings& view :
         {SmallView(karte::Measure::Parting), SmallView(karte::Measure::Flip), mirrored}) {
        explore::Explorer explorer(TestThreads);
        EXPECT_EQ(explorer.Current(), nullptr);
        explorer.Show(view);
        const auto work = Finished(explorer);
        ASSERT_NE(work, nullptr) << *explorer.Fault();

        const karte::MapJob job(view);
        karte::CellValues values(job.Cells().Cells());
        ASSERT_EQ(karte::ComputeCells(job, karte::CellsToDo(values), values, 1, {}), std::nullopt);
        EXPECT_EQ(DataBytes(work->Job(), work->Values()), DataBytes(job, values));
        EXPECT_EQ(work->DoneHere(), work->Total());
        EXPECT_TRUE(explore::FirstPictureDone(work->Values(), view.Width, view.Height));
    }
}

// Going back shows what the view had finished, at once, and computes only
// the rest; a view left half done keeps only cells of true values.
TEST(Explorer, AViewLeftAndShownAgainKeepsItsFinishedCells) {
    explore::Explorer explorer(TestThreads);
    const karte::Settings small = SmallView(karte::Measure::Parting);
    explorer.Show(small);
    ASSERT_NE(Finished(explorer), nullptr);

    karte::Settings large = small;
    large.Width = large.Height = 64;
    large.Duration = 60;
    explorer.Show(large);
    const auto left = explorer.Current();
    while (left->DoneHere() < 8)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    explorer.Show(small);
    const auto again = explorer.Current();
    EXPECT_EQ(again->Done(), again->Total());
    EXPECT_EQ(again->DoneHere(), 0u);

    // The large view's stopped cells were not written: every cell it holds
    // is the value of its own computation.
    while (explorer.Running() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::size_t kept = 0;
    for (std::size_t cell = 0; cell < left->Total(); ++cell) {
        const std::int32_t value = left->Values().Get(cell);
        if (value == NotDone)
            continue;
        ++kept;
        EXPECT_EQ(value, left->Job().Compute(cell)) << "cell " << cell;
    }
    EXPECT_GE(kept, 8u);
    EXPECT_LT(kept, left->Total());

    explorer.Show(large);
    const auto back = explorer.Current();
    EXPECT_GE(back->Done(), kept);
    EXPECT_EQ(back->Total(), left->Total());
}

} // namespace
